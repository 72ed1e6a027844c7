// The main window driven through its handlers, keys and the scripted dialogs, on disk
// images written by the test.
#include "core/session.h"
#include "core/strings.h"
#include "diskwriter/atx_writer.h"
#include "diskwriter/diskwriter.h"
#include "image/image.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/app.h"
#include "shell/ui/browselist.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/windows.h"
#include "support/foreign_disks.h"
#include "support/window_test_home.h"
#include "widgets/help.h"
#include "widgets/scripteddialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace plinth;

namespace {

// Looks up entry k of a string table for language spx through TX and turns the string_view into a
// QString using its explicit size, because a string_view need not end in a null byte. Tests
// compare widget texts against this instead of repeating literals in both languages.
QString tx(StringTable table, int k, int spx) {
    const std::string_view text = TX(table, k, spx);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Fills count bytes with i*7+seed, cut to 8 bits by the uint8_t conversion, so the contents are
// repeatable and change with seed. For example bytes(4) gives 0,7,14,21, and index 37 gives 259,
// stored as 3. The copy test rebuilds bytes(4000) to check the copied file byte for byte.
diskwriter::Bytes bytes(int count, int seed = 0) {
    diskwriter::Bytes data(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        data[static_cast<std::size_t>(i)] = std::uint8_t(i * 7 + seed);
    return data;
}

// Builds the expected Atari list line: the padded name, the sector count right-aligned in five
// columns, two spaces, then "$" and the first value as four zero-padded hex digits. toUpper makes
// the hex digits upper case. For example ("ZZZ     .DAT", 1, 4) gives "ZZZ     .DAT    1  $0004".
QString atariLine(const char* name, int sectors, int first) {
    return QStringLiteral("%1%2  $%3")
        .arg(QString::fromLatin1(name))
        .arg(sectors, 5)
        .arg(first, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// The values returned by addFile and addDirectory for entries whose "$" column the tests check.
// They are recorded so that expected lines need not hard-code where the writer placed them.
struct Firsts {
    int dosSys = 0;
    int games = 0;
    int pacman = 0;
};

// The sample directory of the tests: one image of each kind the window must handle.
Firsts writeImages(const QString& dir) {
    // Each image targets one case of the window. The file names listed here are the twelve images
    // the PC list shows after "[..]".
    Firsts firsts;
    // Joins the directory and a file name into the std::string that diskwriter::writeFile takes.
    const auto path = [&](const char* name) {
        return (dir + QLatin1Char('/') + name).toStdString();
    };

    // The DOS 2 image holds nine entries in this order: DOS.SYS, README.TXT, NOTES.DAT, the raw
    // slot-3 entry, TITLE.PIC, FONT.FNT, GAME.BAS, ALMOST.DAT and BIG.DAT. Tests address them by
    // row: row 3 is typed "Kommentar", rows 7 and 8 are the copy limits.
    diskwriter::Disk dos = diskwriter::Disk::singleDensity();
    firsts.dosSys = dos.addFile("DOS.SYS", bytes(4000));
    // Each line ends in byte 0x9b, which is 155, the EOL code the window shows by default. That
    // makes the file type as "Textfile".
    dos.addFile("README.TXT", std::string_view("Hello\x9b"
                                               "Atari\x9b"));
    dos.addFile("NOTES.DAT", bytes(300));
    const std::uint8_t comment[16] = {0x42, 0,   0,   0,   0,   '-', '-', '-',
                                      '-',  '-', '-', '-', '-', '-', '-', '-'};
    // Written straight into slot 3 rather than added, so it sits between NOTES.DAT and TITLE.PIC
    // in the listing.
    dos.setEntry(361, 3, comment);
    dos.addFile("TITLE.PIC", bytes(7680));
    dos.addFile("FONT.FNT", bytes(1024));
    dos.addFile("GAME.BAS", bytes(200));
    // ALMOST.DAT and BIG.DAT straddle the copy limit by one byte. Copying 32767 bytes succeeds,
    // while 32768 bytes gets "File zu lang zum kopieren" before any save dialog.
    dos.addFile("ALMOST.DAT", bytes(32767, 3));
    dos.addFile("BIG.DAT", bytes(32768, 5));
    // The resulting dos.atr is listed in the PC list with the size 92176.
    diskwriter::writeFile(path("dos.atr"), dos.atr());

    // The root of this image lists four entries, ZZZ.DAT, GAMES, NOTHING and AAA.TXT, in that
    // order while no sort is chosen. GAMES holds PACMAN.COM and ARCADE, ARCADE holds DIGDUG.COM,
    // and NOTHING stays empty.
    diskwriter::Disk mydos = diskwriter::Disk::singleDensity();
    mydos.addFile("ZZZ.DAT", bytes(10));
    firsts.games = mydos.addDirectory("GAMES");
    // Passing firsts.games as the last argument places PACMAN.COM inside GAMES. It is the first of
    // the two lines the window shows after entering GAMES.
    firsts.pacman = mydos.addFile("PACMAN.COM", bytes(500), 0x42, firsts.games);
    const int arcade = mydos.addDirectory("ARCADE", firsts.games);
    mydos.addFile("DIGDUG.COM", bytes(100), 0x42, arcade);
    // An empty directory, so that entering it must leave the listing at the root
    // (emptyAtariSubDirectoryKeepsTheLevel).
    mydos.addDirectory("NOTHING");
    mydos.addFile("AAA.TXT", std::string_view("text\x9b"));
    diskwriter::writeFile(path("mydos.atr"), mydos.atr());

    diskwriter::Disk sparta = diskwriter::Disk::singleDensity();
    // A single changed byte in sector 1 is all that separates this image from nofiles.atr. The
    // window answers it with the SpartaDOS message and loads no listing.
    sparta.sector(1)[7] = 0x80;
    diskwriter::writeFile(path("sparta.atr"), sparta.atr());

    // A formatted disk with no files gives "Keine Files zur Auswahl".
    diskwriter::writeFile(path("nofiles.atr"), diskwriter::Disk::singleDensity().atr());
    // Both support disks are refused with "Kein DOS-2-Dateisystem auf dieser Diskette", but they
    // stay open for the sector editor.
    diskwriter::writeFile(path("boot.atr"), testsupport::bootDisk().atr());
    diskwriter::writeFile(path("dos3.atr"), testsupport::dos3Disk().atr());
    // Raw zero bytes with no header, 16 bytes shorter than dos.atr's listed 92176. The window
    // reports an unknown format.
    diskwriter::writeFile(path("noheader.atr"), diskwriter::Bytes(92160, 0));
    // 1000 bytes cannot be a whole XFD disk, so the window reports the image as damaged.
    diskwriter::writeFile(path("short.xfd"), diskwriter::Bytes(1000, 0));

    // A double-density XFD: its sector length shows as 256, and FONT.FNT's 1024 bytes are listed
    // as 5 sectors.
    diskwriter::Disk dd = diskwriter::Disk::doubleDensity();
    dd.addFile("FONT.FNT", bytes(1024));
    diskwriter::writeFile(path("double.xfd"), dd.xfd());

    // A single raw entry written to slot 0 of the same sector. Entering it with Return fails with
    // io::NotReadable, and the window then goes on working.
    diskwriter::Disk broken = diskwriter::Disk::singleDensity();
    const std::uint8_t beyond[16] = {0x10, 8,   0,   0x00, 0x10, 'F', 'A', 'R',
                                     ' ',  ' ', ' ', ' ',  ' ',  ' ', ' ', ' '};
    broken.setEntry(361, 0, beyond);
    diskwriter::writeFile(path("broken.atr"), broken.atr());

    // README.TXT on an ATX image whose last track is marked by protectLastTrack. The status line
    // then counts the odd sectors shown in statusLineCountsTheOddSectorsOfAnAtx.
    diskwriter::Disk preserved = diskwriter::Disk::singleDensity();
    preserved.addFile("README.TXT", std::string_view("Protected\x9b"));
    std::vector<diskwriter::AtxTrack> tracks = diskwriter::atxTracks(preserved);
    diskwriter::protectLastTrack(tracks);
    diskwriter::Bytes atx = diskwriter::atxFile(tracks, diskwriter::AtxDensity::Single);
    diskwriter::writeFile(path("protected.atx"), atx);
    // Keeps the first 48 bytes plus 1000 more, so a record that starts at byte 48 runs past the
    // end of the file. loadingImages expects the message to name byte 48.
    atx.resize(48 + 1000);
    diskwriter::writeFile(path("cut.atx"), atx);
    return firsts;
}

} // namespace

// A QtTest fixture. Each private slot is one test and runs between init and cleanup. A slot ending
// in _data supplies the rows for the slot of the same name without the suffix.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void firstStartWritesTheDefaultConfiguration();
    void languageOfTheConfigurationFile_data();
    void languageOfTheConfigurationFile();
    void rememberedDirectoryIsListed();
    void vanishedDirectoryIsReportedAndForgotten();
    void startDirectoryIsShownAsIfChosen();
    void startImageIsLoaded();
    void startArgumentNamesADirectoryOrAnImage();
    void openingADirectory();
    void cancellingTheDirectoryDialogKeepsTheList();
    void directoryWithoutImages();
    void loadingImages_data();
    void loadingImages();
    void clickingImagesWithTheMouse();
    void statusLineCountsTheOddSectorsOfAnAtx();
    void pcSubDirectoriesInAndOut();
    void atariSubDirectoriesInAndOut();
    void emptyAtariSubDirectoryKeepsTheLevel();
    void sortingByTabAndKey();
    void atariListClickShowsTheEntry();
    void eolCodeField_data();
    void eolCodeField();
    void copyingAFileToThePc();
    void copyingRefusesAFullBuffer();
    void actionsWithoutAnEntryDoNothing();
    void viewsOpenTheTextWindowThroughTheSeam();
    void shortcutsFromTheFocusedList_data();
    void shortcutsFromTheFocusedList();
    void unreadableDirectoryShowsTheErrorAndTheWindowGoesOn();
    void focusMarksTheHeadings();
    void onlyTheFocusedHeadingIsMarked();
    void startWithADirectoryLoadsNothing();
    void directoryLineUnloadsTheImage();
    void failedLoadEmptiesTheAtariLabels_data();
    void failedLoadEmptiesTheAtariLabels();
    void qtTextsFollowTheLanguage();
    void toolBarToggle();
    void quitAnsweredNoAndYes();
    void closingLeavesNoWorkFileAndKeepsTheConfiguration();
    void settingsSwitchTheLanguageAtOnce();
    void typeLabelFollowsTheSettings_data();
    void typeLabelFollowsTheSettings();
    void refusedImageShowsTheSectorLength_data();
    void unreadableFolderOffersTheWayBack_data();
    void longNamesKeepTheirSizeInSight();
    void unreadableFolderOffersTheWayBack();
    void refusedImageShowsTheSectorLength();
    void childWindowsMadeAtFirstUse();
    void childWindowsOpenAtOnePlace_data();
    void childWindowsOpenAtOnePlace();
    void helpFile();
    void aboutBoxClosesOnEnterAndEscape();

  private:
    // Returns bool instead of using QVERIFY inside, because QVERIFY can only return from a void
    // function. Callers wrap it in QVERIFY.
    bool start();
    // The configuration file sits in the test home; the tests read it back line by line.
    QString cfgPath() const { return home->path() + QStringLiteral("/.plinth.cfg"); }
    QString imagesPath() const { return home->images(); }
    // Uses QVERIFY, so a failure here stops only this helper. The test goes on and fails at the
    // later comparisons.
    void writeConfig(const QString& workDir, const QString& language);
    QStringList configLines() const;
    QStringList lines(const QListWidget* list) const;
    // Returns false when no PC list row carries the name, so a missing image fails the caller's
    // QVERIFY instead of clicking a wrong row.
    bool selectImage(const char* name);
    int rowOf(const char* name) const;
    bool openImages();
    // Message k of H_MSG in the session's current language SPX.
    QString msg(int k) const { return tx(H_MSG, k, s->SPX); }

    // The temporary home directory holding the configuration file and the images folder, recreated
    // for each test.
    std::unique_ptr<testsupport::WindowTestHome> home;
    // The session shared with the window. Tests read its fields and set some of them to imitate a
    // child window's work.
    std::unique_ptr<Session> s;
    // Stands in for every message box and file dialog. Tests queue directories, save paths and
    // yes/no answers, and read back what was shown.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<THauptForm> w;
    // Child windows the main window asked for through its opener. No child window is actually made
    // in the tests that use start.
    QList<ChildWindow> opened;
    Firsts firsts;
};

// Every test gets a fresh home, freshly written images, a fresh session and fresh dialogs. opened
// is cleared because the opener lambdas only ever append to it.
void MainWindowTest::init() {
    home = std::make_unique<testsupport::WindowTestHome>();
    QVERIFY(home->isValid());
    firsts = writeImages(imagesPath());
    s = std::make_unique<Session>();
    dialogs = std::make_unique<ScriptedDialogs>();
    opened.clear();
}

// Destroys the window before removing the home directory it was working in. The session and
// dialogs are replaced by the next init.
void MainWindowTest::cleanup() {
    w.reset();
    home.reset();
}

bool MainWindowTest::start() {
    // The window takes the session and the dialogs by reference, so they must outlive it.
    w = std::make_unique<THauptForm>(*s, *dialogs);
    // Records each request instead of opening a window, so tests can check which child would open
    // and what the session held at that moment.
    w->setChildOpener([this](ChildWindow window) { opened << window; });
    w->show();
    if (!QTest::qWaitForWindowActive(w.get())) return false;
    // Waiting for activated() as well as for the active window lets the startup work finish, such
    // as reading or writing the configuration and listing the start directory, before the test
    // checks its results.
    return QTest::qWaitFor([this] { return w->activated(); });
}

void MainWindowTest::writeConfig(const QString& workDir, const QString& language) {
    // Uses the file layout that firstStartWritesTheDefaultConfiguration expects: six extension
    // lines, then the work directory and the language code. An empty workDir means no remembered
    // directory.
    QFile file(cfgPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("DOC,TXT\nACT,BAT,C__,PAS,SRC,LST\nBIN,COM,EXE,OBJ,OVL,SYS\nMIC,PIC\n"
                              "CHR,FNT,ICN,ICO,SET,CRS\nBAS\n%1\n%2\n")
                   .arg(workDir, language)
                   .toUtf8());
}

QStringList MainWindowTest::configLines() const {
    QFile file(cfgPath());
    // A missing file yields an empty list. Because the file ends in a newline, split leaves an
    // empty last element, so a complete file gives nine elements.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QStringList MainWindowTest::lines(const QListWidget* list) const {
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// Selects the image in the PC list and clicks it, as the user would.
bool MainWindowTest::selectImage(const char* name) {
    // Sets the current row and calls the click handler directly, as a mouse click would trigger
    // it.
    const int row = rowOf(name);
    if (row < 0) return false;
    w->PcList->setCurrentRow(row);
    w->PcListClick();
    return true;
}

// Matches against the session's PLISTE names rather than the widget text, because the widget lines
// carry the size after the name. Row and index are assumed to agree.
int MainWindowTest::rowOf(const char* name) const {
    for (int row = 0; row < w->PcList->count(); ++row)
        if (s->PLISTE[row].NAME == name) return row;
    return -1;
}

bool MainWindowTest::openImages() {
    if (!start()) return false;
    // The queued directory is the answer the Open click receives.
    dialogs->directories.enqueue(imagesPath());
    w->MenuItemOpenClick();
    // Clears what opening showed, so each test checks only the messages of its own steps.
    dialogs->clear();
    return true;
}

// With no configuration file present, the window writes the defaults: an empty work directory
// line, "de", and the trailing empty element that split leaves.
void MainWindowTest::firstStartWritesTheDefaultConfiguration() {
    QVERIFY(start());
    QCOMPARE(configLines(),
             QStringList({"DOC,TXT", "ACT,BAT,C__,PAS,SRC,LST", "BIN,COM,EXE,OBJ,OVL,SYS",
                          "MIC,PIC", "CHR,FNT,ICN,ICO,SET,CRS", "BAS", "", "de", ""}));
    // German is the default, so the menus and the title are German.
    QCOMPARE(w->MenuItemDatei->title(), QStringLiteral("Datei"));
    QCOMPARE(w->PcList->count(), 0);
    QCOMPARE(w->AtariList->count(), 0);
    QCOMPARE(w->LabelPcDirectory->text(), home->path());
    // The EOL field starts at 155, the same value as the session's EOLC checked below.
    QCOMPARE(w->Edit1->text(), QStringLiteral("155"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Sektorwerk 4.2.4"));
    QCOMPARE(w->geometry().size(), QSize(800, 600));
    QVERIFY(dialogs->shown.isEmpty());
    // No work file exists while no image has been loaded.
    QVERIFY(!QFile::exists(home->path() + QStringLiteral("/atari.tmp")));
    // Every action that needs a loaded image or an Atari entry starts disabled; those that need
    // nothing start enabled.
    for (QAction* action :
         {w->MenuItemFileCopy, w->MenuItemText, w->MenuItemHexDump, w->MenuItemDiskEdit,
          w->MenuItemVerzeichnis, w->MenuItemUpDir, w->MenuItemMainDir})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (QAction* action :
         {w->MenuItemOpen, w->MenuItemBeenden, w->MenuItemSymbolleiste, w->MenuItemPalette,
          w->MenuItemVoreinstellung, w->MenuItemHelp, w->MenuItemInfo})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(w->MenuItemSymbolleiste->isChecked());
    QCOMPARE(s->EOLC, 155);
    QVERIFY(s->F_RD);
}

void MainWindowTest::languageOfTheConfigurationFile_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("spx");
    QTest::newRow("German") << "de" << 1;
    QTest::newRow("English") << "en" << 2;
    // A code the window does not know falls back to German, SPX 1.
    QTest::newRow("unknown code reads German") << "xx" << 1;
}

void MainWindowTest::languageOfTheConfigurationFile() {
    QFETCH(QString, code);
    QFETCH(int, spx);
    writeConfig(QString(), code);
    QVERIFY(start());
    QCOMPARE(s->SPX, spx);
    const QList<QMenu*> menus{w->MenuItemDatei, w->MenuItemAnsicht, w->MenuItemBearbeiten,
                              w->MenuItemOption, w->MenuItemHilfe};
    // The five titles use entries 1, 4, 8, 20 and 23 and the twenty items fill the numbers
    // between, so entries 1 to 25 of H_MENU each appear once.
    const int menuEntries[] = {1, 4, 8, 20, 23};
    for (int k = 0; k < menus.size(); ++k)
        QCOMPARE(menus[k]->title(), tx(H_MENU, menuEntries[k], spx));
    const QList<QAction*> items{
        w->MenuItemOpen,     w->MenuItemBeenden,     w->MenuItemSymbolleiste,
        w->MenuItemUpDir,    w->MenuItemMainDir,     w->MenuItemText,
        w->MenuItemHexDump,  w->MenuItemSegmente,    w->MenuItemDisassembler,
        w->MenuItemBasic,    w->MenuItemZeichensatz, w->MenuItemZeichensatzColor,
        w->MenuItemBild,     w->MenuItemFileCopy,    w->MenuItemVerzeichnis,
        w->MenuItemDiskEdit, w->MenuItemPalette,     w->MenuItemVoreinstellung,
        w->MenuItemHelp,     w->MenuItemInfo};
    const int itemEntries[] = {2,  3,  5,  6,  7,  9,  10, 11, 12, 13,
                               14, 15, 16, 17, 18, 19, 21, 22, 24, 25};
    for (int k = 0; k < items.size(); ++k)
        QCOMPARE(items[k]->text(), tx(H_MENU, itemEntries[k], spx));

    // Separators have no tooltip. The remaining buttons must carry hints 1 to 15 in toolbar order,
    // and hint 16 belongs to the sort tabs.
    const QList<QAction*> buttons = w->IconLeiste->actions();
    QStringList hints;
    for (QAction* button : buttons)
        if (!button->isSeparator()) hints << button->toolTip();
    QStringList expectedHints;
    for (int k = 1; k <= 15; ++k)
        expectedHints << tx(H_HINT, k, spx);
    QCOMPARE(hints, expectedHints);
    QCOMPARE(w->SortTabSet->toolTip(), tx(H_HINT, 16, spx));
    const auto tabs = H_TAB(spx);
    for (int tab = 0; tab < 3; ++tab)
        QCOMPARE(w->SortTabSet->tabText(tab),
                 QString::fromUtf8(tabs[tab].data(), tabs[tab].size()));
    // The labels take H_LAB entries 1 to 8 in this order, which differs from the order of their
    // widget numbers.
    const QList<QLabel*> labels{w->StaticText1, w->StaticText4, w->StaticText5, w->StaticText2,
                                w->StaticText3, w->StaticText6, w->StaticText7, w->StaticText8};
    for (int k = 0; k < labels.size(); ++k)
        QCOMPARE(labels[k]->text(), tx(H_LAB, k + 1, spx));
    // The EOL field's tooltip is expected in German for every row, English included.
    QCOMPARE(w->Edit1->toolTip(), QStringLiteral("EOL-Code eingeben"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Sektorwerk 4.2.4"));
}

void MainWindowTest::rememberedDirectoryIsListed() {
    // The remembered directory ends in a slash, but the label shows it without one.
    writeConfig(imagesPath() + QLatin1Char('/'), QStringLiteral("en"));
    QVERIFY(start());
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath());
    QCOMPARE(w->PcList->count(), 13); // [..] and twelve images
    QCOMPARE(w->PcList->selectedRow(), 0);
    QVERIFY(w->PcList->hasFocus());
    QVERIFY(s->PAKTIV);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(w->AtariList->count(), 0);
}

void MainWindowTest::vanishedDirectoryIsReportedAndForgotten() {
    // A remembered directory that no longer exists brings one warning in English, the configured
    // language.
    writeConfig(home->path() + QStringLiteral("/gone/"), QStringLiteral("en"));
    QVERIFY(start());
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Work directory not found"));
    QCOMPARE(w->LabelPcDirectory->text(), QString());
    QVERIFY(s->WORK_DIR.empty());
    QCOMPARE(w->PcList->count(), 0);
    // Answers yes to the quit question, so the configuration is written with the forgotten
    // directory as an empty line.
    dialogs->answers.enqueue(true);
    w->MenuItemBeendenClick();
    QCOMPARE(configLines().value(6), QString());
    QCOMPARE(configLines().value(7), QStringLiteral("en"));
}

void MainWindowTest::startDirectoryIsShownAsIfChosen() {
    // setStartDirectory must come before show, because the start directory is handled while the
    // window activates.
    w = std::make_unique<THauptForm>(*s, *dialogs);
    w->setStartDirectory(imagesPath());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->activated());
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath());
    // The session keeps the work directory with a trailing slash, while the label shows it without
    // one.
    QCOMPARE(QString::fromStdString(s->WORK_DIR), imagesPath() + QLatin1Char('/'));
    QCOMPARE(w->PcList->count(), 13); // [..] and twelve images
    QCOMPARE(w->PcList->selectedRow(), 0);
}

void MainWindowTest::startImageIsLoaded() {
    w = std::make_unique<THauptForm>(*s, *dialogs);
    // startPlaceOf splits the path into the folder and the image name. Both are handed to the
    // window before it is shown.
    const StartPlace start = startPlaceOf(imagesPath() + QStringLiteral("/mydos.atr"));
    w->setStartDirectory(start.directory);
    w->setStartImage(start.image);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->activated());
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath());
    QCOMPARE(w->PcList->selectedRow(), rowOf("mydos.atr"));
    QCOMPARE(w->LabelPcFile->text(), QStringLiteral("mydos.atr"));
    // The image's root listing is loaded: mydos.atr's four root entries, with ZZZ.DAT first.
    QCOMPARE(w->AtariList->count(), 4);
    QVERIFY(w->AtariList->item(0)->text().startsWith(QStringLiteral("ZZZ     .DAT")));
    QVERIFY(dialogs->shown.isEmpty());

    // Opening another directory afterwards loads its first line again.
    dialogs->directories.enqueue(imagesPath());
    // A queued directory for the Open click. The new listing selects row 0, not the start image
    // again.
    w->MenuItemOpenClick();
    QCOMPARE(w->PcList->selectedRow(), 0);
}

void MainWindowTest::startArgumentNamesADirectoryOrAnImage() {
    const StartPlace image = startPlaceOf(imagesPath() + QStringLiteral("/dos.atr"));
    QCOMPARE(image.directory, imagesPath());
    QCOMPARE(image.image, QStringLiteral("dos.atr"));
    const StartPlace directory = startPlaceOf(imagesPath());
    QCOMPARE(directory.directory, imagesPath());
    QVERIFY(directory.image.isEmpty());
    // The current directory is restored before the comparisons, because a failing QCOMPARE returns
    // at once and would leave it changed for the later tests.
    const QString before = QDir::currentPath();
    QDir::setCurrent(imagesPath());
    // A relative name is resolved against the current directory, so the result carries the
    // absolute images path.
    const StartPlace relative = startPlaceOf(QStringLiteral("dos.atr"));
    QDir::setCurrent(before);
    QCOMPARE(relative.directory, imagesPath());
    QCOMPARE(relative.image, QStringLiteral("dos.atr"));
}

void MainWindowTest::openingADirectory() {
    QVERIFY(openImages());
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath());
    QCOMPARE(QString::fromStdString(s->WORK_DIR), imagesPath() + QLatin1Char('/'));
    QCOMPARE(w->PcList->count(), 13); // [..] and twelve images
    QCOMPARE(w->PcList->selectedRow(), 0);
    QVERIFY(w->PcList->hasFocus());
    // At the directory chosen at the top of the listing there is nowhere up in the Atari sense, so
    // going up stays disabled.
    QVERIFY(!w->MenuItemUpDir->isEnabled());
    // Image lines carry their size after the name, padded to 21 characters.
    const QStringList pc = lines(w->PcList);
    // "dos.atr" is 7 characters, followed by 14 spaces to reach 21 and then the size 92176;
    // "short.xfd" gets 12 spaces.
    QVERIFY(pc.contains(QStringLiteral("dos.atr              92176")));
    QVERIFY(pc.contains(QStringLiteral("short.xfd            1000")));
    QCOMPARE(w->PcList->font().bold(), true);
    // Equal advances of 'i' and 'W' show a fixed-pitch font, which the padding to 21 columns
    // depends on.
    const QFontMetrics metrics(w->PcList->font());
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
             metrics.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(QFontInfo(w->PcList->font()).pixelSize(), 16);
}

void MainWindowTest::cancellingTheDirectoryDialogKeepsTheList() {
    QVERIFY(openImages());
    // Loading nofiles.atr shows a message, which the clear below removes.
    QVERIFY(selectImage("nofiles.atr"));
    dialogs->clear();
    const QStringList before = lines(w->PcList);
    const int row = w->PcList->selectedRow();
    // No directory is queued, so the dialog returns as cancelled.
    w->MenuItemOpenClick();
    QCOMPARE(lines(w->PcList), before);
    QCOMPARE(w->PcList->selectedRow(), row);
    QCOMPARE(QString::fromStdString(s->WORK_DIR), imagesPath() + QLatin1Char('/'));
    QCOMPARE(dialogs->texts(), QStringList{msg(2)}); // the selected image is loaded again
}

void MainWindowTest::directoryWithoutImages() {
    // The parent is made read and search only for the owner. Listing the subfolder then gives
    // neither images nor a "[..]" line.
    QVERIFY(start());
    // Without owner write permission on its parent the directory lists no "[..]" either.
    const QString locked = home->path() + QStringLiteral("/locked");
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral("locked/bare")));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    dialogs->directories.enqueue(locked + QStringLiteral("/bare"));
    w->MenuItemOpenClick();
    // Write permission is given back before any comparison, so the home can be removed even when
    // the test fails.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(w->PcList->count(), 0);
    // The message is German, the default language, and is shown as an error.
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("Keine Disk-Images vorhanden")});
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    QVERIFY(!w->MenuItemDiskEdit->isEnabled());
    QVERIFY(!w->MenuItemFileCopy->isEnabled());
}

void MainWindowTest::loadingImages_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("atariFile");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("sectorLength");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("enabled"); // c copy, h hex, t text, s segments, d disassembler,
                                          // b basic, z character sets, p picture, e editor,
                                          // v directory listing

    QTest::newRow("DOS 2 image") << "dos.atr" << 9 << "DOS     .SYS   32  $0004"
                                 << "DOS.SYS"
                                 << "Binärfile"
                                 << "128"
                                 << ""
                                 << "chsdev";
    // FONT.FNT types as a character set, which enables both character-set actions, copy, hex dump
    // and listing, and the 256-byte sector length is shown.
    QTest::newRow("double-density XFD") << "double.xfd" << 1 << "FONT    .FNT    5  $0004"
                                        << "FONT.FNT"
                                        << "Zeichensatz"
                                        << "256"
                                        << ""
                                        << "czev";
    // ZZZ.DAT types as data, so only copy, hex dump, the sector editor and the listing are
    // enabled.
    QTest::newRow("MyDOS image") << "mydos.atr" << 4 << "ZZZ     .DAT    1  $0004"
                                 << "ZZZ.DAT"
                                 << "Datenfile"
                                 << "128"
                                 << ""
                                 << "chev";
    // The image is refused but stays open for the sector editor, which is the only action enabled.
    // Its sector length still shows as 128.
    QTest::newRow("SpartaDOS") << "sparta.atr" << 0 << ""
                               << ""
                               << ""
                               << "128"
                               << "Sparta-Dos und nicht Dos2-kompatible Formate\r\nwerden nicht "
                                  "unterstützt"
                               << "e";
    // An empty DOS 2 disk still allows the directory listing besides the editor.
    QTest::newRow("no files") << "nofiles.atr" << 0 << ""
                              << ""
                              << ""
                              << "128"
                              << "Keine Files zur Auswahl"
                              << "ev";
    QTest::newRow("boot disk") << "boot.atr" << 0 << ""
                               << ""
                               << ""
                               << "128"
                               << "Kein DOS-2-Dateisystem auf dieser Diskette"
                               << "e";
    QTest::newRow("Atari DOS 3") << "dos3.atr" << 0 << ""
                                 << ""
                                 << ""
                                 << "128"
                                 << "Kein DOS-2-Dateisystem auf dieser Diskette"
                                 << "e";
    // The last two refusals leave every action off. An empty sectorLength here means the label is
    // not checked; refusedImageShowsTheSectorLength covers it.
    QTest::newRow("ATR without header") << "noheader.atr" << 0 << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "unbekanntes Format"
                                        << "";
    QTest::newRow("XFD of a wrong size") << "short.xfd" << 0 << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "Image-File beschaedigt"
                                         << "";
    // README.TXT types as text, which adds the text view to copy, hex dump, editor and listing.
    QTest::newRow("ATX image") << "protected.atx" << 1 << "README  .TXT    1  $0004"
                               << "README.TXT"
                               << "Textfile"
                               << "128"
                               << ""
                               << "chtev";
    // The message joins the damage notice and the ATX loader's own reason with "\r\n".
    QTest::newRow("ATX cut in a track")
        << "cut.atx" << 0 << ""
        << ""
        << ""
        << ""
        << "Image-File beschaedigt\r\nATX-Datei: Datensatz reicht über das Dateiende (byte 48)"
        << "";
}

void MainWindowTest::loadingImages() {
    QFETCH(QString, image);
    QFETCH(int, entries);
    QFETCH(QString, firstLine);
    QFETCH(QString, atariFile);
    QFETCH(QString, fileType);
    QFETCH(QString, sectorLength);
    QFETCH(QString, message);
    QFETCH(QString, enabled);
    QVERIFY(openImages());
    QVERIFY(selectImage(image.toLatin1().constData()));
    // An empty message column means no dialog at all may have been shown.
    QCOMPARE(dialogs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(w->AtariList->count(), entries);
    if (entries > 0) {
        QCOMPARE(w->AtariList->item(0)->text(), firstLine);
        QCOMPARE(w->AtariList->selectedRow(), 0);
    }
    QCOMPARE(w->LabelPcFile->text(), image);
    QCOMPARE(w->LabelAtariFile->text(), atariFile);
    QCOMPARE(w->LabelFileTyp->text(), fileType);
    // Skipped for refused images, where the label is covered by refusedImageShowsTheSectorLength.
    if (!sectorLength.isEmpty()) QCOMPARE(w->LabelSekLn->text(), sectorLength);
    // After a load by click the focus stays in the PC list.
    QVERIFY(w->PcList->hasFocus());
    // Both character-set actions share the letter 'z'. Each action must be enabled exactly when
    // its letter appears in the enabled column.
    const QList<QPair<QChar, QAction*>> actions{
        {'c', w->MenuItemFileCopy},    {'h', w->MenuItemHexDump},          {'t', w->MenuItemText},
        {'s', w->MenuItemSegmente},    {'d', w->MenuItemDisassembler},     {'b', w->MenuItemBasic},
        {'z', w->MenuItemZeichensatz}, {'z', w->MenuItemZeichensatzColor}, {'p', w->MenuItemBild},
        {'e', w->MenuItemDiskEdit},    {'v', w->MenuItemVerzeichnis}};
    for (const auto& [letter, action] : actions)
        QVERIFY2(action->isEnabled() == enabled.contains(letter), qPrintable(action->text()));
}

void MainWindowTest::clickingImagesWithTheMouse() {
    QVERIFY(openImages());
    const int row = rowOf("dos.atr");
    QVERIFY(row >= 0);
    // Clicks the middle of the item's rectangle inside the viewport, where the list receives mouse
    // events.
    const QRect line = w->PcList->visualItemRect(w->PcList->item(row));
    QTest::mouseClick(w->PcList->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(w->AtariList->count(), 9);
    QCOMPARE(w->LabelPcFile->text(), QStringLiteral("dos.atr"));
    // The Down key in the Atari list moves to row 1 and updates the labels and actions without a
    // click.
    QTest::keyClick(w->AtariList, Qt::Key_Down);
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("README  .TXT"));
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Textfile"));
    QVERIFY(w->MenuItemText->isEnabled());
    QVERIFY(!w->MenuItemSegmente->isEnabled());
}

void MainWindowTest::statusLineCountsTheOddSectorsOfAnAtx() {
    QVERIFY(openImages());
    // The status bar is hidden until an image with something to report is loaded.
    QVERIFY(!w->statusBar()->isVisible());
    QVERIFY(selectImage("protected.atx"));
    QVERIFY(w->statusBar()->isVisible());
    QCOMPARE(w->LabelImageStatus->text(),
             QStringLiteral("ATX: 2 fehlend, 3 doppelt, 1 CRC-Fehler, 1 gelöscht, 1 schwach"));
    // Switches the session to English and reapplies the texts. The ATX counts are rendered again
    // in the new language.
    s->SPX = 2;
    w->SPRACHEEINSTELLEN();
    QCOMPARE(w->LabelImageStatus->text(),
             QStringLiteral("ATX: 2 missing, 3 duplicate, 1 CRC error, 1 deleted, 1 weak"));
    // Loading a plain ATR hides the bar and empties its text, and a later language switch keeps it
    // empty.
    QVERIFY(selectImage("dos.atr"));
    QVERIFY(!w->statusBar()->isVisible());
    QCOMPARE(w->LabelImageStatus->text(), QString());
    w->SPRACHEEINSTELLEN();
    QCOMPARE(w->LabelImageStatus->text(), QString());
}

void MainWindowTest::pcSubDirectoriesInAndOut() {
    // A subfolder holding one blank image, to walk into and back out of.
    QVERIFY(QDir(imagesPath()).mkpath(QStringLiteral("more")));
    diskwriter::writeFile((imagesPath() + QStringLiteral("/more/inner.atr")).toStdString(),
                          diskwriter::Disk::singleDensity().atr());
    const QString workingDirectory = QDir::currentPath();
    QVERIFY(openImages());
    w->PcList->setCurrentRow(rowOf("[..]"));
    // LADEIMAGE on a directory line neither loads anything nor shows a message.
    w->LADEIMAGE();
    QCOMPARE(w->LabelPcFile->text(), QString()); // a directory line: not loaded, no message
    QVERIFY(dialogs->shown.isEmpty());
    w->PcList->setCurrentRow(rowOf("[more]"));
    // Clicking a folder line leaves the Atari side empty and the editor off; only Return enters
    // the folder.
    w->PcListClick();
    QCOMPARE(w->AtariList->count(), 0);
    QVERIFY(!w->MenuItemDiskEdit->isEnabled());
    QTest::keyClick(w->PcList, Qt::Key_Return);
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath() + QStringLiteral("/more"));
    // The new listing holds "[..]" and the one image, with the size padded as in the parent.
    QCOMPARE(lines(w->PcList),
             QStringList({QStringLiteral("[..]"), QStringLiteral("inner.atr            92176")}));
    QCOMPARE(w->PcList->selectedRow(), 0);
    // The folder is checked without changing the process's current directory.
    QCOMPARE(QDir::currentPath(), workingDirectory); // checked, not entered
    w->PcList->setCurrentRow(rowOf("[..]"));
    // A double click on "[..]" goes back, and the work directory is stored with a slash again.
    w->PcListDblClick();
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath());
    QCOMPARE(QString::fromStdString(s->WORK_DIR), imagesPath() + QLatin1Char('/'));
}

void MainWindowTest::atariSubDirectoriesInAndOut() {
    QVERIFY(openImages());
    QVERIFY(selectImage("mydos.atr"));
    // GAMES is listed with ">" after its name and 8 sectors, with its "$" value from firsts.
    QCOMPARE(
        lines(w->AtariList).mid(0, 2),
        QStringList({atariLine("ZZZ     .DAT", 1, 4), atariLine("GAMES      >", 8, firsts.games)}));
    QCOMPARE(w->AtariList->count(), 4);
    w->AtariList->setFocus();
    w->AtariList->setCurrentRow(1);
    // A directory entry is typed "Verzeichnis" and cannot be copied.
    w->AtariListClick();
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Verzeichnis"));
    QVERIFY(!w->MenuItemFileCopy->isEnabled());
    // Return enters the directory: STX goes from 0 to 1, row 0 is selected, and the label shows
    // the path with ">" separators.
    QTest::keyClick(w->AtariList, Qt::Key_Return);
    QCOMPARE(s->STX, 1);
    QCOMPARE(w->AtariList->count(), 2);
    QCOMPARE(w->AtariList->item(0)->text(), atariLine("PACMAN  .COM", 4, firsts.pacman));
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("GAMES>PACMAN.COM"));
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Binärfile"));
    QVERIFY(w->MenuItemUpDir->isEnabled());
    QVERIFY(w->MenuItemMainDir->isEnabled());

    w->AtariList->setCurrentRow(1);
    // ARCADE is row 1 inside GAMES. Entering it brings STX to 2.
    w->AtariListDblClick();
    QCOMPARE(s->STX, 2);
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("GAMES>ARCADE>DIGDUG.COM"));

    // Escape goes up one level and selects the directory just left: ARCADE at row 1, shown as
    // "GAMES>ARCADE>".
    QTest::keyClick(w->AtariList, Qt::Key_Escape);
    QCOMPARE(s->STX, 1);
    QCOMPARE(w->AtariList->selectedRow(), 1);
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("GAMES>ARCADE>"));
    QVERIFY(w->MenuItemUpDir->isEnabled());

    w->AtariList->setCurrentRow(1);
    w->AtariListDblClick();
    // Back to the root from depth 2 in one step; GAMES at row 1 is selected and both up actions
    // are disabled.
    w->MenuItemMainDirClick();
    QCOMPARE(s->STX, 0);
    QCOMPARE(w->AtariList->selectedRow(), 1);
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("GAMES>"));
    QVERIFY(!w->MenuItemUpDir->isEnabled());
    QVERIFY(!w->MenuItemMainDir->isEnabled());

    QTest::keyClick(w->AtariList, Qt::Key_Return);
    QCOMPARE(s->STX, 1);
    // Backspace goes up like Escape does. At the root going up changes nothing, and Escape moves
    // the focus to the PC list.
    QTest::keyClick(w->AtariList, Qt::Key_Backspace);
    QCOMPARE(s->STX, 0);
    QCOMPARE(w->AtariList->count(), 4);
    w->MenuItemUpDirClick(); // at the root nothing happens
    QCOMPARE(s->STX, 0);
    QTest::keyClick(w->AtariList, Qt::Key_Escape);
    QVERIFY(w->PcList->hasFocus());
    QVERIFY(dialogs->shown.isEmpty());
}

void MainWindowTest::emptyAtariSubDirectoryKeepsTheLevel() {
    QVERIFY(openImages());
    QVERIFY(selectImage("mydos.atr"));
    const QStringList root = lines(w->AtariList);
    // Row 2 is the empty NOTHING directory.
    w->AtariList->setCurrentRow(2);
    w->LADESUBDIR();
    // Entering it shows one information message and does not change the level.
    QCOMPARE(dialogs->texts(), QStringList{msg(2)});
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Information);
    QCOMPARE(s->STX, 0);
    QCOMPARE(lines(w->AtariList), root);
    // The session's own arrays are left as at the root too, not only the widget: SRT_MAX is still
    // 3 and slot 1 is still GAMES.
    QCOMPARE(s->SRT_MAX, 3);
    QCOMPARE(QString::fromStdString(s->ALISTE[1].NAME), QStringLiteral("GAMES      >"));
    QVERIFY(w->PcList->hasFocus());
    QVERIFY(!w->MenuItemUpDir->isEnabled());
}

void MainWindowTest::sortingByTabAndKey() {
    QVERIFY(openImages());
    QVERIFY(selectImage("mydos.atr"));
    // N picks the name tab, 1. Directories have no extension, so "AAA.TXT" leads and the selection
    // goes back to row 0.
    QTest::keyClick(w->AtariList, Qt::Key_N);
    QCOMPARE(w->SortTabSet->currentIndex(), 1);
    QStringList names;
    for (const QString& line : lines(w->AtariList))
        names << line.left(12);
    QCOMPARE(names, QStringList({"AAA     .TXT", "GAMES      >", "NOTHING    >", "ZZZ     .DAT"}));
    QCOMPARE(w->AtariList->selectedRow(), 0);
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("AAA.TXT"));
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Textfile"));

    // Shift+E picks the extension tab, 2. The blank extensions of GAMES and NOTHING come first and
    // TXT after DAT, so AAA.TXT ends up last.
    QTest::keyClick(w->AtariList, Qt::Key_E, Qt::ShiftModifier);
    QCOMPARE(w->SortTabSet->currentIndex(), 2);
    QCOMPARE(w->AtariList->item(w->AtariList->count() - 1)->text().left(12),
             QStringLiteral("AAA     .TXT"));
    QCOMPARE(w->AtariList->selectedRow(), 0);

    // Setting the tab back to 0 restores the disk order and leaves the focus in the Atari list.
    w->SortTabSet->setCurrentIndex(0);
    QCOMPARE(w->AtariList->item(0)->text().left(12), QStringLiteral("ZZZ     .DAT"));
    QVERIFY(w->AtariList->hasFocus());
    // After N and then U the tab is 0 again and the disk order is back.
    QTest::keyClick(w->AtariList, Qt::Key_N);
    QTest::keyClick(w->AtariList, Qt::Key_U);
    QCOMPARE(w->SortTabSet->currentIndex(), 0);
    QCOMPARE(w->AtariList->item(0)->text().left(12), QStringLiteral("ZZZ     .DAT"));
}

void MainWindowTest::atariListClickShowsTheEntry() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    // Rows of dos.atr and the type each must show: the raw slot-3 entry, TITLE.PIC and GAME.BAS.
    const QList<QPair<int, QString>> rows{
        {3, "Kommentar"}, {4, "Bildfile"}, {6, "Atari-Basic-File"}};
    for (const auto& [row, type] : rows) {
        w->AtariList->setCurrentRow(row);
        w->AtariListClick();
        QCOMPARE(w->LabelFileTyp->text(), type);
    }
    // The last row clicked, GAME.BAS, enables the BASIC view and not the text view.
    QCOMPARE(w->LabelAtariFile->text(), QStringLiteral("GAME    .BAS"));
    QVERIFY(w->MenuItemBasic->isEnabled());
    QVERIFY(!w->MenuItemText->isEnabled());
}

void MainWindowTest::eolCodeField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("eol");
    QTest::addColumn<QString>("shown");
    // Letters are not taken, so the session keeps 155 and the field shows it again.
    QTest::newRow("letters") << "abc" << 155 << "155";
    // Only the low byte is kept: 300 − 256 = 44, while the field keeps showing 300.
    QTest::newRow("above 255") << "300" << 44 << "300";
    QTest::newRow("carriage return") << "13" << 13 << "13";
    // A minus sign is refused like letters, and an empty field returns to 155.
    QTest::newRow("sign") << "-1" << 155 << "155";
    QTest::newRow("empty") << "" << 155 << "155";
}

void MainWindowTest::eolCodeField() {
    QFETCH(QString, typed);
    QFETCH(int, eol);
    QFETCH(QString, shown);
    QVERIFY(openImages());
    QVERIFY(selectImage("mydos.atr"));
    // Entering GAMES makes going up possible, so a Backspace that leaked from the field would
    // change STX.
    w->AtariList->setCurrentRow(1);
    w->LADESUBDIR();
    QCOMPARE(s->STX, 1);
    w->Edit1->setFocus();
    QVERIFY(w->Edit1->hasFocus());
    // While the field has the focus its heading, StaticText8, is bold.
    QCOMPARE(w->StaticText8->font().bold(), true);
    // Typed as the user would: Backspace edits the field, it does not go up a directory
    // although going up is enabled.
    QTest::keyClick(w->Edit1, Qt::Key_End);
    // Three Backspaces remove the three digits of "155".
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(w->Edit1, Qt::Key_Backspace);
    QCOMPARE(w->Edit1->text(), QString());
    QTest::keyClicks(w->Edit1, typed);
    QCOMPARE(w->Edit1->text(), typed);
    QCOMPARE(s->STX, 1);
    // The typed value is taken when the field loses the focus.
    w->PcList->setFocus();
    QCOMPARE(s->EOLC, eol);
    QCOMPARE(w->Edit1->text(), shown);
    QCOMPARE(w->StaticText8->font().bold(), false);
}

void MainWindowTest::copyingAFileToThePc() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    const QString target = home->path() + QStringLiteral("/copied.sys");
    // The queued path is the answer of the save dialog.
    dialogs->saveFiles.enqueue(target);
    w->MenuItemFileCopyClick();
    // The dialog proposes the entry's name without padding and starts in the home directory with a
    // slash.
    QCOMPARE(dialogs->lastSaveProposal, QStringLiteral("DOS.SYS"));
    QCOMPARE(dialogs->lastSaveDirectory, home->path() + QLatin1Char('/'));
    QFile copied(target);
    QVERIFY(copied.open(QIODevice::ReadOnly));
    const diskwriter::Bytes expected = bytes(4000);
    QCOMPARE(copied.readAll(), QByteArray(reinterpret_cast<const char*>(expected.data()), 4000));
    // After the copy the focus is back in the Atari list.
    QVERIFY(w->AtariList->hasFocus());

    // Row 7 is ALMOST.DAT, the largest size that can still be copied.
    w->AtariList->setCurrentRow(7);
    const QString almost = home->path() + QStringLiteral("/almost.dat");
    dialogs->saveFiles.enqueue(almost);
    w->MenuItemFileCopyClick();
    QCOMPARE(QFileInfo(almost).size(), 32767);

    // Nothing is queued any more, so the save dialog counts as cancelled.
    w->MenuItemFileCopyClick(); // cancelled: nothing written, no message
    QVERIFY(dialogs->shown.isEmpty());
}

void MainWindowTest::copyingRefusesAFullBuffer() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    // Row 8 is BIG.DAT, one byte over the limit.
    w->AtariList->setCurrentRow(8);
    QCOMPARE(w->AtariList->item(8)->text().left(12), QStringLiteral("BIG     .DAT"));
    dialogs->saveFiles.enqueue(home->path() + QStringLiteral("/big.dat"));
    w->MenuItemFileCopyClick();
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("File zu lang zum kopieren")});
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    // The size is refused before the save dialog is asked, so the queued path is never used and no
    // file appears.
    QVERIFY(dialogs->lastSaveProposal.isEmpty());
    QVERIFY(!QFile::exists(home->path() + QStringLiteral("/big.dat")));
}

void MainWindowTest::actionsWithoutAnEntryDoNothing() {
    QVERIFY(openImages());
    QVERIFY(selectImage("nofiles.atr"));
    // Clears the "no files" message of the load, so only later messages count.
    dialogs->clear();
    QVERIFY(!w->MenuItemFileCopy->isEnabled());
    dialogs->saveFiles.enqueue(home->path() + QStringLiteral("/x"));
    // A disabled QAction ignores trigger. The direct handler calls below show that each handler
    // also does nothing without an entry.
    w->MenuItemFileCopy->trigger();
    w->MenuItemTextClick();
    w->MenuItemHexDumpClick();
    w->MenuItemBildClick();
    w->MenuItemZeichensatzClick();
    w->AtariListClick();
    w->LADESUBDIR();
    QVERIFY(dialogs->lastSaveProposal.isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(opened.isEmpty());
}

void MainWindowTest::viewsOpenTheTextWindowThroughTheSeam() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    // Row 1 is README.TXT.
    w->AtariList->setCurrentRow(1);
    w->AtariListClick();
    int seenTyp = -1;
    // Captures TYP at the moment the child is requested, to show the handler sets it before
    // opening.
    w->setChildOpener([&](ChildWindow window) {
        opened << window;
        seenTyp = s->TYP;
    });
    w->MenuItemHexDump->trigger();
    QCOMPARE(opened, QList<ChildWindow>{ChildWindow::Text});
    // The hex dump is TYP 1 in the text window. I_AKT holds the row, and SEK_NR the entry's SECT
    // from the session's list.
    QCOMPARE(seenTyp, 1);
    QCOMPARE(s->I_AKT, 1);
    QCOMPARE(s->SEK_NR, s->ALISTE[1].SECT);
    QVERIFY(w->AtariList->hasFocus());

    // The directory listing uses the text window too, with TYP 5.
    w->MenuItemVerzeichnis->trigger();
    QCOMPARE(seenTyp, 5);
    w->MenuItemInfo->trigger();
    w->MenuItemVoreinstellung->trigger();
    w->MenuItemPalette->trigger();
    w->MenuItemDiskEdit->trigger();
    // Each later trigger adds its own child kind in order. The second Text entry comes from the
    // directory listing.
    QCOMPARE(opened, QList<ChildWindow>({ChildWindow::Text, ChildWindow::Text, ChildWindow::About,
                                         ChildWindow::Settings, ChildWindow::Colours,
                                         ChildWindow::SectorEditor}));
    // Opening the sector editor leaves MODE at 1.
    QCOMPARE(s->MODE, 1);
}

// Ctrl and a letter reach the actions while a list has the focus, also where the list or
// the platform has a meaning of its own for the key (Ctrl+C copies in a list view).
void MainWindowTest::shortcutsFromTheFocusedList_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("key");
    QTest::addColumn<ChildWindow>("child");
    QTest::addColumn<int>("typ");
    // TYP values 0 to 5 select the text window's views, and 0 and 1 the picture window's. -1 means
    // TYP is not checked.
    QTest::newRow("Ctrl+T text") << "README.TXT" << int(Qt::Key_T) << ChildWindow::Text << 0;
    QTest::newRow("Ctrl+H hex dump") << "README.TXT" << int(Qt::Key_H) << ChildWindow::Text << 1;
    QTest::newRow("Ctrl+G segments") << "DOS.SYS" << int(Qt::Key_G) << ChildWindow::Text << 2;
    QTest::newRow("Ctrl+D disassembler") << "DOS.SYS" << int(Qt::Key_D) << ChildWindow::Text << 3;
    QTest::newRow("Ctrl+L BASIC") << "GAME.BAS" << int(Qt::Key_L) << ChildWindow::Text << 4;
    QTest::newRow("Ctrl+I directory") << "DOS.SYS" << int(Qt::Key_I) << ChildWindow::Text << 5;
    QTest::newRow("Ctrl+Z character set")
        << "FONT.FNT" << int(Qt::Key_Z) << ChildWindow::Picture << 0;
    QTest::newRow("Ctrl+C colour character set")
        << "FONT.FNT" << int(Qt::Key_C) << ChildWindow::Picture << 1;
    QTest::newRow("Ctrl+E sector editor")
        << "DOS.SYS" << int(Qt::Key_E) << ChildWindow::SectorEditor << -1;
}

void MainWindowTest::shortcutsFromTheFocusedList() {
    QFETCH(QString, file);
    QFETCH(int, key);
    QFETCH(ChildWindow, child);
    QFETCH(int, typ);
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    int row = -1;
    // Spaces are removed before matching, so "DOS     .SYS   32  $0004" becomes "DOS.SYS32$0004"
    // and starts with "DOS.SYS". The last matching row wins.
    for (int r = 0; r < w->AtariList->count(); ++r)
        if (w->AtariList->item(r)->text().remove(QLatin1Char(' ')).startsWith(file)) row = r;
    QVERIFY(row >= 0);
    w->AtariList->setFocus();
    w->AtariList->setCurrentRow(row);
    w->AtariListClick();
    // Reset to -1 so the comparison below shows that the shortcut itself set TYP.
    s->TYP = -1;
    QTest::keyClick(w->AtariList, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(opened, QList<ChildWindow>{child});
    if (typ >= 0) QCOMPARE(s->TYP, typ);
}

void MainWindowTest::unreadableDirectoryShowsTheErrorAndTheWindowGoesOn() {
    QVERIFY(openImages());
    QVERIFY(selectImage("broken.atr"));
    // broken.atr lists its single raw entry.
    QCOMPARE(w->AtariList->count(), 1);
    w->AtariList->setFocus();
    // Return tries to open the entry as a directory, which fails with one error dialog.
    QTest::keyClick(w->AtariList, Qt::Key_Return);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    QCOMPARE(dialogs->shown[0].text, QString::fromStdString(IO_FEHLER(io::NotReadable)));
    // The level, the listing and the up action are as before the failure.
    QCOMPARE(s->STX, 0);
    QCOMPARE(w->AtariList->count(), 1);
    QVERIFY(!w->MenuItemUpDir->isEnabled());

    // The window still loads another image normally.
    QVERIFY(selectImage("dos.atr"));
    QCOMPARE(w->AtariList->count(), 9);
}

void MainWindowTest::focusMarksTheHeadings() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    // Focus in the Atari list sets AAKTIV, clears PAKTIV and marks the Atari heading, StaticText3,
    // bold and blue.
    w->AtariList->setFocus();
    QVERIFY(s->AAKTIV);
    QVERIFY(!s->PAKTIV);
    QVERIFY(w->StaticText3->font().bold());
    QCOMPARE(w->StaticText3->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(!w->StaticText2->font().bold());
    w->PcList->setFocus();
    QVERIFY(s->PAKTIV);
    QVERIFY(!s->AAKTIV);
    QVERIFY(w->StaticText2->font().bold());
    QVERIFY(!w->StaticText3->font().bold());
    QCOMPARE(w->StaticText3->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The tabs colour their text blue and leave the flags as they were.
    w->SortTabSet->setFocus();
    QCOMPARE(w->SortTabSet->tabTextColor(1), QColor(Qt::blue));
    QVERIFY(s->PAKTIV); // the tabs leave the flags alone
    // The EOL field clears both flags, and the tab text goes back to black.
    w->Edit1->setFocus();
    QCOMPARE(w->SortTabSet->tabTextColor(1), QColor(Qt::black));
    QVERIFY(!s->PAKTIV);
    QVERIFY(!s->AAKTIV);
}

// The directory dialog takes the activation from the main window; when the focus comes back
// to the PC list the Atari list was never told that it lost the focus.
void MainWindowTest::onlyTheFocusedHeadingIsMarked() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    w->AtariList->setFocus();
    QVERIFY(w->StaticText3->font().bold());
    // A plain top-level widget stands in for the dialog and takes the activation away from the
    // main window.
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus set while the main window is inactive is applied when the window is activated again.
    w->PcList->setFocus();
    dialog.close();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->PcList->hasFocus());
    // Only the PC heading is marked, although the Atari list never saw a focus-out of its own.
    QVERIFY(w->StaticText2->font().bold());
    QVERIFY(!w->StaticText3->font().bold());
    QCOMPARE(w->StaticText3->palette().color(QPalette::WindowText), QColor(Qt::black));
    w->Edit1->setFocus();
    QVERIFY(w->StaticText8->font().bold());
    QVERIFY(!w->StaticText2->font().bold());
    QVERIFY(!w->StaticText3->font().bold());
}

void MainWindowTest::startWithADirectoryLoadsNothing() {
    // A subfolder in the images folder, so the listing has directory lines before the images.
    QVERIFY(QDir(imagesPath()).mkpath(QStringLiteral("subfolder")));
    w = std::make_unique<THauptForm>(*s, *dialogs);
    w->setChildOpener([this](ChildWindow window) { opened << window; });
    w->setStartDirectory(imagesPath());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->activated());
    // Row 0 is a directory line, so selecting it at start loads nothing.
    QVERIFY(s->PLISTE[0].NAME.front() == '[');
    QCOMPARE(w->PcList->selectedRow(), 0);
    QCOMPARE(w->LabelPcFile->text(), QString());
    QCOMPARE(w->AtariList->count(), 0);
    for (QAction* action : {w->MenuItemDiskEdit, w->MenuItemVerzeichnis, w->MenuItemFileCopy,
                            w->MenuItemHexDump, w->MenuItemUpDir})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(opened.isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

// A directory line selected after an image was loaded: the image's listing goes, and the
// directory listing of the disk loaded before is not offered any more.
void MainWindowTest::directoryLineUnloadsTheImage() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    QVERIFY(w->MenuItemVerzeichnis->isEnabled());
    w->PcList->setFocus();
    // Home moves to "[..]" and its selection unloads the image.
    QTest::keyClick(w->PcList, Qt::Key_Home);
    QCOMPARE(w->PcList->selectedRow(), rowOf("[..]"));
    QCOMPARE(w->AtariList->count(), 0);
    for (QLabel* label : {w->LabelPcFile, w->LabelSekLn, w->LabelAtariFile, w->LabelFileTyp})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->text()));
    for (QAction* action : {w->MenuItemDiskEdit, w->MenuItemVerzeichnis, w->MenuItemFileCopy,
                            w->MenuItemHexDump, w->MenuItemSegmente, w->MenuItemDisassembler})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(opened.isEmpty());

    // Choosing the folder again (its first line is "[..]") loads nothing either.
    QVERIFY(selectImage("dos.atr"));
    dialogs->directories.enqueue(imagesPath());
    w->MenuItemOpenClick();
    QCOMPARE(w->AtariList->count(), 0);
    QVERIFY(!w->MenuItemVerzeichnis->isEnabled());
    QVERIFY(dialogs->shown.isEmpty());
}

void MainWindowTest::failedLoadEmptiesTheAtariLabels_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("editable"); // the image is in the work file all the same

    QTest::newRow("SpartaDOS") << "sparta.atr" << true;
    QTest::newRow("no files") << "nofiles.atr" << true;
    QTest::newRow("boot disk") << "boot.atr" << true;
    QTest::newRow("Atari DOS 3") << "dos3.atr" << true;
    // Unknown and damaged images are not opened at all, so the editor stays off.
    QTest::newRow("unknown format") << "noheader.atr" << false;
    QTest::newRow("damaged") << "short.xfd" << false;
}

void MainWindowTest::failedLoadEmptiesTheAtariLabels() {
    QFETCH(QString, image);
    QFETCH(bool, editable);
    QVERIFY(openImages());
    QVERIFY(selectImage("mydos.atr"));
    // Row 3 of mydos.atr's root, so the labels and hex dump are set before the failing load.
    w->AtariList->setCurrentRow(3); // AAA.TXT
    w->AtariListClick();
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Textfile"));
    QVERIFY(!w->LabelAtariFile->text().isEmpty());
    QVERIFY(w->MenuItemHexDump->isEnabled());
    QVERIFY(selectImage(image.toLatin1().constData()));
    // One message for the refusal. The entry labels and all entry actions are cleared.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(w->AtariList->count(), 0);
    QCOMPARE(w->LabelAtariFile->text(), QString());
    QCOMPARE(w->LabelFileTyp->text(), QString());
    for (QAction* action :
         {w->MenuItemFileCopy, w->MenuItemText, w->MenuItemHexDump, w->MenuItemSegmente,
          w->MenuItemDisassembler, w->MenuItemBasic, w->MenuItemZeichensatz, w->MenuItemBild,
          w->MenuItemUpDir, w->MenuItemMainDir})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    // The editor follows the editable column. It stays on for images that were opened but not
    // listed.
    QCOMPARE(w->MenuItemDiskEdit->isEnabled(), editable);
    // The hex dump shortcut does nothing after a failed load.
    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(opened.isEmpty());
}

// Qt's standard buttons and dialogs speak the chosen language, switched with it.
void MainWindowTest::qtTextsFollowTheLanguage() {
    // Lambdas are called at each check, so each call sees the translator installed at that moment.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QVERIFY(start());
    QCOMPARE(yes(), QStringLiteral("&Ja"));
    QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    // The opener plays the settings dialog: it only changes SPRACHE, and the window applies the
    // language after the child returns.
    w->setChildOpener([this](ChildWindow) { s->SPRACHE = "en"; });
    w->MenuItemVoreinstellung->trigger();
    QCOMPARE(yes(), QStringLiteral("&Yes"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    w->setChildOpener([this](ChildWindow) { s->SPRACHE = "de"; });
    w->MenuItemVoreinstellung->trigger();
    QCOMPARE(yes(), QStringLiteral("&Ja"));
    // Destroying the window removes its translation, so the untranslated Qt text comes back.
    w.reset();
    QCOMPARE(yes(), QStringLiteral("&Yes"));
}

void MainWindowTest::toolBarToggle() {
    QVERIFY(start());
    // The toolbar's height before it is hidden.
    const int height = w->height();
    const int bar = w->IconLeiste->height();
    w->MenuItemSymbolleiste->trigger();
    QVERIFY(!w->MenuItemSymbolleiste->isChecked());
    QVERIFY(!w->IconLeiste->isVisible());
    // Hiding the toolbar shrinks the window by exactly the bar's height, and showing it restores
    // the old height.
    QCOMPARE(w->height(), height - bar);
    w->MenuItemSymbolleiste->trigger();
    QVERIFY(w->MenuItemSymbolleiste->isChecked());
    QVERIFY(w->IconLeiste->isVisible());
    QCOMPARE(w->height(), height);
}

void MainWindowTest::quitAnsweredNoAndYes() {
    QVERIFY(openImages());
    const QStringList before = configLines();
    // The answer "no" keeps the window open and leaves the configuration file untouched.
    dialogs->answers.enqueue(false);
    w->MenuItemBeenden->trigger();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Question);
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Programm wirklich beenden?"));
    QVERIFY(w->isVisible());
    QCOMPARE(configLines(), before);

    dialogs->answers.enqueue(true);
    w->MenuItemBeendenClick();
    QVERIFY(!w->isVisible());
    QCOMPARE(configLines().value(6), imagesPath() + QLatin1Char('/'));
    QCOMPARE(configLines().value(7), QStringLiteral("de"));
}

void MainWindowTest::closingLeavesNoWorkFileAndKeepsTheConfiguration() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    const QStringList before = configLines();
    w->close();
    QVERIFY(!QFile::exists(home->path() + QStringLiteral("/atari.tmp")));
    QCOMPARE(configLines(), before);
    QCOMPARE(configLines().value(6), QString());
}

void MainWindowTest::settingsSwitchTheLanguageAtOnce() {
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    // Checks the child kind inside the opener and sets English as the settings dialog would.
    w->setChildOpener([this](ChildWindow window) {
        QCOMPARE(window, ChildWindow::Settings);
        s->SPRACHE = "en";
    });
    w->MenuItemVoreinstellung->trigger();
    QCOMPARE(w->MenuItemDatei->title(), QStringLiteral("File"));
    QCOMPARE(w->MenuItemOpen->text(), QStringLiteral("Open directory"));
    QCOMPARE(w->StaticText3->text(), QStringLiteral("Atari files"));
    QCOMPARE(w->SortTabSet->tabText(2), QStringLiteral("extension"));
    // The type of the selected DOS.SYS is shown in English without clicking it again.
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Binary file"));
    // Focus returns to the list that had it before the settings opened.
    QVERIFY(w->PcList->hasFocus()); // the list that had the focus gets it back
    dialogs->answers.enqueue(true);
    w->MenuItemBeendenClick();
    // Quitting stores the new language code.
    QCOMPARE(configLines().value(7), QStringLiteral("en"));
}

// The highlighted entry's type label and actions follow what the settings dialog changed,
// without a click on the line.
void MainWindowTest::typeLabelFollowsTheSettings_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("binaryExtensions");
    QTest::addColumn<QString>("textExtensions");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<bool>("disassembler");
    QTest::addColumn<bool>("text");
    QTest::newRow("English") << "en"
                             << "BIN,COM,EXE,OBJ,OVL,SYS"
                             << "DOC,TXT"
                             << "Binary file" << true << false;
    // SYS moved to the text extensions types DOS.SYS as text: text on, disassembler off.
    QTest::newRow("SYS as text") << "de"
                                 << "BIN,COM"
                                 << "DOC,TXT,SYS"
                                 << "Textfile" << false << true;
    // SYS in neither list makes DOS.SYS a data file with neither view.
    QTest::newRow("SYS as data, English") << "en"
                                          << "COM"
                                          << "TXT"
                                          << "Data file" << false << false;
}

void MainWindowTest::typeLabelFollowsTheSettings() {
    QFETCH(QString, language);
    QFETCH(QString, binaryExtensions);
    QFETCH(QString, textExtensions);
    QFETCH(QString, fileType);
    QFETCH(bool, disassembler);
    QFETCH(bool, text);
    QVERIFY(openImages());
    QVERIFY(selectImage("dos.atr"));
    QCOMPARE(w->LabelFileTyp->text(), QStringLiteral("Binärfile"));
    // The lambda captures the fetched values by reference. That holds because the opener runs
    // inside this test.
    w->setChildOpener([&](ChildWindow) {
        s->SPRACHE = language.toStdString();
        s->EXT_BIN = binaryExtensions.toStdString();
        s->EXT_TXT = textExtensions.toStdString();
    });
    w->MenuItemVoreinstellung->trigger();
    QCOMPARE(w->LabelFileTyp->text(), fileType);
    QCOMPARE(w->MenuItemDisassembler->isEnabled(), disassembler);
    QCOMPARE(w->MenuItemText->isEnabled(), text);
    // The selection stays on row 0 after the settings change.
    QCOMPARE(w->AtariList->selectedRow(), 0);
}

// A refused image shows the sector length the check left, whether it was clicked or
// loaded with Enter.
void MainWindowTest::refusedImageShowsTheSectorLength_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("enter");
    QTest::newRow("unknown format, click") << "noheader.atr" << false;
    QTest::newRow("unknown format, Enter") << "noheader.atr" << true;
    QTest::newRow("damaged, click") << "short.xfd" << false;
    QTest::newRow("damaged, Enter") << "short.xfd" << true;
}

void MainWindowTest::refusedImageShowsTheSectorLength() {
    QFETCH(QString, image);
    QFETCH(bool, enter);
    QVERIFY(openImages());
    // Loads double.xfd first, so the label holds 256 and any change to it is visible.
    QVERIFY(selectImage("double.xfd"));
    QCOMPARE(w->LabelSekLn->text(), QStringLiteral("256"));
    w->PcList->setCurrentRow(rowOf(image.toLatin1().constData()));
    if (enter)
        w->PcListKeyPress(13);
    else
        w->PcListClick();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(w->AtariList->count(), 0);
    // The label shows SEK_LN right-aligned in three columns, so 256 gives "256" and 64 would give
    // " 64".
    QVERIFY(s->SEK_LN > 0);
    QCOMPARE(w->LabelSekLn->text(), QStringLiteral("%1").arg(s->SEK_LN, 3));
}

namespace {

// A folder that can be entered but not read: search permission without read permission.
// Root reads any folder, so a test running as root looks at it as the user "nobody" while
// the guard lives; the folders above are opened for that user to pass.
class UnreadableFolder {
  public:
    // Mode 0311 gives search permission to all and write permission to the owner, but read
    // permission to no one, so the folder can be entered but not listed. A non-root run stops
    // here.
    UnreadableFolder(const QString& home, const QString& path) : path_(path) {
        QDir().mkdir(path);
        ::chmod(QFile::encodeName(path).constData(), 0311);
        if (::geteuid() != 0) return;
        // As root, the home and the parent get mode 0755 so that the unprivileged user can pass
        // through to the folder.
        for (const QString& above : {home, QFileInfo(path).path()})
            ::chmod(QFile::encodeName(above).constData(), 0755);
        // asNobody_ records whether the switch worked, so the destructor switches back only in
        // that case.
        asNobody_ = ::seteuid(NOBODY) == 0;
    }
    // Switches back to root first, since as the other user the chmod of a root-owned folder would
    // fail. Mode 0755 then lets cleanup delete the folder.
    ~UnreadableFolder() {
        if (asNobody_) (void)::seteuid(0);
        ::chmod(QFile::encodeName(path_).constData(), 0755);
    }
    // Not copyable, so the user switch and the mode change are undone only once.
    UnreadableFolder(const UnreadableFolder&) = delete;
    UnreadableFolder& operator=(const UnreadableFolder&) = delete;

  private:
    static constexpr uid_t NOBODY = 65534;
    QString path_;
    bool asNobody_ = false;
};

} // namespace

// A folder that can be entered but not read, chosen in the directory dialog or entered from
// the list: "[..]" leads back, and the box names the folder and the system's reason.
void MainWindowTest::unreadableFolderOffersTheWayBack_data() {
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true;
    QTest::newRow("entered") << false;
}

void MainWindowTest::unreadableFolderOffersTheWayBack() {
    QFETCH(bool, chosen);
    QVERIFY(openImages());
    const QString locked = imagesPath() + QStringLiteral("/locked");
    // The guard lives until the end of the test, covering both ways in and the way back.
    const UnreadableFolder folder(home->path(), locked);
    if (chosen) {
        dialogs->directories.enqueue(locked);
        w->MenuItemOpenClick();
    } else {
        dialogs->directories.enqueue(imagesPath());
        w->MenuItemOpenClick();
        dialogs->clear();
        // The folder's line is shown as "[locked]" in the images listing.
        w->PcList->setCurrentRow(rowOf("[locked]"));
        w->PcListDblClick();
    }
    QCOMPARE(w->LabelPcDirectory->text(), locked);
    QCOMPARE(lines(w->PcList), QStringList{QStringLiteral("[..]")});
    // The box joins the folder path and the system's text for the failed read.
    QCOMPARE(dialogs->texts(), QStringList{locked + QStringLiteral(": Permission denied")});
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    QCOMPARE(w->AtariList->count(), 0);

    // Row 0 is the only line, "[..]". A double click on it leads back to the readable images
    // folder.
    w->PcList->setCurrentRow(0);
    w->PcListDblClick();
    QCOMPARE(w->LabelPcDirectory->text(), imagesPath());
    QVERIFY(rowOf("dos.atr") >= 0);
}

// At the window's first size a long image name loses its middle, not its size; the whole
// name is the line's tooltip.
void MainWindowTest::longNamesKeepTheirSizeInSight() {
    const QString name =
        QStringLiteral("a_collection_of_games_from_the_club_disk_number_twelve.atr");
    // A copy of dos.atr under a long name, so its size matches the size shown for dos.atr.
    QFile::copy(imagesPath() + QStringLiteral("/dos.atr"), imagesPath() + QLatin1Char('/') + name);
    QVERIFY(openImages());
    const int row = rowOf(name.toLatin1().constData());
    QVERIFY(row >= 0);
    const QString size = QString::number(QFileInfo(imagesPath() + QLatin1Char('/') + name).size());
    // shownLine returns the text as drawn, elided in the middle with U+2026 so the start and the
    // size stay visible.
    const QString shown = w->PcList->shownLine(row);
    QVERIFY2(shown.endsWith(QLatin1Char(' ') + size), qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(QStringLiteral("a_coll")));
    // The elided line must fit inside the viewport at the window's first size.
    QVERIFY(QFontMetrics(w->PcList->font()).horizontalAdvance(shown) <
            w->PcList->viewport()->width());
    QCOMPARE(w->PcList->item(row)->toolTip(), name);
    // A short line is drawn unchanged.
    QCOMPARE(w->PcList->shownLine(rowOf("dos.atr")), w->PcList->item(rowOf("dos.atr"))->text());
}

// Only the main window is made at start; each child is made, hidden, at its first use and
// is the same window at every later one.
void MainWindowTest::childWindowsMadeAtFirstUse() {
    // Windows owns the main window and makes each child on demand.
    Windows windows(*s, *dialogs);
    windows.HauptForm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.HauptForm()));
    QTRY_VERIFY(windows.HauptForm().activated());
    const ChildWindow children[] = {ChildWindow::Text,         ChildWindow::Picture,
                                    ChildWindow::SectorEditor, ChildWindow::GraphicsMode,
                                    ChildWindow::Settings,     ChildWindow::Colours,
                                    ChildWindow::Find,         ChildWindow::About};
    // Showing and activating the main window makes no child.
    for (ChildWindow child : children)
        QVERIFY(!windows.made(child));
    // Each accessor is called once here. That call makes the child hidden and as a top-level
    // window.
    const std::initializer_list<QWidget*> made{
        &windows.TextForm(), &windows.BildForm(), &windows.EditForm(), &windows.GrModusForm(),
        &windows.CfgForm(),  &windows.FarbForm(), &windows.FindForm(), &windows.InfoForm()};
    for (ChildWindow child : children)
        QVERIFY(windows.made(child));
    for (QWidget* child : made) {
        QVERIFY(!child->isVisible());
        QVERIFY(child->isWindow());
    }
    // A second call returns the same TextForm object.
    QCOMPARE(&windows.TextForm(), *made.begin());
    // The find dialog's parent is the text window, and the about box's parent is the main window.
    QCOMPARE(windows.FindForm().parentWidget(), static_cast<QWidget*>(&windows.TextForm()));
    QCOMPARE(windows.InfoForm().parentWidget(), static_cast<QWidget*>(&windows.HauptForm()));
}

void MainWindowTest::childWindowsOpenAtOnePlace_data() {
    QTest::addColumn<ChildWindow>("child");
    QTest::addColumn<bool>("centred"); // else 50 right of and 20 below the main window's corner
    QTest::newRow("text window") << ChildWindow::Text << false;
    QTest::newRow("picture window") << ChildWindow::Picture << false;
    QTest::newRow("graphics-mode dialog") << ChildWindow::GraphicsMode << true;
    QTest::newRow("settings") << ChildWindow::Settings << true;
    QTest::newRow("colour dialog") << ChildWindow::Colours << true;
}

// The frame of a window is known only once it has been shown: the first opening stands
// where the second does, and where the window belongs.
void MainWindowTest::childWindowsOpenAtOnePlace() {
    QFETCH(ChildWindow, child);
    QFETCH(bool, centred);
    Windows windows(*s, *dialogs);
    THauptForm& main = windows.HauptForm();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(main.activated());
    QWidget* window = nullptr;
    // Any other row in the data is the colour dialog.
    switch (child) {
    case ChildWindow::Text:
        window = &windows.TextForm();
        break;
    case ChildWindow::Picture:
        window = &windows.BildForm();
        break;
    case ChildWindow::GraphicsMode:
        window = &windows.GrModusForm();
        break;
    case ChildWindow::Settings:
        window = &windows.CfgForm();
        break;
    default:
        window = &windows.FarbForm();
        break;
    }
    QList<QRect> frames;
    // Shows, measures and hides twice. Both frames must match, because the frame is only known
    // after the first showing.
    for (int opening = 0; opening < 2; ++opening) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        frames << window->frameGeometry();
        window->hide();
    }
    QCOMPARE(frames[0], frames[1]);
    const QRect mainFrame = main.frameGeometry();
    // Centred means the centres lie at most 2 pixels apart, measured as a Manhattan distance.
    if (centred)
        QVERIFY2(
            (frames[0].center() - mainFrame.center()).manhattanLength() <= 2,
            qPrintable(
                QStringLiteral("%1,%2").arg(frames[0].center().x()).arg(frames[0].center().y())));
    else // pulled left where it would stick out of the screen
        QCOMPARE(frames[0].topLeft(),
                 QPoint(std::max(0, std::min(mainFrame.left() + 50,
                                             main.screen()->availableGeometry().right() + 1 -
                                                 frames[0].width())),
                        mainFrame.top() + 20));
}

void MainWindowTest::helpFile() {
    // English is chosen, so the help file looked for is the English one, and it does not exist.
    writeConfig(QString(), QStringLiteral("en"));
    QVERIFY(start());
    w->MenuItemHelp->trigger();
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("Help file not found")});
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    // TX entry 10 of H_STA in English is the path the window looks for.
    QCOMPARE(QString::fromUtf8(TX(H_STA, 10, 2).data()),
             QStringLiteral("/opt/plinth/doc/PLINTH4_HELPen.pdf"));

    dialogs->clear();
    const QString document = home->path() + QStringLiteral("/help.pdf");
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty file is enough: only its existence is checked before starting the viewer.
    file.close();
    QString program;
    QStringList arguments;
    openHelpDocument(
        *s, document, *dialogs, w.get(),
        [&](const QString& started, const QStringList& with, const std::function<void()>&) {
            program = started;
            arguments = with;
        });
    // The document is handed to xdg-open as its only argument, and no dialog is shown.
    QCOMPARE(program, QStringLiteral("xdg-open"));
    QCOMPARE(arguments, QStringList{document});
    QVERIFY(dialogs->shown.isEmpty());
}

void MainWindowTest::aboutBoxClosesOnEnterAndEscape() {
    TInfoForm about;
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about.size(), QSize(450, 240));
    // Shows the box again for each key. Both Enter and Escape must hide it, and it must appear at
    // the same spot each time.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(about.pos(), QPoint(200, 100));
        QTest::keyClick(&about, key);
        QVERIFY(!about.isVisible());
    }
    QCOMPARE(about.OkButton->text(), QStringLiteral("OK"));
    // The about picture has a fixed size of 190 by 110.
    QCOMPARE(aboutPicture().size(), QSize(190, 110));
}

// Creates the application object and runs every slot of the fixture. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
