/*
 * Opens the help PDF with xdg-open and reports in an error box when the file is missing or no
 * viewer could show it. showHelp takes the path from H_STA entry 10 through helpDocumentPath,
 * openHelpDocument checks the file and hands it to a ProcessStarter with a failure callback, and
 * startWatchedProcess runs the program in a QProcess that calls that callback from the event loop.
 */
#include "widgets/help.h"

#include "core/strings.h"
#include "widgets/dialogs.h"
#include "widgets/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace plinth {

namespace {

// The box goes over the window that asked, or the nearest window still shown: the viewer
// may fail after that window has closed.
QWidget* shownWindow(QWidget* window) {
    // Walks up the parents until one is visible; null when none is.
    while (window != nullptr && !window->isVisible())
        window = window->parentWidget();
    return window;
}

} // namespace

void startWatchedProcess(const QString& program, const QStringList& arguments,
                         std::function<void()> failed) {
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         // A crash or other error is followed by finished, which reports it; only
                         // a start failure brings no finished signal, so it is handled here.
                         if (error != QProcess::FailedToStart) return;
                         failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         // A crash and a nonzero exit code both count as failure, as xdg-open ends
                         // with one when no viewer can take the document.
                         if (exitCode != 0 || status != QProcess::NormalExit) failed();
                         process->deleteLater();
                     });
    // A viewer still open when the program ends stays open, as a detached one would: the
    // process is let go instead of killed with the application.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] {
                         // Disconnecting drops the failure callbacks, and without a parent the
                         // process is no longer deleted with the application.
                         process->disconnect();
                         process->setParent(nullptr);
                     });
    // The child's output goes straight to the program's own stdout and stderr, so nothing has to
    // be read from it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, arguments);
}

QString helpNotOpenedText(const Session& s, const QString& path) {
    const QString opening = s.SPX == 1 ? QStringLiteral("Die Hilfe konnte nicht geöffnet werden:")
                                       : QStringLiteral("The help could not be opened:");
    return opening + QStringLiteral("\r\n") + path;
}

void openHelpDocument(const Session& s, const QString& path, Dialogs& dialogs, QWidget* parent,
                      const ProcessStarter& start) {
    if (!QFileInfo(path).isFile()) {
        // A missing file shows ERRMSG entry 3 and starts nothing.
        dialogs.error(parent, text(ERRMSG, 3, s));
        return;
    }
    const QString message = helpNotOpenedText(s, path);
    start(QStringLiteral("xdg-open"), {path},
          [&dialogs, message, asking = QPointer<QWidget>(parent)] {
              dialogs.error(shownWindow(asking.data()), message);
          });
}

QString helpDocumentPath(const QString& installed, const QString& besideDir) {
    if (QFileInfo(installed).isFile()) return installed;
    const QString beside = QDir(besideDir).filePath(QFileInfo(installed).fileName());
    return QFileInfo(beside).isFile() ? beside : installed;
}

void showHelp(const Session& s, Dialogs& dialogs, QWidget* parent, const QString& besideDir,
              const ProcessStarter& start) {
    openHelpDocument(s, helpDocumentPath(text(H_STA, 10, s), besideDir), dialogs, parent, start);
}

void ZEIGEHILFE(const Session& s, Dialogs& dialogs, QWidget* parent) {
    showHelp(s, dialogs, parent, QCoreApplication::applicationDirPath());
}

} // namespace plinth
