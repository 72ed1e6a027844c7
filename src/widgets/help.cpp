#include "widgets/help.h"

#include "core/strings.h"
#include "widgets/dialogs.h"
#include "widgets/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace plinth {

bool startDetachedProcess(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void openHelpDocument(const Session& s, const QString& path, Dialogs& dialogs, QWidget* parent,
                      const ProcessStarter& start) {
    if (!QFileInfo(path).isFile()) {
        dialogs.error(parent, text(ERRMSG, 3, s));
        return;
    }
    const QString viewer = QStringLiteral("xdg-open");
    if (!start(viewer, {path})) dialogs.error(parent, viewer + QStringLiteral(": ") + path);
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
