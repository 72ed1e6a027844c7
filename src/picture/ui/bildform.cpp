// The frame of the picture window: controls, menu, tool bar, status line, texts, and the
// opening that draws the picture.
#include "picture/ui/bildform.h"

#include "core/strings.h"
#include "core/text.h"
#include "picture/ui/pictureicons.h"
#include "picture/ui/pictureview.h"
#include "picture/view.h"
#include "widgets/actions.h"
#include "widgets/dialogs.h"
#include "widgets/iconcanvas.h"
#include "widgets/placement.h"
#include "widgets/texts.h"
#include "widgets/toolwindow.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolBar>

namespace plinth {

namespace {

// The tool bar's fixed height. The window grows or shrinks by TOOLBAR_STEP instead when the bar is
// toggled.
constexpr int TOOLBAR_HEIGHT = 40;
constexpr int STATUS_HEIGHT = 38;
// Must equal the size of StatusLine's fields array, which showStatus walks.
constexpr int STATUS_FIELDS = 4;
constexpr int TOOLBAR_STEP = 38;

// Adds one sunken frame to the row with stretch 1, so the four fields share the width equally. It
// returns the bold dark-blue label inside the frame, which showStatus writes to.
QLabel* statusField(QWidget* panel, QHBoxLayout* row) {
    auto* frame = new QFrame(panel);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* label = new QLabel(frame);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    label->setPalette(colours);
    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(6, 2, 6, 2);
    inside->addWidget(label);
    row->addWidget(frame, 1);
    return label;
}

} // namespace

// Example: W = 4960 gives the corners (500, 500) and (4460, 2976), because 4960 * 6 / 10 is 2976.
QRect printFrame(int W) {
    constexpr int margin = 500;
    return QRect(QPoint(margin, margin), QPoint(W - margin, W * 6 / 10));
}

// Bitmap colours carry no alpha. OR-ing in 0xFF000000 makes each pixel opaque, and the loop writes
// one scan line at a time because each line is contiguous in memory.
QImage toImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            line[x] = 0xFF000000u | bitmap.at(x, y);
    }
    return image;
}

// Actions are made first because the menu and the tool bar add the same QAction objects. The
// layout comes last and takes the finished parts. Menu titles and texts stay empty until
// SPRACHEEINSTELLEN runs at the first showing.
TBildForm::TBildForm(Session& session, Dialogs& messageDialogs, QWidget* parent)
    : QDialog(parent), Bild(new PictureView(this)), Iconleiste(new QToolBar(this)),
      StatusPanel(new QWidget(this)), s(session), dialogs(messageDialogs),
      bitmap_(BILD_BREITE, BILD_HOEHE) {
    resize(800, 600);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    createActions();
    createMenu();
    createToolBar();
    createStatusPanel();
    layOutToolWindow(*this, MainMenu, Iconleiste, Bild, StatusPanel);
}

void TBildForm::createActions() {
    Schliessen = command(this, exitIcon(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    Drucken = command(this, pictureIcon(PictureIcon::Print), QKeySequence(Qt::CTRL | Qt::Key_P));
    Speichern = command(this, pictureIcon(PictureIcon::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
    Invers = command(this, pictureIcon(PictureIcon::Invert));
    Palette1 = command(this, pictureIcon(PictureIcon::Palette));
    // Stays disabled until FormActivate enables it according to TYP.
    Palette1->setEnabled(false);
    Kopieren = command(this, pictureIcon(PictureIcon::Copy), QKeySequence(Qt::CTRL | Qt::Key_C));
    Inhalt = command(this, QIcon(), QKeySequence(Qt::Key_F1));
    // Starts checked, to match the tool bar, which is visible from the start.
    Symbolleiste = checkItem(this, true);

    connect(Schliessen, &QAction::triggered, this, &TBildForm::SchliessenClick);
    connect(Drucken, &QAction::triggered, this, &TBildForm::DruckenClick);
    connect(Speichern, &QAction::triggered, this, &TBildForm::SpeichernClick);
    connect(Invers, &QAction::triggered, this, &TBildForm::InversClick);
    connect(Palette1, &QAction::triggered, this, &TBildForm::Palette1Click);
    connect(Kopieren, &QAction::triggered, this, &TBildForm::KopierenClick);
    connect(Inhalt, &QAction::triggered, this, &TBildForm::InhaltClick);
    connect(Symbolleiste, &QAction::triggered, this, &TBildForm::SymbolleisteClick);
}

void TBildForm::createMenu() {
    MainMenu = new QMenuBar(this);
    Datei = MainMenu->addMenu(QString());
    Datei->addActions({Drucken, Speichern});
    Datei->addSeparator();
    Datei->addAction(Schliessen);
    Ansicht = MainMenu->addMenu(QString());
    Ansicht->addAction(Symbolleiste);
    Bearbeiten = MainMenu->addMenu(QString());
    Bearbeiten->addActions({Palette1, Invers});
    Bearbeiten->addSeparator();
    Bearbeiten->addAction(Kopieren);
    Hilfe = MainMenu->addMenu(QString());
    Hilfe->addAction(Inhalt);
}

void TBildForm::createToolBar() {
    Iconleiste->setFixedHeight(TOOLBAR_HEIGHT);
    Iconleiste->setIconSize(QSize(24, 24));
    Iconleiste->setMovable(false);
    Iconleiste->addActions({Schliessen, Drucken, Speichern, Invers, Palette1, Kopieren});
}

void TBildForm::createStatusPanel() {
    StatusPanel->setFixedHeight(STATUS_HEIGHT);
    auto* row = new QHBoxLayout(StatusPanel);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(4);
    Label1 = statusField(StatusPanel, row);
    Label2 = statusField(StatusPanel, row);
    Label3 = statusField(StatusPanel, row);
    Label4 = statusField(StatusPanel, row);
}

// The B_MENU entries follow menu order, with titles and items interleaved: Datei 1 with items 2 to
// 4, Ansicht 5 with item 6, Bearbeiten 7 with items 8 to 10, and Hilfe 11 with item 12. Tooltips
// are B_HINT 1 to 6 in tool-bar order, so the buttons list must match createToolBar.
void TBildForm::SPRACHEEINSTELLEN() {
    const QList<QMenu*> menus = {Datei, Ansicht, Bearbeiten, Hilfe};
    const int menuEntries[] = {1, 5, 7, 11};
    for (int i = 0; i < menus.size(); ++i)
        menus[i]->setTitle(text(B_MENU, menuEntries[i], s));
    const QList<QAction*> items = {Drucken,  Speichern, Schliessen, Symbolleiste,
                                   Palette1, Invers,    Kopieren,   Inhalt};
    const int itemEntries[] = {2, 3, 4, 6, 8, 9, 10, 12};
    for (int i = 0; i < items.size(); ++i)
        items[i]->setText(text(B_MENU, itemEntries[i], s));
    const QList<QAction*> buttons = {Schliessen, Drucken, Speichern, Invers, Palette1, Kopieren};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setToolTip(text(B_HINT, i + 1, s));
}

void TBildForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system. Only a show made by the program reruns
    // the opening work.
    if (!event->spontaneous()) FormActivate();
}

void TBildForm::FormActivate() {
    if (parentWidget() != nullptr) placeBesideMainWindow(*this, *parentWidget()->window());
    SPRACHEEINSTELLEN();
    setWindowTitle(fileName().toUpper());
    // The fresh bitmap is shown before FORMPAINT runs. If FORMPAINT rejects the file, the window
    // then shows this bitmap instead of the previous opening's picture.
    bitmap_ = newViewBitmap(s);
    Bild->setPicture(toImage(bitmap_));
    // Clears the cancel flag that the graphics-mode dialog's Cancel sets, so it does not carry
    // over to the next opening.
    s.F_ABBR = false;
    FORMPAINT();
    // The tool bar comes back; the height an earlier hiding left stays.
    Symbolleiste->setChecked(true);
    Iconleiste->setVisible(true);
    // TYP 0 is the one-colour case in both picture and character-set mode, and it gets no colour
    // dialog.
    Palette1->setEnabled(s.TYP > 0);
}

// Draws the view afresh into the window's bitmap; a Koala file the decoder cannot read
// leaves the bitmap and the status line as they were.
void TBildForm::FORMPAINT() {
    // paintView draws into bitmap_ in place. The result carries a status line only when there is
    // one to show.
    const PaintResult result = paintView(s, bitmap_);
    if (result.unknownFormat) {
        dialogs.error(this, QString::fromStdString(unknownPictureFormatText(s.SPX)));
        return;
    }
    // Without a status line the four labels keep their last texts.
    if (result.statusLine) showStatus(result.statusLine->fields);
    Bild->setPicture(toImage(bitmap_));
}

void TBildForm::showStatus(const std::array<std::string, 4>& fields) {
    // The fields are shown left to right in StatusLine order.
    QLabel* const labels[STATUS_FIELDS] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < STATUS_FIELDS; ++i)
        labels[i]->setText(QString::fromStdString(fields[std::size_t(i)]));
}

const QImage& TBildForm::picture() const {
    return Bild->picture();
}

QString TBildForm::fileName() const {
    // An I_AKT out of range gives an empty name and so an empty window title.
    if (s.I_AKT < 0 || s.I_AKT >= ALISTE_SIZE) return {};
    return fromBytes(ENTFLEER(s.ALISTE[static_cast<std::size_t>(s.I_AKT)].NAME));
}

void TBildForm::SchliessenClick() {
    close();
}

// The action has already changed its check mark when this runs. The window grows and
// shrinks by the tool bar's share of its height, the status line moving with the bottom.
void TBildForm::SymbolleisteClick() {
    // Example: at a height of 600, hiding the bar gives 562 and showing it again gives 600.
    const bool shown = Symbolleiste->isChecked();
    Iconleiste->setVisible(shown);
    resize(width(), height() + (shown ? TOOLBAR_STEP : -TOOLBAR_STEP));
}

// Escape is no command of this window: it closes by its close command and the window
// manager only, like the text window.
void TBildForm::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape is swallowed, so QDialog never rejects the window on it. Escape with a
    // modifier passes to QDialog like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // F10 honours the action's enabled state, since calling Palette1Click directly would bypass
    // it.
    if (event->key() == Qt::Key_F10) {
        if (Palette1->isEnabled()) Palette1Click();
        return;
    }
    // F11 inverts in every mode, just like the Invers action.
    if (event->key() == Qt::Key_F11) {
        InversClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace plinth
