/*
 * Checks how the help action finds and opens the help PDF for the session language.
 * helpDocumentPath chooses between an installed path and a copy in the program's directory.
 * showHelp uses that choice and passes the viewer command to an injected starter, or reports
 * through the dialogs when no document is found. openHelpDocument launches the system's xdg-open
 * itself and reports a failed viewer in an error dialog once the process has ended.
 * ScriptedDialogs collects each message, so the tests compare texts and kinds rather than putting
 * up real boxes.
 */
#include "core/session.h"
#include "widgets/help.h"
#include "widgets/scripteddialogs.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace plinth;

// The help action prefers the installed document and falls back to the copy beside the
// program, and says so when no viewer could open it; the viewer is a stand-in script.
class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void opensTheCopyBesideTheProgram_data();
    void opensTheCopyBesideTheProgram();
    void installedDocumentComesFirst();
    void viewerThatFailsIsReported_data();
    void viewerThatFailsIsReported();

  private:
    // Creates an empty file at path; the tests only need the file to exist. If the open fails,
    // QVERIFY marks the test failed and leaves this helper.
    static void touch(const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
};

void HelpTest::opensTheCopyBesideTheProgram_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("beside");
    // Language 1 uses the German file name and language 2 the English one, which ends in "en".
    QTest::newRow("German") << 1 << "/opt/plinth/doc/PLINTH4_HELP.pdf"
                            << "PLINTH4_HELP.pdf";
    QTest::newRow("English") << 2 << "/opt/plinth/doc/PLINTH4_HELPen.pdf"
                             << "PLINTH4_HELPen.pdf";
}

void HelpTest::opensTheCopyBesideTheProgram() {
    QFETCH(int, language);
    QFETCH(QString, installed);
    QFETCH(QString, beside);
    // If the installed copy exists it is always preferred, so neither the "not found" case nor the
    // fallback could be seen.
    if (QFile::exists(installed)) QSKIP("the help document is installed on this machine");

    Session s;
    s.SPX = language;
    ScriptedDialogs dialogs;
    QStringList started;
    // Records the command it is given instead of starting a process.
    const auto starter = [&](const QString& program, const QStringList& arguments,
                             const std::function<void()>&) {
        started = QStringList{program} + arguments;
    };

    QTemporaryDir programDir;
    // The program directory is still empty and nothing is installed, so nothing starts and a
    // single "not found" message appears in the session's language.
    showHelp(s, dialogs, nullptr, programDir.path(), starter);
    QVERIFY(started.isEmpty());
    QCOMPARE(dialogs.texts(),
             QStringList{language == 1 ? QStringLiteral("Hilfedatei nicht gefunden")
                                       : QStringLiteral("Help file not found")});

    dialogs.clear();
    touch(programDir.filePath(beside));
    // Once the copy exists beside the program, no message appears and the starter receives
    // xdg-open with that file's path.
    showHelp(s, dialogs, nullptr, programDir.path(), starter);
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(started, (QStringList{QStringLiteral("xdg-open"), programDir.filePath(beside)}));
}

void HelpTest::installedDocumentComesFirst() {
    QTemporaryDir installedDir;
    QTemporaryDir programDir;
    const QString installed = installedDir.filePath(QStringLiteral("PLINTH4_HELPen.pdf"));
    const QString beside = programDir.filePath(QStringLiteral("PLINTH4_HELPen.pdf"));
    // Worked order: with neither file present the installed path is still returned; with only the
    // copy beside the program that copy is returned; once both exist the installed one wins again.
    QCOMPARE(helpDocumentPath(installed, programDir.path()), installed);
    touch(beside);
    QCOMPARE(helpDocumentPath(installed, programDir.path()), beside);
    touch(installed);
    QCOMPARE(helpDocumentPath(installed, programDir.path()), installed);
}

// "xdg-open" is found on PATH as the desktop has it: a script that ends as xdg-open does
// with a viewer (0), without one (3), or no xdg-open at all.
void HelpTest::viewerThatFailsIsReported_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("script"); // empty: no xdg-open on PATH
    QTest::addColumn<QString>("expected");
    // Exit status 3 from the script is the case in which xdg-open finds no viewer.
    const QString fails = QStringLiteral("#!/bin/sh\nexit 3\n");
    QTest::newRow("viewer shown") << 2 << "#!/bin/sh\nexit 0\n"
                                  << "";
    QTest::newRow("no viewer, English") << 2 << fails << "The help could not be opened:\r\n";
    QTest::newRow("no viewer, German")
        << 1 << fails << "Die Hilfe konnte nicht geöffnet werden:\r\n";
    QTest::newRow("no xdg-open") << 2 << ""
                                 << "The help could not be opened:\r\n";
}

void HelpTest::viewerThatFailsIsReported() {
    QFETCH(int, language);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QTemporaryDir bin;
    QTemporaryDir docs;
    if (!script.isEmpty()) {
        QFile viewer(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(viewer.open(QIODevice::WriteOnly));
        viewer.write(script.toUtf8());
        viewer.close();
        // The script must be executable by its owner, otherwise the process cannot be started from
        // PATH.
        viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // PATH is narrowed to the temporary bin directory alone, so the only xdg-open that can be
    // found is the script, or none at all when script is empty.
    qputenv("PATH", QFile::encodeName(bin.path()));
    const QString document = docs.filePath(QStringLiteral("PLINTH4_HELPen.pdf"));
    touch(document);

    Session s;
    s.SPX = language;
    ScriptedDialogs dialogs;
    openHelpDocument(s, document, dialogs, nullptr);
    // Restored right after the call returns; by then the process has been launched with the
    // narrowed PATH.
    qputenv("PATH", path);
    // The watching process goes once the viewer has ended.
    QTRY_VERIFY(qApp->findChildren<QProcess*>().isEmpty());
    if (expected.isEmpty()) {
        QVERIFY(dialogs.shown.isEmpty());
        return;
    }
    // The message text ends in CRLF and is followed by the document's path.
    QCOMPARE(dialogs.texts(), QStringList{expected + document});
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Error);
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
