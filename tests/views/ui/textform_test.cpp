// The text window opened from the main window through its seam, on disk images written by
// the test, and driven through its actions and the scripted dialogs.
#include "basic_tokenizer/tokenizer.h"
#include "core/encoding.h"
#include "core/pcdir.h"
#include "core/session.h"
#include "core/strings.h"
#include "core/text.h"
#include "diskwriter/diskwriter.h"
#include "samples/sample_program.h"
#include "shell/ui/browselist.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/windows.h"
#include "support/window_test_home.h"
#include "views/basic/basic_lister.h"
#include "views/start_position.h"
#include "views/ui/findform.h"
#include "views/ui/textform.h"
#include "views/ui/updown.h"
#include "views/view_builder.h"
#include "widgets/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace plinth;

namespace {

// TX returns a string_view, which need not end in a null, so its explicit length goes to fromUtf8.
QString tx(StringTable table, int k, int spx) {
    const std::string_view text = TX(table, k, spx);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// $FF $FF, then three segments: $2000-$2003, $3000-$300F, $4000-$4004; no RUN, no INIT.
diskwriter::Bytes threeSegments() {
    // Each segment header gives a start and an inclusive end address, low byte first, so
    // $2000-$2003 is followed by four data bytes.
    diskwriter::Bytes file = {0xFF, 0xFF, 0x00, 0x20, 0x03, 0x20, 0xA9, 0x00, 0x60, 0xEA};
    file.insert(file.end(), {0x00, 0x30, 0x0F, 0x30});
    // The sixteen data bytes are 0x41..0x50, which the hex dump's ASCII column shows as
    // ABCDEFGHIJKLMNOP.
    for (int i = 0; i < 16; ++i)
        file.push_back(std::uint8_t(0x41 + i));
    file.insert(file.end(), {0x00, 0x40, 0x04, 0x40, 0xAD, 0x00, 0x30, 0x60, 0xEA});
    return file;
}

diskwriter::Bytes basicProgram() {
    return basic_tokenizer::tokenize("10 REM TEXT WINDOW\n20 PRINT \"HELLO\"\n30 GOTO 20");
}

// The same program with the statement token of its second line made unknown.
diskwriter::Bytes unknownStatement() {
    diskwriter::Bytes file = basicProgram();
    // Reads little-endian words from header bytes 2-3 and 8-9; for example, bytes 0x10 and 0x02
    // give 0x0210.
    const int VNT = file[2] | file[3] << 8;
    const int STMTAB = file[8] | file[9] << 8;
    const int firstLine = STMTAB - VNT + 14;
    // Steps from the first line to the second by adding the byte at offset 2 of the first line,
    // which the code treats as that line's length.
    const int secondLine = firstLine + file[static_cast<std::size_t>(firstLine + 2)];
    file[static_cast<std::size_t>(secondLine + 4)] = 0x50;
    return file;
}

diskwriter::Bytes dataBytes(int count) {
    diskwriter::Bytes data(static_cast<std::size_t>(count));
    // The product is truncated to a byte, so the values wrap; for example, i = 20 gives 260,
    // stored as 4.
    for (int i = 0; i < count; ++i)
        data[static_cast<std::size_t>(i)] = std::uint8_t(i * 13);
    return data;
}

// count segments of one byte each from $2000 on, the last reaching past the file's end.
diskwriter::Bytes manySegments(int count) {
    diskwriter::Bytes file = {0xFF, 0xFF};
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::uint8_t>(i);
        // Every segment but the last has equal start and end, so it holds one byte, the 0xEA that
        // follows. The last one ends $100 higher, for example $2081-$2181 when count is 130, yet
        // only one byte follows it. The uint8_t cast limits count to 256.
        file.insert(file.end(), {at, 0x20, at, std::uint8_t(i + 1 < count ? 0x20 : 0x21), 0xEA});
    }
    return file;
}

void writeImage(const QString& path) {
    // One image holds every entry the tests open: text, binary load files, BASIC, damaged BASIC,
    // data, an empty file, a subdirectory, and files exceeding the view's limits.
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.addFile("HELLO.COM", samples::sampleProgram());
    disk.addFile("THREE.COM", threeSegments());
    // 0x9B ends each line, so README.TXT reads as "Hello Atari", an empty line, "Second\tline" and
    // "last", the last without an end byte.
    disk.addFile("README.TXT", std::string_view("Hello Atari\x9b"
                                                "\x9b"
                                                "Second\tline\x9b"
                                                "last"));
    disk.addFile("GAME.BAS", basicProgram());
    disk.addFile("BROKEN.BAS", unknownStatement());
    disk.addFile("NOTBIN.COM", dataBytes(40));
    disk.addFile("TABLE.DAT", dataBytes(100));
    disk.addFile("EMPTY.TXT", std::string_view());
    const int sub = disk.addDirectory("GAMES");
    disk.addFile("PACMAN.COM", threeSegments(), 0x42, sub);
    disk.addFile("LISTING.BAS", std::string_view("10 PRINT \"HELLO\"\x9b"));
    // 40000 bytes exceed the 32768 that the views show, which the status line test expects.
    disk.addFile("LONG.TXT", dataBytes(40000));
    // 130 segments exceed the 127 that the segment listing shows, and the last segment runs past
    // the file's end.
    disk.addFile("MANY.COM", manySegments(130));
    diskwriter::writeFile(path.toStdString(), disk.atr());
}

int pdfPages(const QString& path) {
    QFile file(path);
    // -1 can never equal an expected page count, so an unreadable PDF fails the comparison.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    // The [^s] keeps the /Type /Pages tree node out of the count, so only single page objects are
    // counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

struct PdfWord {
    QString text;
    double xMax;
};

// The words of a PDF with their right edges, and the width of its first page, in points;
// empty when poppler's pdftotext is not installed.
std::pair<QList<PdfWord>, double> pdfWords(const QString& pdf) {
    const QString html = pdf + QStringLiteral(".html");
    // Any nonzero result, including a program that could not be started, yields the empty result,
    // which the caller treats as a reason to skip.
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, html}) != 0)
        return {};
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString content = QString::fromUtf8(file.readAll());
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<PdfWord> words;
    // Capture 1 is the xMax attribute and capture 2 the word's text.
    for (const QRegularExpressionMatch& word : wordTag.globalMatch(content))
        words.append({word.captured(2), word.captured(1).toDouble()});
    return {words, pageTag.match(content).captured(1).toDouble()};
}

} // namespace

// QtTest calls init before and cleanup after every slot and every data row, so each test starts on
// a fresh image, session, scripted dialogs and windows.
class TextFormTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void diskCheckSpeaksTheWindowsLanguage();

    void viewsShowTheEngineLines_data();
    void viewsShowTheEngineLines();
    void englishCaptionsAndTexts();
    void extrasForBinaryLoadFiles_data();
    void extrasForBinaryLoadFiles();
    void viewProblemsAreReported_data();
    void viewProblemsAreReported();
    void statusLineSaysWhatTheViewLeavesOut_data();
    void statusLineSaysWhatTheViewLeavesOut();
    void startAddressCommand_data();
    void startAddressCommand();
    void segmentSelectorStepsAndStops();
    void findAndContinue();
    void findOverlappingAndNonAsciiMatches();
    void cancelledFindDoesNotSearch();
    void saveWritesTheMemoLines();
    void saveProposalForTheDirectoryView();
    void printToPdf_data();
    void printToPdf();
    void printOffersTheSelectionAndCancelPrintsNothing();
    void printedLinesFitThePaper_data();
    void opensBesideTheMainWindowOnScreen();
    void escapeDoesNotClose();
    void printedLinesFitThePaper();
    void helpWithoutTheDocument();
    void clipboardCommandsFollowEditing();
    void everyOpeningResetsTheWindow();
    void ownDialogsDoNotRebuildTheContent();
    void toolBarToggleKeepsTheHeight();
    void findDialogButtonFollowsTheField();

  private:
    bool openImage();
    bool openView(const char* entry, int typ);
    int rowOf(const char* entry) const;
    QStringList engineLines() const;
    // memoLines splits the document into lines, so an empty memo gives one empty string.
    QStringList memo() const { return form()->memoLines(); }
    TTextForm* form() const { return &windows->TextForm(); }
    TFindForm* finder() const { return &windows->FindForm(); }
    QString selected() const { return form()->TextFeld->textCursor().selectedText(); }
    void findWith(const QString& text, bool confirm = true);

    // Windows holds references to the session and dialogs, so both are declared before windows.
    // That keeps them alive while windows is destroyed, in reverse declaration order.
    std::unique_ptr<testsupport::WindowTestHome> home;
    std::unique_ptr<Session> s;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Windows> windows;
    // nextFind and confirmFind are read by the find opener that init installs; findWith sets them
    // just before each search.
    QString nextFind;
    bool confirmFind = true;
};

void TextFormTest::init() {
    home = std::make_unique<testsupport::WindowTestHome>();
    QVERIFY(home->isValid());
    // Writes the image freshly for each test, so edits from one test never reach the next.
    writeImage(home->images() + QStringLiteral("/disk.atr"));
    s = std::make_unique<Session>();
    dialogs = std::make_unique<ScriptedDialogs>();
    windows = std::make_unique<Windows>(*s, *dialogs);
    // The windows open without a nested event loop: the test looks inside while they are up.
    windows->HauptForm().setChildOpener([this](ChildWindow window) {
        if (window != ChildWindow::Text) return;
        form()->hide();
        form()->show();
    });
    form()->setFindForm(finder(), [this](ChildWindow window) {
        if (window != ChildWindow::Find) return;
        finder()->show();
        // Types the queued search text into the real find form, then presses Find or Cancel as the
        // test chose.
        finder()->EditFind->setText(nextFind);
        if (confirmFind)
            finder()->FindButtonClick();
        else
            finder()->CancelButtonClick();
    });
    // Starts from an empty clipboard, so clipboard checks do not see text left by an earlier test
    // or another program.
    QApplication::clipboard()->clear();
}

void TextFormTest::cleanup() {
    // Destroys the windows before the temporary home is removed; the session and dialogs live
    // until the next init replaces them.
    windows.reset();
    home.reset();
}

bool TextFormTest::openImage() {
    THauptForm* w = &windows->HauptForm();
    // highlightImage selects disk.atr in the PC list, and the double click opens it into the Atari
    // list.
    if (!testsupport::highlightImage(*w, *dialogs, *s, home->images(), "disk.atr")) return false;
    w->PcListDblClick();
    // Drops any dialogs the opening produced, so later checks of dialogs->shown see only what the
    // test caused.
    dialogs->clear();
    return w->AtariList->count() > 0;
}

int TextFormTest::rowOf(const char* entry) const {
    // ALISTE rows run in step with the Atari list rows, so the matching index is the row to
    // select; the result is -1 when no name matches.
    for (int row = 0; row < windows->HauptForm().AtariList->count(); ++row)
        if (ENTFLEER(s->ALISTE[static_cast<std::size_t>(row)].NAME) == entry) return row;
    return -1;
}

// Selects the entry in the Atari list and runs the main window's action for the view.
bool TextFormTest::openView(const char* entry, int typ) {
    // Opens the image only on first use, so a test that already opened it keeps its state.
    if (windows->HauptForm().AtariList->count() == 0 && !openImage()) return false;
    THauptForm* w = &windows->HauptForm();
    // The directory and disk check views work on the whole image and need no selected entry.
    if (!wholeDiskView(typ)) {
        const int row = rowOf(entry);
        if (row < 0) return false;
        w->AtariList->setCurrentRow(row);
        w->AtariListClick();
    }
    // typ indexes this array, so it must be 0..6 in this order: text, hex dump, segments,
    // disassembly, BASIC, directory, disk check. The data rows' typ columns use the same numbers.
    QAction* actions[] = {w->MenuItemText,         w->MenuItemHexDump, w->MenuItemSegmente,
                          w->MenuItemDisassembler, w->MenuItemBasic,   w->MenuItemVerzeichnis,
                          w->MenuItemDiskCheck};
    QAction* action = actions[typ];
    // A disabled action means the main window does not offer this view for the entry, so false is
    // returned without triggering it.
    if (!action->isEnabled()) return false;
    action->trigger();
    return form()->isVisible();
}

// What the engine builds for the view open now, in a copy of the session.
QStringList TextFormTest::engineLines() const {
    Session copy = *s;
    // Only single-entry views of an entry with the binary file type are built as binary.
    const bool binary = !wholeDiskView(copy.TYP) &&
                        entryType(copy, copy.ALISTE[static_cast<std::size_t>(copy.I_AKT)]) ==
                            static_cast<int>(FileType::Binary);
    QStringList lines;
    for (const std::string& line : buildView(copy, binary).lines)
        lines << QString::fromStdString(bytesToUtf8(line));
    // An empty view becomes one empty line, which is what memo() returns for an empty document.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

void TextFormTest::findWith(const QString& text, bool confirm) {
    // Triggering Suchen goes through the find opener installed in init, which reads these two
    // fields.
    nextFind = text;
    confirmFind = confirm;
    form()->Suchen->trigger();
}

void TextFormTest::viewsShowTheEngineLines_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("minimumLines");

    // minimumLines is a lower bound; the exact lines come from engineLines. The empty text gives
    // its one empty line.
    QTest::newRow("text") << "README.TXT" << 0 << "README.TXT - als Text" << 4;
    QTest::newRow("empty text") << "EMPTY.TXT" << 0 << "EMPTY.TXT - als Text" << 1;
    QTest::newRow("hex dump of data") << "TABLE.DAT" << 1 << "TABLE.DAT - als Hex-Dump" << 8;
    QTest::newRow("hex dump of a program") << "HELLO.COM" << 1 << "HELLO.COM - als Hex-Dump" << 4;
    QTest::newRow("segments") << "HELLO.COM" << 2 << "HELLO.COM - Segmentstruktur" << 6;
    QTest::newRow("disassembly") << "HELLO.COM" << 3 << "HELLO.COM - im 6502-Assembler-Code" << 10;
    QTest::newRow("basic") << "GAME.BAS" << 4 << "GAME.BAS - als Basic-Listing" << 3;
    QTest::newRow("directory") << "" << 5 << "disk.atr - Verzeichnis" << 12;
    QTest::newRow("disk check") << "" << 6 << "disk.atr - Diskettenprüfung" << 1;
}

// Besides the content, checks that a fresh opening is read-only, puts the cursor at the start, has
// no selection and shows no dialog.
void TextFormTest::viewsShowTheEngineLines() {
    QFETCH(QString, entry);
    QFETCH(int, typ);
    QFETCH(QString, caption);
    QFETCH(int, minimumLines);
    QVERIFY(openView(entry.toLatin1().constData(), typ));
    QCOMPARE(s->TYP, typ);
    QCOMPARE(form()->windowTitle(), caption);
    QCOMPARE(memo(), engineLines());
    QVERIFY(memo().size() >= minimumLines);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(form()->TextFeld->isReadOnly());
    QCOMPARE(form()->TextFeld->textCursor().position(), 0);
    QVERIFY(!form()->TextFeld->textCursor().hasSelection());
}

// The check's German words reach the window with their umlauts, and a language switch
// changes them at the next opening.
void TextFormTest::diskCheckSpeaksTheWindowsLanguage() {
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.addFile("A.DAT", std::string(300, 'a'));
    disk.sector(360)[3] = 0; // the VTOC counts no free sector
    disk.sector(360)[4] = 0;
    diskwriter::writeFile((home->images() + QStringLiteral("/counted.atr")).toStdString(),
                          disk.atr());
    // Opens counted.atr rather than disk.atr, so the check reports only the VTOC problem written
    // above.
    THauptForm* w = &windows->HauptForm();
    QVERIFY(testsupport::highlightImage(*w, *dialogs, *s, home->images(), "counted.atr"));
    w->PcListDblClick();
    w->MenuItemDiskCheck->trigger();
    QCOMPARE(memo(),
             QStringList({QStringLiteral("die VTOC zählt 0 freie Sektoren, die Karte 704"),
                          QStringLiteral("1 File, 3 Sektoren belegt, 704 frei, 1 Problem")}));
    // Setting SPX to 2 gives the English texts at the next opening, as the second set of expected
    // lines shows.
    s->SPX = 2;
    w->MenuItemDiskCheck->trigger();
    QCOMPARE(memo(), QStringList({QStringLiteral("the VTOC counts 0 free sectors, the map 704"),
                                  QStringLiteral("1 file, 3 sectors used, 704 free, 1 problem")}));
}

void TextFormTest::englishCaptionsAndTexts() {
    QVERIFY(openImage());
    // Set before the view opens, because the captions checked below are read at opening.
    s->SPX = 2;
    QVERIFY(openView("HELLO.COM", TYP_HEXDUMP));
    QCOMPARE(form()->windowTitle(), QStringLiteral("HELLO.COM - as hex dump"));
    QCOMPARE(form()->Datei->title(), QStringLiteral("File"));
    QCOMPARE(form()->Startadr->text(), QStringLiteral("New start adress"));
    QCOMPARE(form()->Kopieren->toolTip(), QStringLiteral("Copy text block to clipboard"));
    QCOMPARE(form()->StaticText1->text(), QStringLiteral("data segment"));
    QCOMPARE(form()->SegmentUpDown->toolTip(), QStringLiteral("Chose data segment"));
    QCOMPARE(form()->Weiter->shortcut(), QKeySequence(Qt::Key_F3));
}

// extras covers the start address command, the segment label and its frame, which appear only for
// binary load files in the hex dump or disassembly. selector covers the segment stepper, which
// shows only in the hex dump. segments is the stepper's maximum, 1 when there are no segments.
void TextFormTest::extrasForBinaryLoadFiles_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("extras");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("selector");
    QTest::addColumn<int>("segments");

    QTest::newRow("hex dump, five segments") << "HELLO.COM" << 1 << true << "1" << true << 5;
    // The disassembly starts at the RUN vector, which the label marks with "(RUN)".
    QTest::newRow("disassembly from RUN") << "HELLO.COM" << 3 << true << "1 (RUN)" << false << 5;
    QTest::newRow("disassembly, no vectors") << "THREE.COM" << 3 << true << "1" << false << 3;
    QTest::newRow("segment listing") << "HELLO.COM" << 2 << false << "" << false << 1;
    // NOTBIN.COM has the binary type but lacks the $FF $FF header, so it gets no extras.
    QTest::newRow("binary type without $FF $FF") << "NOTBIN.COM" << 1 << false << "" << false << 1;
    QTest::newRow("data file") << "TABLE.DAT" << 1 << false << "" << false << 1;
}

void TextFormTest::extrasForBinaryLoadFiles() {
    QFETCH(QString, entry);
    QFETCH(int, typ);
    QFETCH(bool, extras);
    QFETCH(QString, label);
    QFETCH(bool, selector);
    QFETCH(int, segments);
    QVERIFY(openView(entry.toLatin1().constData(), typ));
    TTextForm* f = form();
    // Visibility and enabled state are checked together, so a shown but disabled control fails as
    // well.
    QCOMPARE(f->Startadr->isVisible(), extras);
    QCOMPARE(f->Startadr->isEnabled(), extras);
    QCOMPARE(f->StaticText1->isVisible(), extras);
    QCOMPARE(f->Bevel1->isVisible(), extras);
    QCOMPARE(f->SegmentLabel->isVisible(), extras);
    QCOMPARE(f->SegmentLabel->isEnabled(), extras);
    if (extras) QCOMPARE(f->SegmentLabel->text(), label);
    QCOMPARE(f->SegmentUpDown->isVisible(), selector);
    QCOMPARE(f->SegmentUpDown->isEnabled(), selector);
    QCOMPARE(f->SegmentUpDown->maximum(), segments);
}

void TextFormTest::viewProblemsAreReported_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("emptyView");

    QTest::newRow("segments of a file without $FF $FF")
        << "NOTBIN.COM" << 2 << tx(T_MSG, 3, 1) << true;
    QTest::newRow("unknown BASIC statement")
        << "BROKEN.BAS" << 4 << QString::fromStdString(unknownStatementMessage(20)) << false;
    // emptyView says whether the memo holds only the single empty line.
    QTest::newRow("text saved as BASIC")
        << "LISTING.BAS" << 4 << QString::fromStdString(notBasicMessage()) << true;
}

void TextFormTest::statusLineSaysWhatTheViewLeavesOut_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("status");

    // The same limit shows in the hex dump and in the text view of the 40000-byte file.
    QTest::newRow("a file longer than the buffer")
        << "LONG.TXT" << 1 << "nur die ersten 32768 der 40000 Bytes des Files gezeigt";
    QTest::newRow("its text view")
        << "LONG.TXT" << 0 << "nur die ersten 32768 der 40000 Bytes des Files gezeigt";
    // The segment count, the listed part and the overrun of the last segment all appear in one
    // status text.
    QTest::newRow("more segments than the table")
        << "MANY.COM" << 2
        << "130 Segmente, die ersten 127 aufgelistet; Segment 130 endet hinter dem Ende des Files";
    // An empty status text must also hide the status line.
    QTest::newRow("a whole file") << "THREE.COM" << 2 << "";
}

void TextFormTest::statusLineSaysWhatTheViewLeavesOut() {
    QFETCH(QString, entry);
    QFETCH(int, typ);
    QFETCH(QString, status);
    QVERIFY(openView(entry.toLatin1().constData(), typ));
    QCOMPARE(form()->StatusZeile->text(), status);
    QCOMPARE(form()->StatusZeile->isVisible(), !status.isEmpty());
    QCOMPARE(memo(), engineLines());
    // Closing and reopening on README.TXT checks that the status line is hidden again, rather than
    // left from the previous view.
    form()->Schliessen->trigger();
    QVERIFY(openView("README.TXT", TYP_TEXT));
    QVERIFY(!form()->StatusZeile->isVisible());
}

void TextFormTest::viewProblemsAreReported() {
    QFETCH(QString, entry);
    QFETCH(int, typ);
    QFETCH(QString, message);
    QFETCH(bool, emptyView);
    QVERIFY(openView(entry.toLatin1().constData(), typ));
    // The box waits until the window is up, and stands over it with the view behind it.
    QVERIFY(dialogs->shown.isEmpty());
    // QTRY_COMPARE processes events until the texts match or the wait times out, so the box that
    // follows the window's showing can appear.
    QTRY_COMPARE(dialogs->texts(), QStringList{message});
    QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Error);
    QCOMPARE(dialogs->shown.front().parent, form());
    QVERIFY(dialogs->shown.front().parentShown);
    QCOMPARE(memo(), engineLines());
    // Compares the memo with the single empty line to tell an empty view from one that shows what
    // it could read.
    QCOMPARE(memo() == QStringList{QString()}, emptyView);
}

void TextFormTest::startAddressCommand_data() {
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("label");

    // THREE.COM's first segment data start at file byte 6 with $2000, so $2002 is file byte 8,
    // holding 60 EA.
    const QString third = QStringLiteral("    8 - 2002: 60 EA");
    QTest::newRow("$2002") << 1 << "$2002" << third << "1";
    QTest::newRow("2002") << 1 << "2002" << third << "1";
    // Zero, empty input, text that is not hex, and an address outside every segment all fall back
    // to the first segment at byte 6.
    QTest::newRow("0 is the first segment") << 1 << "0"
                                            << "    6 - 2000: A9"
                                            << "1";
    QTest::newRow("empty is the first segment") << 1 << ""
                                                << "    6 - 2000: A9"
                                                << "1";
    QTest::newRow("garbage is the first segment") << 1 << "xyz"
                                                  << "    6 - 2000: A9"
                                                  << "1";
    // Header and first segment end at byte 9, the second segment's header and 16 bytes fill bytes
    // 10..29, and the third header 30..33, so $4000 is byte 34 and $4001 byte 35 in segment 3.
    QTest::newRow("third segment") << 1 << "4001"
                                   << "   35 - 4001: 00 30"
                                   << "3";
    QTest::newRow("outside every segment") << 1 << "$5000"
                                           << "    6 - 2000: A9"
                                           << "1";
    // $3000 is the second segment's first data byte, at file byte 14.
    QTest::newRow("disassembly") << 3 << "$3000"
                                 << "   14 - 3000:   41"
                                 << "2";
}

void TextFormTest::startAddressCommand() {
    QFETCH(int, typ);
    QFETCH(QString, input);
    QFETCH(QString, firstLine);
    QFETCH(QString, label);
    QVERIFY(openView("THREE.COM", typ));
    // The scripted dialog answers the next input box with this text.
    dialogs->inputs.enqueue(input);
    form()->Startadr->trigger();
    // The prompt is a title, the text and the proposed value "0".
    QCOMPARE(
        dialogs->inputPrompts,
        QStringList({tx(T_MSG, 4, 1),
                     QStringLiteral("Bitte Startadresse in HEX eingeben.\n(siehe Segmentstruktur)"),
                     QStringLiteral("0")}));
    const QStringList lines = memo();
    QCOMPARE(lines.size() > 1, true);
    QCOMPARE(lines[0],
             typ == 1 ? QStringLiteral(
                            "Byte#   Adr.  Code                                             ASCII")
                      : QStringLiteral("Byte#   Adr.    Code      Mnemo"));
    QVERIFY2(lines[1].startsWith(firstLine), qPrintable(lines[1]));
    QCOMPARE(form()->SegmentLabel->text(), label);
    // The stepper's position follows the segment chosen by address.
    QCOMPARE(form()->SegmentUpDown->position(), label.toInt());
    QCOMPARE(form()->TextFeld->textCursor().position(), 0);
}

void TextFormTest::segmentSelectorStepsAndStops() {
    // Each THREE.COM segment fits one dump line, so every segment view is the header plus one
    // line.
    QVERIFY(openView("THREE.COM", TYP_HEXDUMP));
    const QStringList first = memo();
    QCOMPARE(first.size(), 2);
    UpDown* selector = form()->SegmentUpDown;

    selector->press(UpDown::Button::Up);
    QCOMPARE(form()->SegmentLabel->text(), QStringLiteral("2"));
    QCOMPARE(memo().size(), 2);
    QVERIFY(memo()[1].startsWith(QStringLiteral("   14 - 3000: 41 42")));
    QVERIFY(memo()[1].endsWith(QStringLiteral("ABCDEFGHIJKLMNOP")));

    selector->press(UpDown::Button::Up);
    QCOMPARE(form()->SegmentLabel->text(), QStringLiteral("3"));
    const QStringList third = memo();
    QVERIFY(third[1].startsWith(QStringLiteral("   34 - 4000: AD 00 30 60 EA")));

    // The cursor is moved away from the start, so a rebuild of the view would show as the cursor
    // back at 0.
    form()->TextFeld->moveCursor(QTextCursor::End);
    selector->press(UpDown::Button::Up);
    QCOMPARE(selector->position(), 3);
    QCOMPARE(form()->SegmentLabel->text(), QStringLiteral("3"));
    QCOMPARE(memo(), third);
    // At the last segment a further Up changes neither the position nor the content, and the
    // cursor stays.
    QVERIFY(form()->TextFeld->textCursor().position() > 0);

    selector->press(UpDown::Button::Down);
    selector->press(UpDown::Button::Down);
    QCOMPARE(form()->SegmentLabel->text(), QStringLiteral("1"));
    QCOMPARE(memo(), first);
    // At the first segment a further Down leaves the position at 1.
    selector->press(UpDown::Button::Down);
    QCOMPARE(selector->position(), 1);
}

void TextFormTest::findAndContinue() {
    QVERIFY(openView("HELLO.COM", TYP_DISASSEMBLY));
    // Positions in the memo's document count one character per line break, so indexes into the
    // joined text match the selection starts.
    const QString text = memo().join(QLatin1Char('\n'));
    const QString LDA = QStringLiteral("LDA");
    QVERIFY(text.count(LDA) > 1);

    // The lower-case search text finds the upper-case mnemonic.
    findWith(QStringLiteral("lda"));
    // Each Weiter must select the next occurrence; indexOf from at + 1 also finds overlapping
    // occurrences.
    for (int at = text.indexOf(LDA); at >= 0; at = text.indexOf(LDA, at + 1)) {
        QCOMPARE(form()->TextFeld->textCursor().selectionStart(), at);
        QCOMPARE(selected(), LDA);
        form()->Weiter->trigger();
    }
    // Only after the last occurrence does the information box report that nothing more is found.
    QCOMPARE(dialogs->texts(), QStringList{tx(T_MSG, 13, 1)});
    QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Information);

    dialogs->clear();
    // After the box, the next Weiter starts again at the first occurrence without a message.
    form()->Weiter->trigger();
    QCOMPARE(form()->TextFeld->textCursor().selectionStart(), text.indexOf(LDA));
    QVERIFY(dialogs->shown.isEmpty());
}

void TextFormTest::findOverlappingAndNonAsciiMatches() {
    QVERIFY(openView("README.TXT", TYP_TEXT));
    form()->Edit->trigger();
    // Positions in this text: "aaa" holds indexes 6..8, "ö" is at 12, "ß" at 13 and the lone "ä"
    // at 16.
    form()->TextFeld->setPlainText(QStringLiteral("Äpfel aaa\nGröße ä"));

    findWith(QStringLiteral("aa"));
    QCOMPARE(form()->TextFeld->textCursor().selectionStart(), 6);
    // Continuing from the match at 6 finds the overlapping one at 7.
    form()->Weiter->trigger();
    QCOMPARE(form()->TextFeld->textCursor().selectionStart(), 7);
    QCOMPARE(selected(), QStringLiteral("aa"));

    findWith(QStringLiteral("ä"));
    QCOMPARE(form()->TextFeld->textCursor().selectionStart(), 16);
    QCOMPARE(selected(), QStringLiteral("ä"));

    // "ÖSS" finds nothing although "öß" is in the text, so ß is not matched as SS.
    findWith(QStringLiteral("ÖSS"));
    QCOMPARE(dialogs->texts(), QStringList{tx(T_MSG, 13, 1)});

    findWith(QStringLiteral("öß"));
    QCOMPARE(selected(), QStringLiteral("öß"));
    QCOMPARE(form()->TextFeld->textCursor().selectionStart(), 12);
}

void TextFormTest::cancelledFindDoesNotSearch() {
    // THREE.COM's disassembly contains RTS after its first line, so the first search selects a
    // position past 0.
    QVERIFY(openView("THREE.COM", TYP_DISASSEMBLY));
    findWith(QStringLiteral("RTS"));
    const int first = form()->TextFeld->textCursor().selectionStart();
    QVERIFY(first > 0);
    form()->TEXTPOS0();
    // The cancelled search must neither select anything nor replace the remembered search text
    // RTS.
    findWith(QStringLiteral("LDA"), false);
    QVERIFY(!form()->TextFeld->textCursor().hasSelection());
    QCOMPARE(finder()->SUCHTXT(), QStringLiteral("RTS"));
    QVERIFY(dialogs->shown.isEmpty());
}

void TextFormTest::saveWritesTheMemoLines() {
    QVERIFY(openView("README.TXT", TYP_TEXT));
    form()->Edit->trigger();
    QTextCursor cursor = form()->TextFeld->textCursor();
    // The cursor is at 0 after opening, so the inserted text prefixes the first line.
    cursor.insertText(QStringLiteral("Ä→"));
    const QString target = home->path() + QStringLiteral("/readme.txt");

    // An empty name answers the save dialog as cancelled, so nothing is written.
    dialogs->saveFiles.enqueue(QString());
    form()->Speichern->trigger();
    QVERIFY(!QFile::exists(target));
    // The proposal is the entry's name with a .txt ending, offered in STAMMPFAD.
    QCOMPARE(dialogs->lastSaveProposal, QStringLiteral("README.txt"));
    QCOMPARE(dialogs->lastSaveDirectory, QString::fromStdString(s->STAMMPFAD));

    dialogs->saveFiles.enqueue(target);
    form()->Speichern->trigger();
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Saves the memo as UTF-8, one line per memo line, each ended by a line feed, the last
    // included.
    QCOMPARE(saved.readAll(), QStringLiteral("Ä→Hello Atari\n\nSecond\tline\nlast\n").toUtf8());
    QVERIFY(dialogs->shown.isEmpty());
}

void TextFormTest::saveProposalForTheDirectoryView() {
    QVERIFY(openView("", TYP_DIRECTORY));
    // Cancels the first save, only to read the proposal, which for the directory view is the
    // image's name with .txt.
    dialogs->saveFiles.enqueue(QString());
    form()->Speichern->trigger();
    QCOMPARE(dialogs->lastSaveProposal, QStringLiteral("disk.txt"));

    // The folder does not exist, so the save fails and exactly one error box appears.
    dialogs->saveFiles.enqueue(home->path() + QStringLiteral("/missing/dir.txt"));
    form()->Speichern->trigger();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown.front().kind, ScriptedDialogs::Kind::Error);
}

void TextFormTest::printToPdf_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("headline");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pages");

    // At size 12, 52 lines fit on one page with the headline and 53 need two, with or without the
    // headline.
    QTest::newRow("53 lines, headline") << 53 << true << 12 << 2;
    QTest::newRow("53 lines, no headline") << 53 << false << 12 << 2;
    QTest::newRow("52 lines fill one page") << 52 << true << 12 << 1;
    QTest::newRow("78 lines at size 8") << 78 << true << 8 << 2;
    // An empty memo still prints one page.
    QTest::newRow("empty memo") << 0 << true << 12 << 1;
}

void TextFormTest::printToPdf() {
    QFETCH(int, lines);
    QFETCH(bool, headline);
    QFETCH(int, size);
    QFETCH(int, pages);
    QVERIFY(openView("README.TXT", TYP_TEXT));
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    form()->TextFeld->setPlainText(text.join(QLatin1Char('\n')));
    QFont font = form()->TextFeld->font();
    font.setPointSize(size);
    form()->TextFeld->setFont(font);
    // Titel is triggered only when its state differs, since triggering toggles it.
    if (form()->Titel->isChecked() != headline) form()->Titel->trigger();

    const QString pdf = home->path() + QStringLiteral("/print.pdf");
    dialogs->printFiles.enqueue(pdf);
    form()->Drucken->trigger();
    QCOMPARE(pdfPages(pdf), pages);
    QVERIFY(!dialogs->lastPrintOfferedSelection);
    QVERIFY(dialogs->shown.isEmpty());
    // Switches the headline option back on after a row that turned it off.
    if (!headline) form()->Titel->trigger();
}

void TextFormTest::printOffersTheSelectionAndCancelPrintsNothing() {
    QVERIFY(openView("README.TXT", TYP_TEXT));
    // With no selection, the print dialog does not offer to print the selection.
    form()->Drucken->trigger();
    QVERIFY(!dialogs->lastPrintOfferedSelection);
    QTextCursor cursor = form()->TextFeld->textCursor();
    // NextWord with KeepAnchor selects the first word, so the next print dialog offers the
    // selection.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    form()->TextFeld->setTextCursor(cursor);
    const QString pdf = home->path() + QStringLiteral("/cancelled.pdf");
    // An empty file name answers the print dialog as cancelled, so no PDF is written.
    dialogs->printFiles.enqueue(QString());
    form()->Drucken->trigger();
    QVERIFY(dialogs->lastPrintOfferedSelection);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(dialogs->shown.isEmpty());
}

void TextFormTest::printedLinesFitThePaper_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("size");

    QTest::newRow("A4, memo font 12") << int(QPageSize::A4) << 12;
    QTest::newRow("Letter, memo font 12") << int(QPageSize::Letter) << 12;
    QTest::newRow("A4, memo font 20") << int(QPageSize::A4) << 20;
}

// Eighty columns in the memo's bold 12 points are about eight inches wide: wider than the
// printable part of A4 or Letter, so the printout takes a smaller size of the font.
void TextFormTest::printedLinesFitThePaper() {
    QFETCH(int, paper);
    QFETCH(int, size);
    // The view only opens the window; its text is replaced below.
    QVERIFY(openView("TABLE.DAT", TYP_HEXDUMP));
    QStringList words;
    // Nine words of seven letters and one of eight, joined by nine blanks, make exactly 80
    // characters.
    for (char letter = 'A'; letter <= 'I'; ++letter)
        words << QString(7, QLatin1Char(letter));
    words << QString(8, QLatin1Char('J'));
    const QString line = words.join(QLatin1Char(' '));
    QCOMPARE(line.size(), 80);
    form()->TextFeld->setPlainText(QStringList(60, line).join(QLatin1Char('\n')));
    QFont font = form()->TextFeld->font();
    font.setPointSize(size);
    form()->TextFeld->setFont(font);

    const QString pdf = home->path() + QStringLiteral("/wide.pdf");
    dialogs->printFiles.enqueue(pdf);
    // The scripted print dialog reports this paper size for the printout.
    dialogs->printPaper = QPageSize(QPageSize::PageSizeId(paper));
    form()->Drucken->trigger();
    // Puts the paper back to A4, the value other tests print with.
    dialogs->printPaper = QPageSize(QPageSize::A4);
    QVERIFY(dialogs->shown.isEmpty());
    const auto [printed, pageWidth] = pdfWords(pdf);
    // Without pdftotext there are no word boxes to measure, so the check is skipped.
    if (printed.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    for (const QString& word : words) {
        int found = 0;
        for (const PdfWord& p : printed) {
            if (p.text != word) continue;
            ++found;
            QVERIFY2(
                p.xMax <= pageWidth,
                qPrintable(
                    QStringLiteral("%1 ends at %2 of %3").arg(word).arg(p.xMax).arg(pageWidth)));
            // The last word must end past half the page width, so fitting by shrinking the text to
            // a tiny size also fails.
            if (word == words.last()) QVERIFY(p.xMax > pageWidth / 2);
        }
        QVERIFY2(found > 0, qPrintable(word));
    }
}

void TextFormTest::opensBesideTheMainWindowOnScreen() {
    THauptForm* w = &windows->HauptForm();
    QVERIFY(openImage());
    // A known window size makes the corner case below depend only on the screen.
    form()->resize(300, 200);
    w->move(100, 120);
    QVERIFY(openView("README.TXT", TYP_TEXT));
    // The text window opens 50 points right of and 20 below the main window's frame corner.
    QCOMPARE(form()->frameGeometry().topLeft(), w->frameGeometry().topLeft() + QPoint(50, 20));
    form()->SchliessenClick();

    // A main window near the screen's corner: the text window stays wholly on the screen.
    const QRect screen = w->screen()->availableGeometry();
    // The main window sits 120 by 80 from the available area's bottom-right corner, where the 300
    // by 200 text window would reach past the edge unless it is moved back.
    w->move(screen.right() - 120, screen.bottom() - 80);
    QVERIFY(openView("README.TXT", TYP_TEXT));
    QVERIFY(screen.contains(form()->frameGeometry()));
}

// The view and edits made with "Editieren zulassen" stay: only the close command, its
// button and the window manager close the window.
void TextFormTest::escapeDoesNotClose() {
    QVERIFY(openView("README.TXT", TYP_TEXT));
    form()->Edit->trigger();
    QTest::keyClicks(form()->TextFeld, QStringLiteral("edited "));
    const QStringList edited = memo();
    // Escape goes both to the editor and to the window itself, and neither may close or undo.
    QTest::keyClick(form()->TextFeld, Qt::Key_Escape);
    QTest::keyClick(form(), Qt::Key_Escape);
    QVERIFY(form()->isVisible());
    QCOMPARE(memo(), edited);
    QVERIFY(memo().front().startsWith(QStringLiteral("edited ")));
    form()->Schliessen->trigger();
    QVERIFY(!form()->isVisible());
    // Turns editing back off after the window has closed.
    form()->Edit->trigger();
}

void TextFormTest::helpWithoutTheDocument() {
    // tx(H_STA, 10, 1) is the help document's path; the error path can only be tested when it is
    // absent.
    if (QFile::exists(tx(H_STA, 10, 1))) QSKIP("the help document is installed");
    QVERIFY(openView("README.TXT", TYP_TEXT));
    form()->Inhalt->trigger();
    // The error box appears and the text window stays open.
    QCOMPARE(dialogs->texts(), QStringList{tx(ERRMSG, 3, 1)});
    QVERIFY(form()->isVisible());
}

void TextFormTest::clipboardCommandsFollowEditing() {
    QVERIFY(openView("README.TXT", TYP_TEXT));
    TTextForm* f = form();
    const QList<QAction*> commands = {f->Kopieren, f->Ausschneiden, f->Loeschen, f->Einfuegen};
    // Text on the clipboard would enable paste if the commands followed only the clipboard, so
    // their disabled state shows they follow editing.
    QApplication::clipboard()->setText(QStringLiteral("outside"));
    QVERIFY(!f->Edit->isChecked());
    for (QAction* action : commands)
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));

    f->Edit->trigger();
    QVERIFY(!f->TextFeld->isReadOnly());
    for (QAction* action : commands)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));

    QApplication::clipboard()->clear();
    // Paste follows the clipboard's content; copy stays enabled without a selection.
    QVERIFY(!f->Einfuegen->isEnabled());
    QVERIFY(f->Kopieren->isEnabled());

    QTextCursor cursor = f->TextFeld->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // NextWord selects "Hello" with its following blank.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    f->TextFeld->setTextCursor(cursor);
    f->Kopieren->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hello "));
    QVERIFY(f->Einfuegen->isEnabled());

    f->Ausschneiden->trigger();
    // Cut removes the selected "Hello ", leaving "Atari".
    QCOMPARE(memo().front(), QStringLiteral("Atari"));
    f->Einfuegen->trigger();
    // Pasting twice at the cursor inserts the copied text twice.
    f->Einfuegen->trigger();
    QCOMPARE(memo().front(), QStringLiteral("Hello Hello Atari"));

    f->TextFeld->selectAll();
    f->Loeschen->trigger();
    // Deleting everything leaves one empty line.
    QCOMPARE(memo(), QStringList{QString()});

    f->Edit->trigger();
    QVERIFY(f->TextFeld->isReadOnly());
    for (QAction* action : commands)
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
}

void TextFormTest::everyOpeningResetsTheWindow() {
    QVERIFY(openView("HELLO.COM", TYP_HEXDUMP));
    TTextForm* f = form();
    // A fresh opening uses a bold, fixed-pitch, 12-point font.
    const QFont opened = f->TextFeld->font();
    QCOMPARE(QFontInfo(opened).pointSize(), 12);
    QVERIFY(opened.bold());
    QVERIFY(QFontInfo(opened).fixedPitch());

    QFont big(QStringLiteral("DejaVu Serif"), 20);
    // The scripted font dialog answers the next request with this font.
    dialogs->fonts.enqueue(big);
    f->Schriftart->trigger();
    // The dialog is offered the window's current font.
    QCOMPARE(dialogs->lastFontOffered, opened);
    QCOMPARE(f->TextFeld->font().pointSize(), 20);
    // nullopt answers the font dialog as cancelled, so the 20-point font stays.
    dialogs->fonts.enqueue(std::nullopt);
    f->Schriftart->trigger();
    QCOMPARE(f->TextFeld->font().pointSize(), 20);

    const int height = f->height();
    // Changes the toolbar, editing, headline and segment before closing, to see at the next
    // opening which changes stay.
    f->Symbolleiste->trigger();
    f->Edit->trigger();
    f->Titel->trigger();
    f->SegmentUpDown->press(UpDown::Button::Up);
    // Text copied before the next opening checks that opening leaves the clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("cut before"));
    f->Schliessen->trigger();
    QVERIFY(!f->isVisible());

    QVERIFY(openView("TABLE.DAT", TYP_HEXDUMP));
    // Opening a view never wipes what the user copied, here or in another program.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("cut before"));
    QVERIFY(f->Einfuegen->isEnabled());
    // Font, toolbar, height and the binary extras return to their opening state, while editing and
    // the headline option keep what was chosen.
    QCOMPARE(f->TextFeld->font(), opened);
    QVERIFY(f->Symbolleiste->isChecked());
    QVERIFY(f->IconLeiste->isVisible());
    QCOMPARE(f->height(), height);
    QVERIFY(!f->Startadr->isVisible());
    QVERIFY(!f->SegmentUpDown->isVisible());
    QCOMPARE(f->SegmentUpDown->maximum(), 1);
    QVERIFY(f->Edit->isChecked());
    QVERIFY(!f->TextFeld->isReadOnly());
    QVERIFY(!f->Titel->isChecked());
    QCOMPARE(memo(), engineLines());
    // Sets the headline and editing options back to their opening values.
    f->Titel->trigger();
    f->Edit->trigger();
}

void TextFormTest::ownDialogsDoNotRebuildTheContent() {
    QVERIFY(openView("THREE.COM", TYP_HEXDUMP));
    // Moves the hex dump to the third segment first, so a rebuild would show as the view returning
    // to segment 1.
    dialogs->inputs.enqueue(QStringLiteral("4000"));
    form()->Startadr->trigger();
    const QStringList moved = memo();
    findWith(QStringLiteral("4000"));
    dialogs->fonts.enqueue(std::nullopt);
    form()->Schriftart->trigger();
    // nullopt answers the input box as cancelled.
    dialogs->inputs.enqueue(std::nullopt);
    form()->Startadr->trigger();
    // Processes pending events, so any rebuild queued by these dialogs would have run before the
    // check.
    QApplication::processEvents();
    QCOMPARE(memo(), moved);
    QCOMPARE(form()->SegmentLabel->text(), QStringLiteral("3"));
}

void TextFormTest::toolBarToggleKeepsTheHeight() {
    QVERIFY(openView("README.TXT", TYP_TEXT));
    TTextForm* f = form();
    // Activates the layout first, so the measured heights and positions are current.
    f->layout()->activate();
    const int height = f->height();
    const int memoTop = f->TextFeld->geometry().top();
    f->Symbolleiste->trigger();
    QVERIFY(!f->Symbolleiste->isChecked());
    QVERIFY(!f->IconLeiste->isVisible());
    // Hiding the toolbar shrinks the window by 40 and moves the memo up by the same 40, rather
    // than letting the memo grow.
    QCOMPARE(f->height(), height - 40);
    // QTRY_COMPARE waits for the layout to place the memo after the change.
    QTRY_COMPARE(f->TextFeld->geometry().top(), memoTop - 40);
    f->Symbolleiste->trigger();
    QVERIFY(f->IconLeiste->isVisible());
    QCOMPARE(f->height(), height);
    QTRY_COMPARE(f->TextFeld->geometry().top(), memoTop);
}

void TextFormTest::findDialogButtonFollowsTheField() {
    TFindForm* find = finder();
    find->show();
    QCOMPARE(find->windowTitle(), QStringLiteral("Textsuche"));
    // The Find button stays disabled while the field is empty.
    QVERIFY(!find->FindButton->isEnabled());
    QTest::keyClicks(find->EditFind, QStringLiteral("LDA"));
    QVERIFY(find->FindButton->isEnabled());
    find->FindButtonClick();
    QCOMPARE(find->SUCHTXT(), QStringLiteral("LDA"));
    QVERIFY(find->confirmed());
    // Showing the form again clears the field, disables the button and resets confirmed.
    find->show();
    QVERIFY(find->EditFind->text().isEmpty());
    QVERIFY(!find->FindButton->isEnabled());
    QVERIFY(!find->confirmed());
    find->CancelButtonClick();
    // Cancelling keeps the search text remembered from the last confirmed search.
    QCOMPARE(find->SUCHTXT(), QStringLiteral("LDA"));
}

// Creates the application and runs the slots; the moc include below is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TextFormTest)
#include "textform_test.moc"
