// The settings dialog on its own and opened from the main window: refilling, upper-casing,
// the 40-character cut, the language, and the ways out that store nothing.
#include "core/session.h"
#include "shell/ui/cfgform.h"
#include "shell/ui/mainwindow.h"
#include "support/window_test_home.h"
#include "widgets/scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace plinth;

// Qt Test runs each private slot as a test, calling init before and cleanup after each one, and
// feeds the rows of each _data slot to the test of the same name.
class CfgFormTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void fieldsAreUpperCasedOnLeaving();
    void listsAreCutTo40Characters();
    void confirmingWithoutChoosingKeepsTheLanguage();
    void waysOutStoreNothing_data();
    void waysOutStoreNothing();
    void englishSwitchesTheMainWindowAndReachesTheFile();

  private:
    bool showDialog();
    QList<QLineEdit*> fields() const;
    QStringList fieldTexts() const;
    QStringList storedLists() const;

    // The folder whose .plinth.cfg the quit test reads back.
    std::unique_ptr<testsupport::WindowTestHome> home;
    // The dialog and main window are built on this session, which init replaces only after cleanup
    // has dropped them.
    std::unique_ptr<Session> s;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<THauptForm> mainWindow; // the dialog's parent, when there is one
    std::unique_ptr<TCfgForm> cfg;
};

// Every test starts with a fresh German session holding known lists, and a parentless dialog built
// on it.
void CfgFormTest::init() {
    home = std::make_unique<testsupport::WindowTestHome>();
    QVERIFY(home->isValid());
    s = std::make_unique<Session>();
    s->EXT_TXT = "DOC,TXT";
    s->EXT_QUE = "ACT,SRC";
    s->EXT_BIN = "COM,EXE";
    s->EXT_PIC = "MIC,PIC";
    s->EXT_FNT = "FNT,SET";
    s->EXT_BAS = "BAS";
    s->SPRACHE = "de";
    s->SPX = 1;
    cfg = std::make_unique<TCfgForm>(*s);
}

void CfgFormTest::cleanup() {
    // The dialog must go first. When it was built with the main window as parent, that parent
    // deletes its remaining children, and resetting the dialog afterwards would delete it twice.
    cfg.reset();
    mainWindow.reset();
    home.reset();
}

bool CfgFormTest::showDialog() {
    cfg->show();
    // Waiting for activation lets focus changes and key clicks reach the dialog.
    return QTest::qWaitForWindowActive(cfg.get());
}

QList<QLineEdit*> CfgFormTest::fields() const {
    // Same order as storedLists. EXT_BAS has no field and is shown only in Label8.
    return {cfg->TxtEdit, cfg->QueEdit, cfg->BinEdit, cfg->PicEdit, cfg->FntEdit};
}

QStringList CfgFormTest::fieldTexts() const {
    QStringList texts;
    for (const QLineEdit* field : fields())
        texts << field->text();
    return texts;
}

QStringList CfgFormTest::storedLists() const {
    QStringList lists;
    for (const std::string* list :
         {&s->EXT_TXT, &s->EXT_QUE, &s->EXT_BIN, &s->EXT_PIC, &s->EXT_FNT})
        lists << QString::fromStdString(*list);
    return lists;
}

void CfgFormTest::textsFollowTheLanguage_data() {
    QTest::addColumn<int>("spx");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // Label1..5, Label7, Label6, Label9
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("item");
    // SPX 1 with de must select item 0, and SPX 2 with en must select item 1.
    QTest::newRow("German") << 1 << "de"
                            << QStringList{"Textfiles:",
                                           "Quelltexte:",
                                           "Binärfiles:",
                                           "Bildfiles:",
                                           "Zeichensätze:",
                                           "Basic-Files:",
                                           "Filenamen-Erweiterungen",
                                           "Sprache"}
                            << "Abbruch"
                            << "Allgem. Einstellungen" << 0;
    QTest::newRow("English")
        << 2 << "en"
        << QStringList{"Text files:",     "Sources:",     "Binary files:",        "Picture files:",
                       "Character sets:", "Basic files:", "File name extensions", "Language"}
        << "Cancel"
        << "General settings" << 1;
}

// Captions follow the language, hints stay German; the fields show the stored lists.
void CfgFormTest::textsFollowTheLanguage() {
    QFETCH(int, spx);
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, cancel);
    QFETCH(QString, title);
    QFETCH(int, item);
    s->SPX = spx;
    s->SPRACHE = language.toStdString();
    QVERIFY(showDialog());
    QStringList shown;
    for (const QLabel* label : {cfg->Label1, cfg->Label2, cfg->Label3, cfg->Label4, cfg->Label5,
                                cfg->Label7, cfg->Label6, cfg->Label9})
        shown << label->text();
    QCOMPARE(shown, captions);
    QCOMPARE(cfg->AbbrButton->text(), cancel);
    QCOMPARE(cfg->windowTitle(), title);
    QCOMPARE(cfg->OkButton->text(), QStringLiteral("OK"));
    QCOMPARE(cfg->OkButton->toolTip(), QStringLiteral("Einstellungen übernehmen"));
    QCOMPARE(cfg->AbbrButton->toolTip(), QStringLiteral("Einstellungen verwerfen"));
    QCOMPARE(cfg->TxtEdit->toolTip(), QStringLiteral("Erweiterungen für Textfiles"));
    QCOMPARE(cfg->FntEdit->toolTip(), QStringLiteral("Erweiterung für Zeichensätze"));
    // The dialog keeps a fixed 328 × 380 size in both languages.
    QCOMPARE(cfg->size(), QSize(328, 380));
    QCOMPARE(fieldTexts(), storedLists());
    QCOMPARE(cfg->Label8->text(), QStringLiteral("BAS"));
    QCOMPARE(cfg->ComboBox1->count(), 2);
    QCOMPARE(cfg->ComboBox1->itemText(0), QStringLiteral("Deutsch"));
    QCOMPARE(cfg->ComboBox1->itemText(1), QStringLiteral("English"));
    QCOMPARE(cfg->ComboBox1->currentIndex(), item);
    // SPR() gives the code of the language the combo box shows.
    QCOMPARE(QString::fromStdString(cfg->SPR()), language);
}

void CfgFormTest::fieldsAreUpperCasedOnLeaving() {
    QVERIFY(showDialog());
    cfg->TxtEdit->setFocus();
    cfg->TxtEdit->clear();
    QTest::keyClicks(cfg->TxtEdit, QStringLiteral("doc,txt,asc"));
    QCOMPARE(cfg->TxtEdit->text(), QStringLiteral("doc,txt,asc")); // not while typing
    QTest::keyClick(cfg->TxtEdit, Qt::Key_Tab);
    QCOMPARE(cfg->TxtEdit->text(), QStringLiteral("DOC,TXT,ASC"));
    QVERIFY(cfg->QueEdit->hasFocus());
    // setText alone does not upper-case; leaving the field does, umlauts included.
    cfg->QueEdit->setText(QStringLiteral("äct,c__"));
    cfg->FntEdit->setFocus();
    QCOMPARE(cfg->QueEdit->text(), QStringLiteral("ÄCT,C__"));
    QCOMPARE(s->EXT_TXT, "DOC,TXT"); // nothing stored before OK
}

void CfgFormTest::listsAreCutTo40Characters() {
    QVERIFY(showDialog());
    const QString list45 = QStringLiteral("AAA,BBB,CCC,DDD,EEE,FFF,GGG,HHH,III,JJJ,KKKKK");
    QCOMPARE(list45.size(), 45);
    for (QLineEdit* field : fields())
        field->setText(list45);
    cfg->OkButton->click();
    // OK closes the dialog as accepted and stores each list cut to its first 40 characters.
    QCOMPARE(cfg->result(), int(QDialog::Accepted));
    QVERIFY(!cfg->isVisible());
    QCOMPARE(storedLists(), QStringList(5, list45.left(40)));
    QCOMPARE(s->EXT_BAS, "BAS"); // shown, never changed here
}

void CfgFormTest::confirmingWithoutChoosingKeepsTheLanguage() {
    // SPX still says German from init, yet OK without touching the combo box must keep the stored
    // en.
    s->SPRACHE = "en";
    QVERIFY(showDialog());
    cfg->OkButton->click();
    QCOMPARE(s->SPRACHE, "en");
}

void CfgFormTest::waysOutStoreNothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
}

// After edits and a new language, every way out but OK leaves the session as it was, and
// the next opening shows the stored values again.
void CfgFormTest::waysOutStoreNothing() {
    QFETCH(int, way);
    QVERIFY(showDialog());
    const QStringList before = storedLists();
    for (QLineEdit* field : fields())
        field->setText(QStringLiteral("XYZ"));
    cfg->ComboBox1->setCurrentIndex(1);
    // Choosing English changes only the dialog's choice, not the session.
    QCOMPARE(cfg->SPR(), "en");
    if (way == 0) cfg->AbbrButton->click();
    if (way == 1) cfg->close();
    if (way == 2) QTest::keyClick(cfg.get(), Qt::Key_Escape);
    QVERIFY(!cfg->isVisible());
    QCOMPARE(cfg->result(), int(QDialog::Rejected));
    QCOMPARE(storedLists(), before);
    QCOMPARE(s->SPRACHE, "de");
    // Reopening refills the fields and the combo box from the session, so the discarded edits must
    // not reappear.
    QVERIFY(showDialog());
    QCOMPARE(fieldTexts(), before);
    QCOMPARE(cfg->ComboBox1->currentIndex(), 0);
    QCOMPARE(cfg->SPR(), "de");
}

// Opened from the menu: the new language shows on the main window as soon as the dialog
// closes, and reaches line 8 of the configuration file at the next confirmed quit.
void CfgFormTest::englishSwitchesTheMainWindowAndReachesTheFile() {
    // ScriptedDialogs answers the main window's questions from its queue.
    dialogs = std::make_unique<ScriptedDialogs>();
    mainWindow = std::make_unique<THauptForm>(*s, *dialogs);
    THauptForm& main = *mainWindow;
    cfg = std::make_unique<TCfgForm>(*s, &main);
    // The menu item hands over to this opener, which shows the dialog and confirms English before
    // trigger returns. A failed QCOMPARE or QVERIFY inside returns only from the lambda.
    main.setChildOpener([this](ChildWindow window) {
        QCOMPARE(window, ChildWindow::Settings);
        QVERIFY(showDialog());
        cfg->ComboBox1->setCurrentIndex(1);
        cfg->OkButton->click();
    });
    main.show();
    // Menu captions are checked only once the window is active.
    QVERIFY(QTest::qWaitFor([&main] { return main.activated(); }));
    QCOMPARE(main.MenuItemDatei->title(), QStringLiteral("Datei"));
    main.MenuItemVoreinstellung->trigger();
    QCOMPARE(s->SPRACHE, "en");
    QCOMPARE(main.MenuItemDatei->title(), QStringLiteral("File"));
    // The queued true answers the quit confirmation, after which the configuration file is read
    // back.
    dialogs->answers.enqueue(true);
    main.MenuItemBeendenClick();
    QFile file(home->path() + QStringLiteral("/.plinth.cfg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Index 7 is the eighth line, the language.
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).value(7),
             QStringLiteral("en"));
}

QTEST_MAIN(CfgFormTest)
#include "cfgform_test.moc"
