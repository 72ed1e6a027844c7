// The main window's picture and character-set commands: the size question, the mode
// proposal and its dialog, and the image loaded afresh after the picture window.
#include "core/session.h"
#include "core/strings.h"
#include "diskwriter/diskwriter.h"
#include "picture_fixture.h"
#include "shell/ui/browselist.h"
#include "shell/ui/mainwindow.h"
#include "support/window_test_home.h"
#include "widgets/scripteddialogs.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace plinth;
using testsupport::Bytes;

// Each test starts from the main window that init builds, with pics.atr opened and its root
// directory listed; child windows go to the opener set in init, which records them in opened and
// lets onOpen play the user's part in that window.
class PictureActionsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void characterSetSizeQuestion_data();
    void characterSetSizeQuestion();
    void modeProposal_data();
    void modeProposal();
    void cancelledModeDialogOpensNoPicture();
    void imageIsLoadedAfreshAfterThePicture();
    void labelsFollowTheLineAfterThePicture_data();
    void labelsFollowTheLineAfterThePicture();

  private:
    void selectFile(const char* name);

    std::unique_ptr<testsupport::WindowTestHome> home;
    std::unique_ptr<Session> s;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<THauptForm> w;
    // Every child window asked for since init, in the order asked.
    QList<ChildWindow> opened;
    // Per-test hook called for each child window; init clears it so no test sees another's.
    std::function<void(ChildWindow)> onOpen;
    // PcList row of pics.atr once init has clicked it; -1 before that.
    int imageRow = -1;
};

void PictureActionsTest::init() {
    home = std::make_unique<testsupport::WindowTestHome>();
    QVERIFY(home->isValid());
    // The files cover each case the tests choose by: character sets of 1024, 1025 and 512 bytes,
    // pictures of 7680 and 7684 bytes, and two files beginning 0xFF 0x80, the second also 7684
    // bytes long so that its header and its size point to different modes.
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.addFile("FONT.FNT", Bytes(1024, 1));
    disk.addFile("FONT1025.FNT", Bytes(1025, 1));
    disk.addFile("SMALL.FNT", Bytes(512, 1));
    disk.addFile("GR8.PIC", Bytes(7680, 2));
    disk.addFile("GR15.PIC", Bytes(7684, 2));
    disk.addFile("KOALA.PIC", testsupport::koalaFile(1, {0x05, 0xAA}));
    Bytes koalaSized(7684, 0);
    koalaSized[0] = 0xFF;
    koalaSized[1] = 0x80;
    disk.addFile("KOALA2.PIC", koalaSized);
    // ART holds a second picture and character set for the sub-directory rows of
    // labelsFollowTheLineAfterThePicture.
    const int art = disk.addDirectory("ART");
    disk.addFile("README.TXT", "ART\x9b", 0x42, art);
    disk.addFile("DEEP.FNT", Bytes(1024, 3), 0x42, art);
    disk.addFile("DEEP.PIC", Bytes(7680, 4), 0x42, art);
    diskwriter::writeFile(home->images().toStdString() + "/pics.atr", disk.atr());

    s = std::make_unique<Session>();
    dialogs = std::make_unique<ScriptedDialogs>();
    opened.clear();
    onOpen = nullptr;
    imageRow = -1;
    w = std::make_unique<THauptForm>(*s, *dialogs);
    w->setChildOpener([this](ChildWindow window) {
        opened << window;
        if (onOpen) onOpen(window);
    });
    QVERIFY(testsupport::highlightImage(*w, *dialogs, *s, home->images(), "pics.atr"));
    imageRow = w->PcList->currentRow();
    // After the click on the highlighted image the dialogs seen so far are cleared, so each test
    // counts only its own.
    w->PcListClick();
    dialogs->clear();
}

void PictureActionsTest::cleanup() {
    // w holds references to *s and *dialogs, and the next init replaces both before it builds a
    // new window, so the window must go first.
    w.reset();
    home.reset();
}

// Spaces are removed from each row before the prefix test so padded names still match; the first
// matching row is selected and clicked as a user would, and a missing name fails the test with
// that name as its message.
void PictureActionsTest::selectFile(const char* name) {
    for (int row = 0; row < w->AtariList->count(); ++row) {
        if (w->AtariList->item(row)
                ->text()
                .remove(QLatin1Char(' '))
                .startsWith(QLatin1String(name))) {
            w->AtariList->setCurrentRow(row);
            w->AtariListClick();
            return;
        }
    }
    QFAIL(name);
}

// Only the 512-byte file is questioned; 1024 and 1025 bytes both pass without a question, and the
// answer decides whether the picture opens.
void PictureActionsTest::characterSetSizeQuestion_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1024 bytes") << "FONT.FNT" << false << false << true;
    QTest::newRow("1025 bytes") << "FONT1025.FNT" << false << false << true;
    QTest::newRow("512 bytes, No") << "SMALL.FNT" << true << false << false;
    QTest::newRow("512 bytes, Yes") << "SMALL.FNT" << true << true << true;
}

void PictureActionsTest::characterSetSizeQuestion() {
    QFETCH(QString, file);
    QFETCH(bool, asked);
    QFETCH(bool, answer);
    QFETCH(bool, shown);
    selectFile(file.toLatin1().constData());
    // The answer is queued in every row but only taken when the question is asked, so in the
    // unasked rows it stays unused.
    dialogs->answers.enqueue(answer);
    w->MenuItemZeichensatzColor->trigger();
    QCOMPARE(dialogs->shown.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Question);
        QCOMPARE(dialogs->shown[0].text,
                 QStringLiteral("Kein Standard-Zeichensatzformat\r\n\r\nTrotzdem anzeigen?"));
    }
    QCOMPARE(opened, shown ? QList<ChildWindow>{ChildWindow::Picture} : QList<ChildWindow>{});
    // MODE 0 and TYP 1 hold in every row, even when No keeps the picture closed, and the focus
    // returns to the file list.
    QCOMPARE(s->MODE, 0);
    QCOMPARE(s->TYP, 1);
    QVERIFY(w->AtariList->hasFocus());
}

void PictureActionsTest::modeProposal_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("proposed");
    QTest::newRow("7680 bytes") << "GR8.PIC" << 0;
    QTest::newRow("7684 bytes") << "GR15.PIC" << 1;
    QTest::newRow("$FF $80") << "KOALA.PIC" << 3;
    // The 0xFF 0x80 start proposes 3 even for KOALA2.PIC, whose 7684 bytes alone would propose 1,
    // as GR15.PIC shows.
    QTest::newRow("$FF $80 and 7684 bytes") << "KOALA2.PIC" << 3;
}

void PictureActionsTest::modeProposal() {
    QFETCH(QString, file);
    QFETCH(int, proposed);
    selectFile(file.toLatin1().constData());
    int seen = -1;
    // The hook reads the TYP proposed when the mode dialog opens, then changes it as a user's
    // choice would; the picture must then open with that choice and with MODE 1.
    onOpen = [&](ChildWindow window) {
        if (window == ChildWindow::GraphicsMode) {
            seen = s->TYP;
            s->TYP = 2; // the user picks GTIA
        }
    };
    w->MenuItemBild->trigger();
    QCOMPARE(seen, proposed);
    QCOMPARE(opened, QList<ChildWindow>({ChildWindow::GraphicsMode, ChildWindow::Picture}));
    QCOMPARE(s->MODE, 1);
    QCOMPARE(s->TYP, 2);
}

void PictureActionsTest::cancelledModeDialogOpensNoPicture() {
    selectFile("GR8.PIC");
    onOpen = [&](ChildWindow window) {
        // Setting F_ABBR in the mode dialog cancels it, so no picture window follows and the focus
        // goes back to the file list.
        if (window == ChildWindow::GraphicsMode) s->F_ABBR = true;
    };
    w->MenuItemBild->trigger();
    QCOMPARE(opened, QList<ChildWindow>{ChildWindow::GraphicsMode});
    QVERIFY(w->AtariList->hasFocus());
}

void PictureActionsTest::imageIsLoadedAfreshAfterThePicture() {
    selectFile("GR15.PIC");
    const int row = w->AtariList->currentRow();
    onOpen = [&](ChildWindow window) {
        // Emptying the list while the picture is open shows that the main window lists the image
        // again afterwards: the same row is selected and PcList keeps the row from init.
        if (window == ChildWindow::Picture) w->AtariList->clear();
    };
    w->MenuItemBild->trigger();
    QVERIFY2(w->AtariList->count() > row, "the root directory is listed again");
    QCOMPARE(w->AtariList->currentRow(), row);
    QVERIFY(w->AtariList->hasFocus());
    QCOMPARE(w->PcList->currentRow(), imageRow);
}

// Closing the picture window leaves the main window where the picture was listed: the same
// level, the picture's line highlighted, its name and type in the labels and its actions on.
void PictureActionsTest::labelsFollowTheLineAfterThePicture_data() {
    QTest::addColumn<QString>("directory"); // entered before; empty for the root
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("picture"); // the picture command, else the character set
    QTest::addColumn<QString>("type");
    QTest::newRow("picture") << ""
                             << "GR15.PIC" << true << "Bildfile";
    QTest::newRow("character set") << ""
                                   << "FONT1025.FNT" << false << "Zeichensatz";
    QTest::newRow("picture in a sub-directory") << "ART"
                                                << "DEEP.PIC" << true << "Bildfile";
    QTest::newRow("character set in a sub-directory") << "ART"
                                                      << "DEEP.FNT" << false << "Zeichensatz";
}

void PictureActionsTest::labelsFollowTheLineAfterThePicture() {
    QFETCH(QString, directory);
    QFETCH(QString, file);
    QFETCH(bool, picture);
    QFETCH(QString, type);
    // A sub-directory is entered by selecting it and double-clicking, so the file is then listed
    // one level down.
    if (!directory.isEmpty()) {
        selectFile(directory.toLatin1().constData());
        w->AtariListDblClick();
    }
    selectFile(file.toLatin1().constData());
    const int row = w->AtariList->currentRow();
    // The file must not be on row 0, so the row check after the command cannot pass merely because
    // the selection went back to the top.
    QVERIFY(row > 0);
    (picture ? w->MenuItemBild : w->MenuItemZeichensatz)->trigger();
    QVERIFY(opened.contains(ChildWindow::Picture));
    QCOMPARE(w->AtariList->selectedRow(), row);
    QVERIFY(w->AtariList->item(row)->text().remove(QLatin1Char(' ')).startsWith(file));
    QVERIFY2(w->LabelAtariFile->text().remove(QLatin1Char(' ')).endsWith(file),
             qPrintable(w->LabelAtariFile->text()));
    QCOMPARE(w->LabelFileTyp->text(), type);
    // Only the command matching the file's type stays enabled, up-directory only below the root,
    // and STX counts the level entered: 0 at the root, 1 in ART.
    QCOMPARE(w->MenuItemBild->isEnabled(), picture);
    QCOMPARE(w->MenuItemZeichensatz->isEnabled(), !picture);
    QCOMPARE(w->MenuItemUpDir->isEnabled(), !directory.isEmpty());
    QCOMPARE(s->STX, directory.isEmpty() ? 0 : 1);
    QVERIFY(w->AtariList->hasFocus());
}

QTEST_MAIN(PictureActionsTest)
#include "picture_actions_test.moc"
