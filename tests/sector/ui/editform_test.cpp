// The sector editor opened from the main window through its seam, on a disk image written
// by the test, and driven through its actions, its grid and the scripted dialogs.
#include "core/session.h"
#include "core/strings.h"
#include "core/text.h"
#include "diskwriter/atx_writer.h"
#include "diskwriter/diskwriter.h"
#include "image/image.h"
#include "sector/ui/editform.h"
#include "sector/ui/sectorgrid.h"
#include "shell/ui/browselist.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/windows.h"
#include "support/window_test_home.h"
#include "widgets/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace plinth;

namespace {

// First byte of sector 1 in every image the tests write; the grid shows it as "11", and tests
// compare against it to see whether a sector was written back or restored.
constexpr std::uint8_t BOOT_MARK = 0x11;

// Entry k of a table in German, the language of a fresh session.
QString tx(StringTable table, int k) {
    const std::string_view text = TX(table, k, 1);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds the single-density image that init loads: the boot mark, a 300-byte THREE.DAT that spans
// three sectors ("1 von 3" in file mode), and a second directory entry used by
// unreadableStartSectorIsReportedAndCloses.
void writeImage(const QString& path) {
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.sector(1)[0] = BOOT_MARK;
    disk.addFile("THREE.DAT", std::string(300, 'T'));
    // An entry whose first sector lies beyond the disk's 720 sectors.
    const std::uint8_t bad[16] = {0x42, 1,   0,   0xFF, 0x03, 'B', 'A', 'D',
                                  ' ',  ' ', ' ', ' ',  ' ',  'D', 'A', 'T'};
    // Entry 1 of sector 361, which is $169, the sector the tests reach by typing "169"; THREE.DAT
    // is entry 0 there, as Dir_Nr "$00" shows.
    disk.setEntry(361, 1, bad);
    diskwriter::writeFile(path.toStdString(), disk.atr());
}

// The byte at index of sector n of an image file written as ATR or XFD.
int imageByte(const QString& path, std::int32_t n, int index) {
    // A fresh session reads straight from the file, so the result shows what a save put on disk,
    // independent of the session the editor works in. It returns -1 when the format check rejects
    // the file.
    Session s;
    s.pcDirectory = QFileInfo(path).path().toStdString();
    const std::string name = QFileInfo(path).fileName().toStdString();
    if (SEKFORMAT(s, name) != FormatCheck::Accepted) return -1;
    LESEPCFILE(s, name);
    READATSEKTOR(s, n);
    return s.APUFFER[static_cast<std::size_t>(index)];
}

} // namespace

// Each test gets a new temporary home holding disk.atr, a new session and new scripted dialogs.
// The main window has that image loaded, and the editor opens without a blocking loop, so a test
// can inspect the grid and labels while the editor is up.
class EditFormTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void diskModeFromTheMainWindow();
    void fileModeWalksTheChain();
    void editingCells_data();
    void editingCells();
    void typingIntoTheGrid();
    void writeAnsweredYesAndNo();
    void linkBytesFollowTheOption();
    void restoreAfterWrite();
    void gotoThroughTheInputBox_data();
    void gotoThroughTheInputBox();
    void stepsEnableAndDisable();
    void saveOnClosingWritesALoadableImage();
    void noSaveOfferWithoutAWrite();
    void failedSaveIsReportedAndKeepsTheTarget();
    void atxIsSavedAsAnAtrBesideItNeverOverItself();
    void optionsKeepTheirMarks();
    void unreadableStartSectorIsReportedAndCloses();
    void englishTexts();
    void toolBarToggle();
    void opensBesideTheMainWindowEveryTime();
    void pictureRoundTripKeepsAWrittenSector();
    void closingAsksAboutUnwrittenBytes_data();
    void closingAsksAboutUnwrittenBytes();
    void failedSaveKeepsTheWindowAndTheChanges_data();
    void failedSaveKeepsTheWindowAndTheChanges();
    void shortBootSectorShowsItsMissingHalfAbsent();
    void commandKeysWinOverAnOpenCellEditor();

  private:
    bool openDiskMode();
    bool openFileMode(const char* entry);
    // The editor is owned by windows, so every call goes through it; after cleanup the pointer
    // would dangle.
    TEditForm* form() const { return &windows->EditForm(); }
    // Column comes first here, while SectorGrid::setCurrentCell takes row then column. Hex cells
    // are columns 0 to 15, column 16 is the grey separator and characters are 17 to 32, so byte 18
    // is cell(2, 1) and also cell(19, 1).
    QString cell(int column, int row) const { return form()->EditFeld->cellText(column, row); }
    QString imagePath() const { return home->images() + QStringLiteral("/disk.atr"); }
    // Reads a sector of the work image without disturbing the editor's buffer.
    int workByte(std::int32_t n, int index);

    std::unique_ptr<testsupport::WindowTestHome> home;
    std::unique_ptr<Session> s;
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Holds references to the session and the dialogs, which is why it is reset first in cleanup.
    std::unique_ptr<Windows> windows;
};

void EditFormTest::init() {
    home = std::make_unique<testsupport::WindowTestHome>();
    QVERIFY(home->isValid());
    writeImage(imagePath());
    s = std::make_unique<Session>();
    dialogs = std::make_unique<ScriptedDialogs>();
    // Windows is built on the session and dialogs created just before it. The three must keep this
    // order.
    windows = std::make_unique<Windows>(*s, *dialogs);
    // The editor opens without a nested event loop: the test looks inside while it is up.
    windows->HauptForm().setChildOpener([this](ChildWindow window) {
        // Only the sector editor is reopened as a plain shown window; hiding first makes show()
        // apply even when the form is still visible from an earlier opening.
        if (window != ChildWindow::SectorEditor) return;
        form()->hide();
        form()->show();
    });
    THauptForm* w = &windows->HauptForm();
    QVERIFY(testsupport::highlightImage(*w, *dialogs, *s, home->images(), "disk.atr"));
    // Loads disk.atr into the session. clear() then drops the dialogs this produced, so each
    // test's texts() and shown lists contain only its own dialogs.
    w->PcListDblClick();
    dialogs->clear();
}

void EditFormTest::cleanup() {
    // Windows go before the home, and s and dialogs outlive them until the next init replaces
    // them.
    windows.reset();
    home.reset();
}

bool EditFormTest::openDiskMode() {
    THauptForm* w = &windows->HauptForm();
    // Entering the PC list first makes the disk editor open on the whole image; MODE 0 tells the
    // caller that disk mode was reached.
    w->PcListEnter();
    w->MenuItemDiskEdit->trigger();
    return form()->isVisible() && s->MODE == 0;
}

bool EditFormTest::openFileMode(const char* entry) {
    THauptForm* w = &windows->HauptForm();
    // The loop does not stop at a match, so the last row whose name matches becomes current. An
    // unknown name leaves the current row as it was.
    for (int row = 0; row < w->AtariList->count(); ++row)
        if (ENTFLEER(s->ALISTE[static_cast<std::size_t>(row)].NAME) == entry)
            w->AtariList->setCurrentRow(row);
    // Entering the Atari list makes the editor follow a file's sector chain, shown as MODE 1.
    w->AtariListEnter();
    w->MenuItemDiskEdit->trigger();
    return form()->isVisible() && s->MODE == 1;
}

int EditFormTest::workByte(std::int32_t n, int index) {
    // The copy gets its own APUFFER, so reading a sector here leaves the live s->APUFFER alone.
    // The editor holds its edited bytes there, and editingCells checks s->APUFFER[18] directly.
    Session copy = *s;
    READATSEKTOR(copy, n);
    return copy.APUFFER[static_cast<std::size_t>(index)];
}

void EditFormTest::diskModeFromTheMainWindow() {
    QVERIFY(openDiskMode());
    QCOMPARE(form()->windowTitle(), QStringLiteral("DISK.ATR"));
    // 33 columns are 16 hex, one separator and 16 characters. 16 rows hold 256 bytes, so a
    // 128-byte sector leaves rows 8 to 15 empty.
    QCOMPARE(form()->EditFeld->columnCount(), 33);
    QCOMPARE(form()->EditFeld->rowCount(), 16);
    QCOMPARE(cell(0, 0), QStringLiteral("11"));
    QCOMPARE(cell(17, 0), QStringLiteral("◄"));
    QCOMPARE(cell(0, 8), QString()); // a 128-byte sector fills 8 rows
    QVERIFY(!(form()->EditFeld->item(8, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(form()->EditFeld->item(0, 16)->flags() & Qt::ItemIsEditable));
    QCOMPARE(form()->EditFeld->item(0, 16)->background().color(), QColor(0xC0, 0xC0, 0xC0));
    // Disk mode starts on sector 1, so decrement is off and the file-chain steps are off.
    QCOMPARE(form()->D_Sek->text(), QStringLiteral("$0001"));
    QCOMPARE(form()->F_Name->text(), QStringLiteral("---"));
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("---"));
    QCOMPARE(form()->Label3->text(), QStringLiteral("Disk-Sek:"));
    QVERIFY(form()->InkrementSektor->isEnabled());
    QVERIFY(!form()->DekrementSektor->isEnabled());
    QVERIFY(form()->GotoSektor->isEnabled());
    QVERIFY(!form()->naechsterSektor->isEnabled());
    QVERIFY(!form()->vorherigerSektor->isEnabled());
    // Tool button and menu item are one action.
    const QList<QAction*> buttons = form()->Iconleiste->actions();
    // The same QAction objects are in the tool bar and the menus, so enabling or disabling one
    // covers both.
    for (QAction* action :
         {form()->Schliessen, form()->Sektorneulesen, form()->Sektorschreiben,
          form()->Wiederherstellen, form()->DekrementSektor, form()->GotoSektor,
          form()->InkrementSektor, form()->vorherigerSektor, form()->naechsterSektor})
        QVERIFY(buttons.contains(action));
    QCOMPARE(form()->Sektorschreiben->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QCOMPARE(form()->vorherigerSektor->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(form()->Inhalt->shortcut(), QKeySequence(Qt::Key_F1));
}

// After two steps forward the label reads "3 von 3" and the next link shows $0000, which ends the
// chain and disables the next step; reopening starts again at the first sector.
void EditFormTest::fileModeWalksTheChain() {
    QVERIFY(openFileMode("THREE.DAT"));
    QCOMPARE(form()->F_Name->text(), QStringLiteral("THREE.DAT"));
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("1 von 3"));
    QCOMPARE(form()->Dir_Nr->text(), QStringLiteral("$00"));
    QVERIFY(form()->naechsterSektor->isEnabled());
    QVERIFY(!form()->vorherigerSektor->isEnabled());
    QVERIFY(!form()->GotoSektor->isEnabled());
    QVERIFY(!form()->InkrementSektor->isEnabled());
    const QString first = form()->D_Sek->text();

    form()->naechsterSektor->trigger();
    form()->naechsterSektor->trigger();
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("3 von 3"));
    QCOMPARE(form()->N_Sek->text(), QStringLiteral("$0000"));
    QVERIFY(!form()->naechsterSektor->isEnabled());
    QVERIFY(form()->vorherigerSektor->isEnabled());
    form()->vorherigerSektor->trigger();
    form()->vorherigerSektor->trigger();
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("1 von 3"));
    QCOMPARE(form()->D_Sek->text(), first);
    QVERIFY(!form()->vorherigerSektor->isEnabled());

    form()->naechsterSektor->trigger();
    form()->SchliessenClick();
    QVERIFY(openFileMode("THREE.DAT"));
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("1 von 3"));
}

// Columns 2 and 19 both address byte 18 (row 1, 1*16 + 2 and 19 - 17), so each row checks that an
// edit in either half updates both cells and the buffer.
void EditFormTest::editingCells_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte");
    QTest::newRow("hex digits") << 2 << "4a"
                                << "4A"
                                << "J" << 0x4A;
    // An invalid hex digit turns the whole byte into 0, and a single digit leaves the byte
    // untouched until a second one arrives.
    QTest::newRow("non-hex is zero") << 2 << "g7"
                                     << "00"
                                     << " " << 0;
    QTest::newRow("one digit waits") << 2 << "4"
                                     << "00"
                                     << " " << 0;
    QTest::newRow("character") << 19 << "A"
                               << "41"
                               << "A" << 0x41;
    QTest::newRow("glyph") << 19 << "ä"
                           << "84"
                           << "ä" << 0x84;
    // Only the first character typed into a character cell is taken: "xy" stores 'x'.
    QTest::newRow("first of several") << 19 << "xy"
                                      << "78"
                                      << "x" << int('x');
}

void EditFormTest::editingCells() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, hex);
    QFETCH(QString, character);
    QFETCH(int, byte);
    QVERIFY(openDiskMode());
    form()->EditFeldSetEditText(column, 1, typed);
    QCOMPARE(cell(2, 1), hex);
    QCOMPARE(cell(19, 1), character);
    QCOMPARE(int(s->APUFFER[18]), byte);
    // Editing changes only the buffer; the work image keeps sector 1's byte 18 as written, 0.
    QCOMPARE(workByte(1, 18), 0); // nothing reaches the work file before Write
}

void EditFormTest::typingIntoTheGrid() {
    QVERIFY(openDiskMode());
    SectorGrid* grid = form()->EditFeld;
    // Row 0, column 3 is byte 3, whose character cell is column 20 (17 + 3).
    grid->setCurrentCell(0, 3);
    QLineEdit* editor = grid->openEditor(); // moving to a cell opens its editor
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("c"));
    QCOMPARE(editor->text(), QStringLiteral("c"));
    QCOMPARE(int(s->APUFFER[3]), 0); // one digit is not a byte yet
    QTest::keyClicks(editor, QStringLiteral("5"));
    QCOMPARE(editor->text(), QStringLiteral("C5"));
    QCOMPARE(int(s->APUFFER[3]), 0xC5);
    QCOMPARE(cell(20, 0), QStringLiteral("┼"));

    // A sector shown anew closes the editor; what it held does not reach the new sector.
    editor->setText(QStringLiteral("EE"));
    // Stepping to sector 2 reloads the grid while "EE" sits in the editor; cell(3, 0) still
    // reading "00" shows the leftover text was dropped, not applied to the new sector.
    form()->InkrementSektor->trigger();
    grid->setCurrentCell(5, 5);
    QCOMPARE(cell(3, 0), QStringLiteral("00"));

    // ASCIIEdit starts checked, so one trigger turns it off; then column 21 (byte 4) is ignored.
    form()->ASCIIEdit->trigger(); // off: a character cell takes no byte
    QVERIFY(!form()->ASCIIEdit->isChecked());
    form()->EditFeldSetEditText(21, 0, QStringLiteral("Z"));
    QCOMPARE(int(s->APUFFER[4]), 0);
}

void EditFormTest::writeAnsweredYesAndNo() {
    QVERIFY(openDiskMode());
    form()->EditFeldSetEditText(0, 0, QStringLiteral("99"));
    // Rueckfrage is on by default, so writing asks E_MSG 1 first. The answer false leaves the work
    // image and the SPEICHERN flag as they were while the grid keeps the edit.
    dialogs->answers.enqueue(false);
    form()->Sektorschreiben->trigger();
    QCOMPARE(dialogs->texts(), QStringList{tx(E_MSG, 1)});
    QCOMPARE(workByte(1, 0), BOOT_MARK);
    QCOMPARE(cell(0, 0), QStringLiteral("99")); // the question leaves the edit in place
    QVERIFY(!form()->model().SPEICHERN());

    dialogs->answers.enqueue(true);
    form()->Sektorschreiben->trigger();
    // Answering true writes the sector and sets SPEICHERN, the flag that later makes closing offer
    // a save.
    QCOMPARE(workByte(1, 0), 0x99);
    QVERIFY(form()->model().SPEICHERN());
}

void EditFormTest::linkBytesFollowTheOption() {
    QVERIFY(openFileMode("THREE.DAT"));
    const std::int32_t n = s->SEK_NR;
    // Rueckfrage starts checked; this trigger turns the write question off so the writes below
    // need no queued answers.
    form()->Rueckfrage->trigger();
    // Row 7, column 14 is byte 126 (7 * 16 + 14). With LinkBytesRO on, the write keeps the
    // original link byte, so the work image still holds a nonzero value.
    form()->EditFeldSetEditText(14, 7, QStringLiteral("00")); // byte 126: next sector, low
    form()->Sektorschreiben->trigger();
    QVERIFY(workByte(n, 126) != 0);
    QCOMPARE(form()->N_Sek->text(), QStringLiteral("$0000")); // shown until read again

    // Turning LinkBytesRO off lets the same edit through, and byte 126 becomes 0 in the work
    // image.
    form()->LinkBytesRO->trigger();
    form()->EditFeldSetEditText(14, 7, QStringLiteral("00"));
    form()->Sektorschreiben->trigger();
    QCOMPARE(workByte(n, 126), 0);
}

void EditFormTest::restoreAfterWrite() {
    QVERIFY(openDiskMode());
    form()->Rueckfrage->setChecked(false);
    form()->EditFeldSetEditText(0, 0, QStringLiteral("22"));
    form()->Sektorschreiben->trigger();
    // Rereading shows the written 0x22. Restore goes back further, to the bytes before the write,
    // and only changes the grid until the next write puts 0x11 back.
    form()->Sektorneulesen->trigger();
    QCOMPARE(cell(0, 0), QStringLiteral("22"));
    form()->Wiederherstellen->trigger();
    QCOMPARE(cell(0, 0), QStringLiteral("11"));
    QCOMPARE(workByte(1, 0), 0x22);
    form()->Sektorschreiben->trigger();
    QCOMPARE(workByte(1, 0), BOOT_MARK);
}

// Input is read as hex with or without "$" and clamped to sectors 1 to $2D0 (720): "0" becomes
// $0001, "FFFF" becomes $02D0. Only the middle value $0168 leaves both steps enabled.
void EditFormTest::gotoThroughTheInputBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sector");
    QTest::addColumn<bool>("increment");
    QTest::addColumn<bool>("decrement");
    QTest::newRow("$2D0") << "$2D0"
                          << "$02D0" << false << true;
    QTest::newRow("0") << "0"
                       << "$0001" << true << false;
    QTest::newRow("FFFF") << "FFFF"
                          << "$02D0" << false << true;
    QTest::newRow("168") << "168"
                         << "$0168" << true << true;
}

void EditFormTest::gotoThroughTheInputBox() {
    QFETCH(QString, typed);
    QFETCH(QString, sector);
    QFETCH(bool, increment);
    QFETCH(bool, decrement);
    QVERIFY(openDiskMode());
    dialogs->inputs.enqueue(typed);
    form()->GotoSektor->trigger();
    QCOMPARE(dialogs->inputPrompts, QStringList({tx(E_MSG, 2), tx(E_MSG, 3), QStringLiteral("1")}));
    QCOMPARE(form()->D_Sek->text(), sector);
    QCOMPARE(form()->InkrementSektor->isEnabled(), increment);
    QCOMPARE(form()->DekrementSektor->isEnabled(), decrement);

    // A cancelled input box (nullopt) leaves the sector shown unchanged.
    dialogs->inputs.enqueue(std::nullopt);
    form()->GotoSektor->trigger();
    QCOMPARE(form()->D_Sek->text(), sector);
}

void EditFormTest::stepsEnableAndDisable() {
    QVERIFY(openDiskMode());
    form()->InkrementSektor->trigger();
    QCOMPARE(form()->D_Sek->text(), QStringLiteral("$0002"));
    QVERIFY(form()->DekrementSektor->isEnabled());
    form()->DekrementSektor->trigger();
    QVERIFY(!form()->DekrementSektor->isEnabled());
    // $2CF is one below the last sector, so one increment reaches $2D0 and disables the increment
    // step.
    dialogs->inputs.enqueue(QStringLiteral("2CF"));
    form()->GotoSektor->trigger();
    QVERIFY(form()->InkrementSektor->isEnabled());
    form()->InkrementSektor->trigger();
    QCOMPARE(form()->D_Sek->text(), QStringLiteral("$02D0"));
    QVERIFY(!form()->InkrementSektor->isEnabled());
}

// The save dialog proposes the loaded file name in its folder. Choosing an .xfd target writes 720
// * 128 = 92160 bytes with no header, and imageByte reads the edited byte back from it.
void EditFormTest::saveOnClosingWritesALoadableImage() {
    QVERIFY(openDiskMode());
    form()->Rueckfrage->setChecked(false);
    form()->InkrementSektor->trigger();
    form()->EditFeldSetEditText(5, 0, QStringLiteral("C3"));
    form()->Sektorschreiben->trigger();
    const QString target = home->images() + QStringLiteral("/saved.xfd");
    dialogs->saveFiles.enqueue(target);
    form()->Schliessen->trigger();
    QVERIFY(!form()->isVisible());
    QCOMPARE(dialogs->lastSaveProposal, QStringLiteral("disk.atr"));
    QCOMPARE(dialogs->lastSaveDirectory, home->images());
    QCOMPARE(QFileInfo(target).size(), 92160);
    QCOMPARE(imageByte(target, 2, 5), 0xC3);
    QCOMPARE(cell(0, 0), QString()); // closing empties the grid

    // Saving over the loaded image itself.
    QVERIFY(openDiskMode());
    form()->EditFeldSetEditText(0, 0, QStringLiteral("5A"));
    form()->Sektorschreiben->trigger();
    dialogs->saveFiles.enqueue(imagePath());
    form()->reject(); // Escape
    QCOMPARE(QFileInfo(imagePath()).size(), 92176);
    QCOMPARE(imageByte(imagePath(), 1, 0), 0x5A);
    QVERIFY(dialogs->shown.isEmpty());
}

// The edit is never written, so the close question is answered No and the save dialog is never
// reached: its queued file stays unused and no file appears.
void EditFormTest::noSaveOfferWithoutAWrite() {
    QVERIFY(openDiskMode());
    form()->EditFeldSetEditText(0, 0, QStringLiteral("77"));
    dialogs->saveFiles.enqueue(home->images() + QStringLiteral("/never.atr"));
    dialogs->choices.enqueue(Dialogs::Answer::No);
    form()->SchliessenClick();
    QVERIFY(!form()->isVisible());
    QCOMPARE(dialogs->saveFiles.size(), 1);
    QVERIFY(!QFile::exists(home->images() + QStringLiteral("/never.atr")));
}

void EditFormTest::failedSaveIsReportedAndKeepsTheTarget() {
    QVERIFY(openDiskMode());
    form()->Rueckfrage->setChecked(false);
    // A write with no edits still marks the image for saving. Saving into a missing folder reports
    // one error, creates no folders and keeps the editor open.
    form()->Sektorschreiben->trigger();
    dialogs->saveFiles.enqueue(home->path() + QStringLiteral("/no/such/folder/disk.atr"));
    form()->SchliessenClick();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown.first().kind, ScriptedDialogs::Kind::Error);
    QVERIFY(!QDir(home->path() + QStringLiteral("/no")).exists());
    QVERIFY(form()->isVisible());
}

void EditFormTest::atxIsSavedAsAnAtrBesideItNeverOverItself() {
    const QString images = home->images();
    const QString atx = images + QStringLiteral("/game.atx");
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.sector(1)[0] = BOOT_MARK;
    disk.addFile("THREE.DAT", std::string(300, 'T'));
    diskwriter::writeFile(atx.toStdString(), diskwriter::atx(disk));
    // The ATX's bytes are kept so the refused save can be checked byte for byte.
    QFile original(atx);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    THauptForm* w = &windows->HauptForm();
    // The open menu takes its folder from the scripted directory queue; then the row named
    // game.atx is selected and loaded by double click.
    dialogs->directories.enqueue(images);
    w->MenuItemOpenClick();
    for (int row = 0; row < w->PcList->count(); ++row)
        if (s->PLISTE[static_cast<std::size_t>(row)].NAME == "game.atx")
            w->PcList->setCurrentRow(row);
    w->PcListDblClick();
    dialogs->clear();

    // The user insists on the ATX itself: refused, the file stays as it was.
    QVERIFY(openDiskMode());
    QCOMPARE(cell(0, 0), QStringLiteral("11"));
    form()->Rueckfrage->setChecked(false);
    form()->EditFeldSetEditText(0, 0, QStringLiteral("5A"));
    form()->Sektorschreiben->trigger();
    dialogs->saveFiles.enqueue(atx);
    form()->Schliessen->trigger();
    // For an ATX image the proposal is an .atr name beside it. Insisting on the ATX gives the
    // "Disk RO" error and leaves its file bytes exactly as they were.
    QCOMPARE(dialogs->lastSaveProposal, QStringLiteral("game.atr"));
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("Disk RO")});
    QCOMPARE(dialogs->shown.first().kind, ScriptedDialogs::Kind::Error);
    QFile after(atx);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);

    // The proposed ATR beside it.
    dialogs->clear();
    QVERIFY(openDiskMode());
    form()->Rueckfrage->setChecked(false);
    form()->EditFeldSetEditText(0, 0, QStringLiteral("5A"));
    form()->Sektorschreiben->trigger();
    dialogs->saveFiles.enqueue(images + QStringLiteral("/game.atr"));
    form()->Schliessen->trigger();
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(imageByte(images + QStringLiteral("/game.atr"), 1, 0), 0x5A);
}

// Rueckfrage, LinkBytesRO and ASCIIEdit all start checked. Toggles survive closing and reopening,
// and with Rueckfrage off a write shows no dialog yet still sets SPEICHERN.
void EditFormTest::optionsKeepTheirMarks() {
    QVERIFY(openDiskMode());
    QVERIFY(form()->Rueckfrage->isChecked());
    QVERIFY(form()->LinkBytesRO->isChecked());
    QVERIFY(form()->ASCIIEdit->isChecked());
    form()->Rueckfrage->trigger();
    form()->LinkBytesRO->trigger();
    form()->SchliessenClick();
    QVERIFY(openDiskMode());
    QVERIFY(!form()->Rueckfrage->isChecked());
    QVERIFY(!form()->LinkBytesRO->isChecked());
    QVERIFY(form()->ASCIIEdit->isChecked());
    form()->Sektorschreiben->trigger();
    QVERIFY(dialogs->shown.isEmpty()); // no question asked
    QVERIFY(form()->model().SPEICHERN());
}

void EditFormTest::unreadableStartSectorIsReportedAndCloses() {
    // An earlier opening, then a view that reads a file into the buffer: closing after the
    // failed start asks nothing about bytes the editor no longer shows.
    QVERIFY(openFileMode("THREE.DAT"));
    form()->SchliessenClick();
    // Filling the buffer with 0xEE leaves bytes in it that differ from what the editor showed
    // last.
    std::fill(s->APUFFER.begin(), s->APUFFER.end(), 0xEE);
    // The check accepts either result of the helper, since the failed start sector hides the
    // editor later. Exactly one text, the error, shows that no question was asked about the 0xEE
    // bytes.
    QVERIFY(openFileMode("BAD.DAT") || form()->isVisible());
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("File not readable")});
    // The editor closes itself after the error through the event loop, so the test waits for it
    // instead of checking at once.
    QVERIFY(QTest::qWaitFor([this] { return !form()->isVisible(); }));
}

void EditFormTest::englishTexts() {
    // SPX = 2 selects English; tx uses language 1 for the German defaults.
    s->SPX = 2;
    QVERIFY(openFileMode("THREE.DAT"));
    QCOMPARE(form()->Datei->title(), QStringLiteral("File"));
    QCOMPARE(form()->Sektorschreiben->text(), QStringLiteral("Write sector"));
    QCOMPARE(form()->naechsterSektor->toolTip(), QStringLiteral("to next logical sector"));
    QCOMPARE(form()->Label2->text(), QStringLiteral("File sec:"));
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("1 of 3"));
}

void EditFormTest::toolBarToggle() {
    QVERIFY(openDiskMode());
    const int height = form()->height();
    // Hiding the tool bar shrinks the window by its height and showing it restores that height
    // exactly.
    form()->Symbolleiste->trigger();
    QVERIFY(form()->Iconleiste->isHidden());
    QVERIFY(form()->height() < height);
    form()->Symbolleiste->trigger();
    QVERIFY(!form()->Iconleiste->isHidden());
    QCOMPARE(form()->height(), height);
    form()->Symbolleiste->trigger();
    const int shortened = form()->height();
    form()->SchliessenClick();
    // A new opening shows the tool bar and rechecks Symbolleiste, but keeps the height left by the
    // last hiding.
    QVERIFY(openDiskMode()); // every opening shows the tool bar again
    QVERIFY(form()->Symbolleiste->isChecked());
    QVERIFY(!form()->Iconleiste->isHidden());
    QCOMPARE(form()->height(), shortened); // and keeps the height the hiding left
}

void EditFormTest::opensBesideTheMainWindowEveryTime() {
    THauptForm* w = &windows->HauptForm();
    form()->resize(300, 200);
    // Each opening places the editor's frame 50 right and 20 down from the main window's frame,
    // even after the user moved it to (400, 300) before closing.
    for (const QPoint at : {QPoint(20, 40), QPoint(60, 10)}) {
        w->move(at);
        QVERIFY(openDiskMode());
        QCOMPARE(form()->frameGeometry().topLeft(), w->frameGeometry().topLeft() + QPoint(50, 20));
        form()->move(400, 300); // where the user left it
        form()->SchliessenClick();
    }
}

// Renaming THREE.DAT in the directory sector, declining the save, then looking at a picture:
// the image was once read again from its file and the rename was gone.
void EditFormTest::pictureRoundTripKeepsAWrittenSector() {
    THauptForm* w = &windows->HauptForm();
    QVERIFY(openDiskMode());
    form()->Rueckfrage->setChecked(false);
    dialogs->inputs.enqueue(QStringLiteral("169"));
    // Sector $169, row 0, column 5 is byte 5, the first name character of entry 0, THREE.DAT.
    form()->GotoSektor->trigger();
    form()->EditFeldSetEditText(5, 0, QStringLiteral("5A")); // 'T' of THREE becomes 'Z'
    form()->Sektorschreiben->trigger();
    // The save dialog queue is empty here, so the save is cancelled, yet the write stays in the
    // work image.
    form()->SchliessenClick(); // the save dialog is cancelled
    QVERIFY(!form()->isVisible());
    QCOMPARE(workByte(0x169, 5), int('Z'));

    w->AtariList->setCurrentRow(0);
    w->AtariListEnter();
    // Opening the picture view must not reload the image from its file: the renamed entry, the
    // modified flag and the list text "ZHREE" all remain.
    w->MenuItemBildClick(); // the graphics-mode dialog and the picture window open and close
    QCOMPARE(workByte(0x169, 5), int('Z'));
    QVERIFY(s->image->modified());
    QVERIFY(w->AtariList->item(0)->text().startsWith(QStringLiteral("ZHREE")));

    // Clicking the image's line, and the disk editor opened from it, keep it too.
    w->PcListClick();
    w->PcListEnter();
    w->MenuItemDiskEdit->trigger();
    QVERIFY(form()->isVisible());
    dialogs->inputs.enqueue(QStringLiteral("169"));
    form()->GotoSektor->trigger();
    QCOMPARE(cell(5, 0), QStringLiteral("5A"));
    form()->SchliessenClick();
    // The file on disk is still the original 92176-byte image with 'T' in place, since no save was
    // accepted.
    QCOMPARE(QFileInfo(imagePath()).size(), 92176);
    QCOMPARE(imageByte(imagePath(), 0x169, 5), int('T')); // nothing saved unasked
}

void EditFormTest::closingAsksAboutUnwrittenBytes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("saveOffered");
    // Cancel keeps the editor open with the edit unwritten. No closes without writing, and Yes
    // writes 0x77 and then offers a save, seen in a non-empty save proposal.
    QTest::newRow("cancel") << int(Dialogs::Answer::Cancel) << true << int(BOOT_MARK) << false;
    QTest::newRow("no") << int(Dialogs::Answer::No) << false << int(BOOT_MARK) << false;
    QTest::newRow("yes") << int(Dialogs::Answer::Yes) << false << 0x77 << true;
}

void EditFormTest::closingAsksAboutUnwrittenBytes() {
    QFETCH(int, answer);
    QFETCH(bool, open);
    QFETCH(int, written);
    QFETCH(bool, saveOffered);
    QVERIFY(openDiskMode());
    form()->EditFeldSetEditText(0, 0, QStringLiteral("77"));
    dialogs->choices.enqueue(Dialogs::Answer(answer));
    form()->SchliessenClick();
    // The close question is E_MSG 4, asked because the grid holds a byte not yet written.
    QCOMPARE(dialogs->texts(), QStringList{tx(E_MSG, 4)});
    QCOMPARE(form()->isVisible(), open);
    QCOMPARE(workByte(1, 0), written);
    QCOMPARE(!dialogs->lastSaveProposal.isEmpty(), saveOffered);
    if (open) {
        QCOMPARE(cell(0, 0), QStringLiteral("77")); // the edit is still there
        // Restore discards the edit, so the second close asks nothing and shown keeps its single
        // entry.
        form()->Wiederherstellen->trigger();
        form()->SchliessenClick(); // nothing left to ask about
        QVERIFY(!form()->isVisible());
        QCOMPARE(dialogs->shown.size(), 1);
    }
}

void EditFormTest::failedSaveKeepsTheWindowAndTheChanges_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("missing folder") << false;
    QTest::newRow("full disk") << true;
}

// A failed save leaves the window open with the written sectors and the edits as they were,
// so the user can save elsewhere; the target is not touched.
void EditFormTest::failedSaveKeepsTheWindowAndTheChanges() {
    QFETCH(bool, diskFull);
    QVERIFY(openDiskMode());
    form()->Rueckfrage->setChecked(false);
    // Sector 1 gets 0x66 written, while 0x44 at byte 1 stays only in the grid; the queued No
    // answers the close question about it.
    form()->EditFeldSetEditText(0, 0, QStringLiteral("66"));
    form()->Sektorschreiben->trigger();
    form()->EditFeldSetEditText(1, 0, QStringLiteral("44")); // not written
    const QString target =
        diskFull ? imagePath() : home->path() + QStringLiteral("/no/such/folder/disk.atr");
    dialogs->saveFiles.enqueue(target);
    dialogs->choices.enqueue(Dialogs::Answer::No);
    // For the full-disk case the file size limit drops to 4096 bytes, far below the 92176 an ATR
    // save needs. SIGXFSZ is ignored so the oversized write fails with an error instead of ending
    // the test process. The old limit is restored right after the close.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    if (diskFull) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    form()->SchliessenClick();
    setrlimit(RLIMIT_FSIZE, &limit);
    QVERIFY(form()->isVisible());
    QCOMPARE(dialogs->shown.last().kind, ScriptedDialogs::Kind::Error);
    QCOMPARE(cell(0, 0), QStringLiteral("66"));
    QCOMPARE(cell(1, 0), QStringLiteral("44"));
    // After the failed save the image is still marked modified, the file on disk keeps the boot
    // mark, and the folder holds only disk.atr, hidden files included.
    QVERIFY(s->image->modified());
    QCOMPARE(imageByte(imagePath(), 1, 0), int(BOOT_MARK));
    QCOMPARE(QDir(home->images()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("disk.atr")});

    // A second close answered Yes writes the pending 0x44 before saving, so the rescued image
    // holds both the earlier write and the late edit.
    const QString elsewhere = home->images() + QStringLiteral("/rescued.atr");
    dialogs->saveFiles.enqueue(elsewhere);
    dialogs->choices.enqueue(Dialogs::Answer::Yes);
    form()->SchliessenClick();
    QVERIFY(!form()->isVisible());
    QCOMPARE(imageByte(elsewhere, 1, 0), 0x66);
    QCOMPARE(imageByte(elsewhere, 1, 1), 0x44);
}

void EditFormTest::shortBootSectorShowsItsMissingHalfAbsent() {
    // Double-density sectors are 256 bytes, but this image stores its first sectors at half size.
    // Their rows 8 to 15 appear empty, read-only and with another background, while row 7, column
    // 15 (byte 127) is editable.
    diskwriter::Disk disk = diskwriter::Disk::doubleDensity();
    disk.sector(1)[0] = BOOT_MARK;
    diskwriter::writeFile(imagePath().toStdString(), disk.atrShortBootSectors());
    THauptForm* w = &windows->HauptForm();
    // Reloads the overwritten disk.atr into the session before the editor opens on it.
    w->PcListDblClick();
    QVERIFY(openDiskMode());
    QCOMPARE(cell(0, 0), QStringLiteral("11"));
    QVERIFY(form()->EditFeld->item(7, 15)->flags() & Qt::ItemIsEditable);
    for (const int column : {0, 15, 17, 32}) {
        QVERIFY(!(form()->EditFeld->item(8, column)->flags() & Qt::ItemIsEditable));
        QCOMPARE(cell(column, 8), QString());
    }
    QVERIFY(form()->EditFeld->item(8, 0)->background() !=
            form()->EditFeld->item(7, 0)->background());
    // Three increments from sector 1 reach sector 4, which is stored whole, so row 15 is editable
    // and shows "00".
    form()->InkrementSektor->trigger();
    form()->InkrementSektor->trigger();
    form()->InkrementSektor->trigger(); // sector 4 is whole
    QVERIFY(form()->EditFeld->item(15, 15)->flags() & Qt::ItemIsEditable);
    QCOMPARE(cell(0, 15), QStringLiteral("00"));
}

// A cell's editor would take Ctrl+Z as its undo and Ctrl+V as paste; the menu gives them to
// Restore and to the previous sector of the chain.
void EditFormTest::commandKeysWinOverAnOpenCellEditor() {
    QVERIFY(openFileMode("THREE.DAT"));
    // Menu shortcuts fire only while the editor is the active window, so the test waits for
    // activation before sending keys.
    form()->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == form(); }));
    form()->naechsterSektor->trigger();
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("2 von 3"));
    const QString before = cell(2, 1);
    SectorGrid* grid = form()->EditFeld;
    // Row 1, column 2 is byte 18 in sector 2 of the chain; typing "AB" shows at once in cell(2,
    // 1).
    grid->setCurrentCell(1, 2); // row, column: the cell of byte 18
    QLineEdit* editor = grid->openEditor();
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("AB"));
    QCOMPARE(cell(2, 1), QStringLiteral("AB"));
    // Ctrl+Z reaches Restore rather than the line edit's undo: the cell returns to its earlier
    // value and nothing is left unwritten.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(2, 1), before);
    QVERIFY(!form()->model().unwritten());

    QApplication::clipboard()->setText(QStringLiteral("FF"));
    grid->setCurrentCell(3, 4);
    editor = grid->openEditor();
    QVERIFY(editor != nullptr);
    // Ctrl+V steps to the previous chain sector instead of pasting "FF" from the clipboard, so the
    // sector changes and the byte 52 cell at cell(4, 3) does not hold the pasted text.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form()->F_Sek->text(), QStringLiteral("1 von 3"));
    QVERIFY(!form()->model().unwritten());
    QVERIFY(cell(4, 3) != QStringLiteral("FF"));
}

// Builds the QApplication the windows and clipboard need, then runs every private slot as a test,
// with init and cleanup around each.
QTEST_MAIN(EditFormTest)
#include "editform_test.moc"
