#include "core/session.h"
#include "widgets/help.h"
#include "widgets/scripteddialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace plinth;

// The help action prefers the installed document and falls back to the copy beside the
// program; the viewer is never started for real.
class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void opensTheCopyBesideTheProgram_data();
    void opensTheCopyBesideTheProgram();
    void installedDocumentComesFirst();

  private:
    static void touch(const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

void HelpTest::opensTheCopyBesideTheProgram_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("beside");
    QTest::newRow("German") << 1 << "/opt/plinth/doc/PLINTH4_HELP.pdf" << "PLINTH4_HELP.pdf";
    QTest::newRow("English") << 2 << "/opt/plinth/doc/PLINTH4_HELPen.pdf" << "PLINTH4_HELPen.pdf";
}

void HelpTest::opensTheCopyBesideTheProgram() {
    QFETCH(int, language);
    QFETCH(QString, installed);
    QFETCH(QString, beside);
    if (QFile::exists(installed)) QSKIP("the help document is installed on this machine");

    Session s;
    s.SPX = language;
    ScriptedDialogs dialogs;
    QStringList started;
    const auto starter = [&](const QString& program, const QStringList& arguments) {
        started = QStringList{program} + arguments;
        return true;
    };

    QTemporaryDir programDir;
    showHelp(s, dialogs, nullptr, programDir.path(), starter);
    QVERIFY(started.isEmpty());
    QCOMPARE(dialogs.texts(), QStringList{language == 1 ? QStringLiteral("Hilfedatei nicht gefunden")
                                                        : QStringLiteral("Help file not found")});

    dialogs.clear();
    touch(programDir.filePath(beside));
    showHelp(s, dialogs, nullptr, programDir.path(), starter);
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(started, (QStringList{QStringLiteral("xdg-open"), programDir.filePath(beside)}));
}

void HelpTest::installedDocumentComesFirst() {
    QTemporaryDir installedDir;
    QTemporaryDir programDir;
    const QString installed = installedDir.filePath(QStringLiteral("PLINTH4_HELPen.pdf"));
    const QString beside = programDir.filePath(QStringLiteral("PLINTH4_HELPen.pdf"));
    QCOMPARE(helpDocumentPath(installed, programDir.path()), installed);
    touch(beside);
    QCOMPARE(helpDocumentPath(installed, programDir.path()), beside);
    touch(installed);
    QCOMPARE(helpDocumentPath(installed, programDir.path()), installed);
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
