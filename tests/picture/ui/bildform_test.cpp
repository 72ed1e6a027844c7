// The picture window, the graphics-mode dialog and the colour dialog, on files put into a
// fresh session as the main window leaves them.
#include "core/strings.h"
#include "picture/colors.h"
#include "picture/ui/bildform.h"
#include "picture/ui/farbform.h"
#include "picture/ui/grmodusform.h"
#include "picture/ui/pictureview.h"
#include "picture/view.h"
#include "picture_fixture.h"
#include "pictures/sample_pictures.h"
#include "widgets/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cstdlib>
#include <memory>

using namespace plinth;
using testsupport::Bytes;

namespace {

// Opaque black as QImage::pixel returns it, with the alpha byte set.
constexpr QRgb BLACK = 0xFF000000;

// The form takes the file's name from ALISTE at I_AKT, so entry 0 is filled and made current.
Session sessionWith(const Bytes& file, const char* name, std::uint8_t MODE, std::int32_t TYP) {
    Session s = testsupport::sessionWithFile(file);
    s.ALISTE[0].NAME = name;
    s.I_AKT = 0;
    s.MODE = MODE;
    s.TYP = TYP;
    return s;
}

// The session is taken by value, so painting, which may take file colours into the palette, leaves
// the caller's session unchanged; the result is the reference image for the form's picture.
QImage drawn(Session s) {
    Bitmap bitmap = newViewBitmap(s);
    paintView(s, bitmap);
    return toImage(bitmap);
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after each one.
class BildFormTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void opensWithPictureCaptionAndStatusLine();
    void colourCommandOnlyForColourViews_data();
    void colourCommandOnlyForColourViews();
    void invertTwiceGivesTheDrawnPicture();
    void escapeLeavesThePictureOpen();
    void colourChangeDrawsAfreshNotInverted();
    void unchangedColoursKeepTheInvertedPicture();
    void savingWritesTheBitmapInItsOwnSize_data();
    void savingWritesTheBitmapInItsOwnSize();
    void cancelledSaveWritesNothing();
    void printingIntoTheFrame();
    void copyPutsTheBitmapOnTheClipboard();
    void toolBarToggleChangesTheHeight();
    void opensBesideTheMainWindowEveryTime();
    void unknownKoalaPackingShowsTheError();
    void germanTexts();

    void modeDialogPreselectsAndSetsTyp();
    void modeDialogCancelAndCloseBox();

    void colourDialogCancelRestores();
    void colourDialogPresetTurnsFileColoursOff();
    void colourDialogCancelledChooser();
    void colourDialogCheckBoxOnly();
    void colourDialogCloseBoxKeepsColours();
    void colourChooserStartsWithTheLastChosenColour();

  private:
    // Puts the session in s and shows a new form on it.
    void open(Session session);

    // Held by pointer so the session's address stays fixed while the form keeps a reference to it.
    std::unique_ptr<Session> s;
    // Holds the queued answers for save, print, colour and message dialogs and records what was
    // shown.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TBildForm> form;
    // Every child window the form asked to open, in order.
    QList<ChildWindow> opened;
    std::function<void()> colourDialog; // what the colour dialog does when opened
};

// A fresh ScriptedDialogs per test keeps queued answers and recorded messages from reaching the
// next test.
void BildFormTest::init() {
    dialogs = std::make_unique<ScriptedDialogs>();
    opened.clear();
    colourDialog = nullptr;
}

// The form refers to the session, so it is destroyed before the session.
void BildFormTest::cleanup() {
    form.reset();
    s.reset();
}

void BildFormTest::open(Session session) {
    s = std::make_unique<Session>(std::move(session));
    form = std::make_unique<TBildForm>(*s, *dialogs);
    // Child windows are not really opened; the request is recorded and, for the colour window,
    // colourDialog stands in for what the user does there.
    form->setChildOpener([this](ChildWindow window) {
        opened << window;
        if (window == ChildWindow::Colours && colourDialog) colourDialog();
    });
    // Showing the form paints the picture; the unknown-packing test expects its error message to
    // have appeared by the time open returns.
    form->show();
}

void BildFormTest::opensWithPictureCaptionAndStatusLine() {
    open(sessionWith(pictures::graphics15Sunset(), "SUNSET  .PIC", 1, 1));
    // The padding spaces of the 8.3 name are removed in the title.
    QCOMPARE(form->windowTitle(), QStringLiteral("SUNSET.PIC"));
    QCOMPARE(form->picture().size(), QSize(320, 192));
    // The form's picture must equal a direct paint of the same file.
    QCOMPARE(form->picture(), drawn(sessionWith(pictures::graphics15Sunset(), "", 1, 1)));
    QCOMPARE(form->Label1->text(), QStringLiteral("Graphics 15 (4 colors)"));
    QCOMPARE(form->Label2->text(), QStringLiteral("160 columns"));
    QCOMPARE(form->Label3->text(), QStringLiteral("192 lines"));
    QCOMPARE(form->Label4->text(), QStringLiteral("uncompressed"));
    QCOMPARE(s->PALETTE[0], ATFARBE(0x94)); // file colours are on at start
    QVERIFY(!s->F_ABBR);
    // The tool bar holds these six actions in this order.
    QCOMPARE(form->Iconleiste->actions(),
             QList<QAction*>({form->Schliessen, form->Drucken, form->Speichern, form->Invers,
                              form->Palette1, form->Kopieren}));
    QCOMPARE(form->Drucken->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(form->Speichern->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(form->Schliessen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(form->Kopieren->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(form->Inhalt->shortcut(), QKeySequence(Qt::Key_F1));

    // Closing hides the form.
    form->Schliessen->trigger();
    QVERIFY(!form->isVisible());
}

// The colour command is only for views that have colours: every picture type but Graphics 8 and
// the colour character set.
void BildFormTest::colourCommandOnlyForColourViews_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Graphics 8") << 1 << 0 << false;
    QTest::newRow("Graphics 15") << 1 << 1 << true;
    QTest::newRow("GTIA") << 1 << 2 << true;
    QTest::newRow("Koala") << 1 << 3 << true;
    QTest::newRow("mono character set") << 0 << 0 << false;
    QTest::newRow("colour character set") << 0 << 1 << true;
}

void BildFormTest::colourCommandOnlyForColourViews() {
    QFETCH(int, mode);
    QFETCH(int, typ);
    QFETCH(bool, enabled);
    // Koala needs a file that decodes; the other views take any 1024 bytes.
    const Bytes file =
        typ == 3 ? pictures::packKoala(pictures::koalaHillsScreen(), pictures::Packing::Vertical,
                                       pictures::KOALA_HILLS_COLOURS)
                 : Bytes(1024, 0x5A);
    open(sessionWith(file, "X       .PIC", std::uint8_t(mode), typ));
    QCOMPARE(form->Palette1->isEnabled(), enabled);
    // F10 reaches the colour command only when it is enabled, so opened is empty otherwise.
    QTest::keyClick(form.get(), Qt::Key_F10);
    QCOMPARE(opened, enabled ? QList<ChildWindow>{ChildWindow::Colours} : QList<ChildWindow>{});
    // The picture takes its size from MODE: 128 × 64 for a character set, 320 × 192 for a picture.
    QCOMPARE(form->picture().size(), mode == 0 ? QSize(128, 64) : QSize(320, 192));
}

void BildFormTest::invertTwiceGivesTheDrawnPicture() {
    open(sessionWith(pictures::graphics8Rings(), "RINGS   .PIC", 1, 0));
    const QImage before = form->picture();
    form->Invers->trigger();
    QCOMPARE(form->picture().pixel(160, 96), 0xFFFFFFFF); // the black centre turns white
    // F11 is the key for the invert command, so this second inversion restores the first image.
    QTest::keyClick(form.get(), Qt::Key_F11);
    QCOMPARE(form->picture(), before);
}

// Escape must not close the picture window; only the close command does.
void BildFormTest::escapeLeavesThePictureOpen() {
    open(sessionWith(pictures::graphics8Rings(), "RINGS   .PIC", 1, 0));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(form->isVisible());
    form->Schliessen->trigger();
    QVERIFY(!form->isVisible());
}

void BildFormTest::colourChangeDrawsAfreshNotInverted() {
    open(sessionWith(Bytes(7680, 0x1B), "X       .PIC", 1, 1));
    form->Invers->trigger();
    // Stands in for a colour dialog that picks colour set 2 and reports a change.
    colourDialog = [this] {
        FARBWAHL2(*s);
        s->F_CHG = true;
    };
    form->Palette1->trigger();
    // A reported change redraws the picture from the file, so the earlier inversion is lost.
    QCOMPARE(form->picture(), drawn(*s));
    // 0x1B puts value 1 at pixels 2 and 3.
    QCOMPARE(form->picture().pixel(2, 0), 0xFF808080); // value 1 in colour set 2
}

void BildFormTest::unchangedColoursKeepTheInvertedPicture() {
    open(sessionWith(Bytes(7680, 0x1B), "X       .PIC", 1, 1));
    form->Invers->trigger();
    const QImage inverted = form->picture();
    // Stands in for a colour dialog that reports no change, so the inverted picture is kept.
    colourDialog = [this] { s->F_CHG = false; };
    form->Palette1->trigger();
    QCOMPARE(form->picture(), inverted);
}

// The saved file's format follows its extension, and its size follows the view, not the window.
void BildFormTest::savingWritesTheBitmapInItsOwnSize_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("picture as BMP") << 1 << "rings.bmp" << QSize(320, 192) << QByteArray("bmp");
    QTest::newRow("picture as PNG") << 1 << "rings.png" << QSize(320, 192) << QByteArray("png");
    QTest::newRow("picture as JPEG") << 1 << "rings.jpg" << QSize(320, 192) << QByteArray("jpeg");
    QTest::newRow("character set as BMP") << 0 << "font.bmp" << QSize(128, 64) << QByteArray("bmp");
}

void BildFormTest::savingWritesTheBitmapInItsOwnSize() {
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    Session session =
        sessionWith(pictures::graphics8Rings(), "RINGS   .PIC", std::uint8_t(mode), 0);
    // STAMMPFAD is the directory the save dialog is offered.
    session.STAMMPFAD = dir.path().toStdString() + "/";
    open(std::move(session));
    const QString path = dir.filePath(file);
    // The scripted save dialog answers with this path.
    dialogs->saveFiles.enqueue(path);
    form->Speichern->trigger();
    // The proposal comes from pictureSaveName on the file's name.
    QCOMPARE(dialogs->lastSaveProposal, QStringLiteral("RINGS.bmp"));
    QCOMPARE(dialogs->lastSaveDirectory, QString::fromStdString(s->STAMMPFAD));
    // No message may be shown on a successful save.
    QVERIFY(dialogs->shown.isEmpty());
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), size);
    // JPEG is lossy, so only lossless formats are compared pixel by pixel with the shown picture.
    if (format != "jpeg") QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), form->picture());
}

void BildFormTest::cancelledSaveWritesNothing() {
    QTemporaryDir dir;
    open(sessionWith(pictures::graphics8Rings(), "RINGS   .PIC", 1, 0));
    // An empty answer is a cancelled save dialog.
    dialogs->saveFiles.enqueue(QString());
    form->Speichern->trigger();
    QVERIFY(QDir(dir.path()).isEmpty());
    // A path in a directory that does not exist makes the save fail; this must show one error and
    // keep the window open.
    dialogs->saveFiles.enqueue(dir.filePath(QStringLiteral("missing/x.bmp")));
    form->Speichern->trigger();
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    QVERIFY(form->isVisible());
}

void BildFormTest::printingIntoTheFrame() {
    // A page 4960 units wide gives a frame starting 500 from the left and top and ending 500 from
    // the right.
    QCOMPARE(printFrame(4960), QRect(QPoint(500, 500), QPoint(4460, 2976)));
    QTemporaryDir dir;
    open(sessionWith(pictures::graphics8Rings(), "RINGS   .PIC", 1, 0));
    // An empty answer is a cancelled print dialog.
    dialogs->printFiles.enqueue(QString());
    form->Drucken->trigger();
    QCOMPARE(s->DRBREITE, 0); // a cancelled print dialog prints nothing
    const QString pdf = dir.filePath(QStringLiteral("rings.pdf"));
    dialogs->printFiles.enqueue(pdf);
    form->Drucken->trigger();
    // DRBREITE is the printed page width in printer units.
    QVERIFY2(std::abs(s->DRBREITE - 4960) < 5, "an A4 page at 600 dpi");
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QByteArray content = printed.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // The PDF must contain the picture as an image.
    QVERIFY(content.contains("/Image"));
}

void BildFormTest::copyPutsTheBitmapOnTheClipboard() {
    // A 1024-byte character set so the copied image has the character-set size.
    open(sessionWith(Bytes(1024, 0x81), "FONT    .FNT", 0, 0));
    form->Kopieren->trigger();
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(128, 64));
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), form->picture());
}

void BildFormTest::toolBarToggleChangesTheHeight() {
    open(sessionWith(Bytes(10, 0), "X       .PIC", 1, 0));
    const int height = form->height();
    form->Symbolleiste->trigger();
    QVERIFY(!form->Symbolleiste->isChecked());
    QVERIFY(!form->Iconleiste->isVisible());
    // Hiding the tool bar makes the window 38 pixels shorter; showing it again restores the
    // height.
    QCOMPARE(form->height(), height - 38);
    form->Symbolleiste->trigger();
    QVERIFY(form->Iconleiste->isVisible());
    QCOMPARE(form->height(), height);

    form->Symbolleiste->trigger();
    form->close();
    form->show();
    QVERIFY2(form->Symbolleiste->isChecked(), "every opening shows the tool bar again");
    QVERIFY(form->Iconleiste->isVisible());
    QCOMPARE(form->height(), height - 38); // and keeps the height the hiding left
}

void BildFormTest::opensBesideTheMainWindowEveryTime() {
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    mainWindow.show();
    s = std::make_unique<Session>(sessionWith(Bytes(10, 0), "X       .PIC", 1, 0));
    // The main window is the parent the form places itself beside.
    form = std::make_unique<TBildForm>(*s, *dialogs, &mainWindow);
    form->resize(300, 200);
    for (const QPoint at : {QPoint(100, 120), QPoint(160, 60)}) {
        mainWindow.move(at);
        form->show();
        // Each show puts the form's frame 50 right and 20 down from the main window's frame,
        // wherever the user moved it before.
        QCOMPARE(form->frameGeometry().topLeft(),
                 mainWindow.frameGeometry().topLeft() + QPoint(50, 20));
        form->move(400, 300); // where the user left it
        form->close();
    }
    // The form is ended here while mainWindow, a local of this test, still exists.
    form.reset();
}

void BildFormTest::unknownKoalaPackingShowsTheError() {
    // Packing 0 is unknown, so opening must report it.
    open(sessionWith(testsupport::koalaFile(0, {0x05, 0xAA}), "BAD     .PIC", 1, 3));
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("unknown picture format")});
    QCOMPARE(dialogs->shown[0].kind, ScriptedDialogs::Kind::Error);
    // Nothing is drawn, so the picture keeps its black background.
    QCOMPARE(form->picture().pixel(0, 0), BLACK);
    // A rejected file leaves the status labels empty.
    QVERIFY(form->Label1->text().isEmpty());
}

void BildFormTest::germanTexts() {
    Session session = sessionWith(Bytes(1024, 0), "FONT    .FNT", 0, 1);
    // SPX 1 switches the form's texts and the status line to German.
    session.SPX = 1;
    open(std::move(session));
    QCOMPARE(form->Datei->title(), QStringLiteral("Datei"));
    QCOMPARE(form->Speichern->text(), QStringLiteral("Speichern als ..."));
    QCOMPARE(form->Palette1->text(), QStringLiteral("Farbpalette ..."));
    QCOMPARE(form->Schliessen->toolTip(), QStringLiteral("Grafikbetrachter beenden"));
    QCOMPARE(form->Kopieren->toolTip(), QStringLiteral("Bild in Zwischenablage kopieren"));
    QCOMPARE(form->Label1->text(), QStringLiteral("Zeichensatz"));
    QCOMPARE(form->Label4->text(), QStringLiteral("---"));
}

// The mode dialog selects the button for the current TYP and writes TYP at once on each click; OK
// closes it without setting F_ABBR.
void BildFormTest::modeDialogPreselectsAndSetsTyp() {
    Session session;
    session.SPX = 2;
    // 3 is Koala, so the Koala button must start checked.
    session.TYP = 3;
    TGrModusForm dialog(session);
    dialog.show();
    QVERIFY(dialog.KoalaButton->isChecked());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Graphic mode"));
    QCOMPARE(dialog.Gr15Button->text(), QStringLiteral("Graphics 15 (4 colors)"));
    QCOMPARE(dialog.Button2->text(), QStringLiteral("Cancel"));
    dialog.GtiaButton->click();
    QCOMPARE(session.TYP, 2);
    dialog.Gr8Button->click();
    QCOMPARE(session.TYP, 0);
    dialog.Button1->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!session.F_ABBR);
}

void BildFormTest::modeDialogCancelAndCloseBox() {
    Session session;
    session.TYP = 1;
    TGrModusForm dialog(session);
    dialog.show();
    dialog.Button2->click();
    QVERIFY(session.F_ABBR);
    QVERIFY(!dialog.isVisible());

    // F_ABBR is cleared by hand here; the checks below show that closing with the close box leaves
    // it false.
    session.F_ABBR = false;
    dialog.show();
    QVERIFY(dialog.Gr15Button->isChecked());
    dialog.KoalaButton->click();
    dialog.close();
    QVERIFY2(!session.F_ABBR, "the close box counts as OK");
    QCOMPARE(session.TYP, 3);

    // The dialog is shown again to check Escape separately from the Cancel button.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY2(session.F_ABBR, "Escape is Cancel");
}

namespace {

// A colour dialog on its own session, with the palette snapshot taken before it is shown.
struct ColourDialogFixture {
    // The dialog is built from s and dialogs, which are declared before it and so already exist
    // when it is constructed.
    ColourDialogFixture() : dialog(s, dialogs) {
        INITPALETTE(s);
        s.SPX = 2;
        // The reference palette is taken after INITPALETTE and before any choice in the dialog.
        before = s.PALETTE;
        dialog.show();
    }
    Session s;
    ScriptedDialogs dialogs;
    TFarbForm dialog;
    std::array<Rgb, 16> before{};
};

} // namespace

void BildFormTest::colourDialogCancelRestores() {
    ColourDialogFixture f;
    QVERIFY(f.dialog.CheckBox1->isChecked());
    QCOMPARE(f.dialog.CheckBox1->text(), QStringLiteral("Colors from picture file"));
    // The next colour chooser returns this colour.
    f.dialogs.colours.enqueue(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(f.dialog.Panels[5], Qt::LeftButton);
    QCOMPARE(f.s.PALETTE[5], Rgb{0x123456});
    QCOMPARE(f.dialog.Panels[5]->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    // Cancel puts back the palette from the opening and leaves F_RD on and F_CHG off.
    f.dialog.AbbrButton->click();
    QCOMPARE(f.s.PALETTE, f.before);
    QVERIFY(f.s.F_RD);
    QVERIFY(!f.s.F_CHG);
    QVERIFY(!f.dialog.isVisible());
}

// Choosing a preset replaces the whole palette and turns file colours off.
void BildFormTest::colourDialogPresetTurnsFileColoursOff() {
    ColourDialogFixture f;
    f.dialog.Ausw2Button->click();
    f.dialog.OkButton->click();
    QCOMPARE(f.s.PALETTE, FARBWAHL2_PALETTE);
    QVERIFY(!f.s.F_RD);
    QVERIFY(f.s.F_CHG);
    // Only the RGB part of each panel colour is compared, since FARBWAHL2_PALETTE holds no alpha.
    for (std::size_t n = 0; n < 16; ++n)
        QCOMPARE(f.dialog.Panels[n]->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
                 FARBWAHL2_PALETTE[n]);

    // Reopening the dialog and choosing preset 1 switches the palette to that set.
    f.dialog.show();
    f.dialog.Ausw1Button->click();
    QCOMPARE(f.s.PALETTE, FARBWAHL1_PALETTE);
}

void BildFormTest::colourDialogCancelledChooser() {
    ColourDialogFixture f;
    // No colour is queued, so the chooser is cancelled: the palette stays, yet file colours are
    // turned off and a change is reported.
    QTest::mouseClick(f.dialog.Panels[0], Qt::LeftButton);
    QCOMPARE(f.s.PALETTE, f.before);
    QVERIFY(!f.dialog.CheckBox1->isChecked());
    QVERIFY(f.s.F_CHG);
}

// Toggling only the check box flips F_RD on OK and reports a change.
void BildFormTest::colourDialogCheckBoxOnly() {
    ColourDialogFixture f;
    f.dialog.CheckBox1->click();
    f.dialog.OkButton->click();
    QVERIFY(!f.s.F_RD);
    QVERIFY(f.s.F_CHG);
    // Each opening clears F_CHG.
    f.dialog.show();
    QVERIFY2(!f.s.F_CHG, "each opening starts unchanged");
    f.dialog.CheckBox1->click();
    f.dialog.OkButton->click();
    QVERIFY(f.s.F_RD);
}

// The close box keeps the colours chosen so far and reports the change, but does not apply the
// check box to F_RD.
void BildFormTest::colourDialogCloseBoxKeepsColours() {
    ColourDialogFixture f;
    f.dialog.Ausw2Button->click();
    f.dialog.close();
    QCOMPARE(f.s.PALETTE, FARBWAHL2_PALETTE);
    QVERIFY2(f.s.F_RD, "the close box leaves F_RD alone");
    QVERIFY(f.s.F_CHG);
}

void BildFormTest::colourChooserStartsWithTheLastChosenColour() {
    ColourDialogFixture f;
    f.dialogs.colours.enqueue(QColor(Qt::red));
    QTest::mouseClick(f.dialog.Panels[3], Qt::LeftButton);
    // An empty answer cancels the second chooser, which is still recorded as offered.
    f.dialogs.colours.enqueue(std::nullopt);
    QTest::mouseClick(f.dialog.Panels[9], Qt::LeftButton);
    // The first chooser is offered black and the second the red chosen before, not the colours of
    // panels 3 or 9.
    QCOMPARE(f.dialogs.coloursOffered, QList<QColor>({QColor(Qt::black), QColor(Qt::red)}));
}

// Creates the application object the widgets need and runs the slots; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(BildFormTest)
#include "bildform_test.moc"
