// The frame of the text window: controls, menu, tool bar, texts, and the opening that
// resets the window and builds its view.
#include "views/ui/textform.h"

#include "core/encoding.h"
#include "core/pcdir.h"
#include "core/strings.h"
#include "core/text.h"
#include "image/image.h"
#include "views/basic/basic_lister.h"
#include "views/ui/findform.h"
#include "views/ui/texticons.h"
#include "views/ui/updown.h"
#include "views/view_builder.h"
#include "widgets/actions.h"
#include "widgets/dialogs.h"
#include "widgets/iconcanvas.h"
#include "widgets/placement.h"
#include "widgets/texts.h"
#include "widgets/toolwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

namespace plinth {

namespace {

// The memo's size at every opening. SMALL_FONT_SIZE replaces it when the view asks for the small
// font.
constexpr int MEMO_FONT_SIZE = 12;
constexpr int SMALL_FONT_SIZE = 8;
constexpr int TOOLBAR_HEIGHT = 40;
// Tab stops every eight blank widths of the memo font.
constexpr int TAB_COLUMNS = 8;

// "Courier New" bold, or the closest fixed-pitch font the desktop has: first its metric
// twins, then any monospaced family.
QFont memoFont(int size) {
    // Tried in order, and the first family the font database knows wins.
    static const char* const families[] = {"Courier New", "Liberation Mono", "Nimbus Mono PS",
                                           "Courier", "DejaVu Sans Mono"};
    for (const char* family : families) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
        QFont font(QString::fromLatin1(family), size, QFont::Bold);
        // The style hint and fixed pitch ask font matching for a monospaced face should the family
        // be substituted.
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        return font;
    }
    // When no listed family exists, the system fixed font is used, at the asked size and bold like
    // the others.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(size);
    fixed.setBold(true);
    return fixed;
}

// The tables write line breaks as "\r\n"; labels and the input box want plain "\n".
QString plainLines(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Builds the window's parts once. The view's content is built on each opening, in FormActivate.
TTextForm::TTextForm(Session& session, Dialogs& messageDialogs, QWidget* parent)
    : QDialog(parent), TextFeld(new QPlainTextEdit(this)), IconLeiste(new QToolBar(this)),
      StatusZeile(new QLabel(this)), s(session), dialogs(messageDialogs) {
    resize(850, 600);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    TextFeld->setReadOnly(true);
    TextFeld->document()->setDocumentMargin(8);
    TextFeld->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextFeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The font is set through setMemoFont so the tab stop distance matches it from the start.
    setMemoFont(memoFont(MEMO_FONT_SIZE));
    createActions();
    createMenu();
    createToolBar();
    StatusZeile->setContentsMargins(8, 3, 8, 3);
    StatusZeile->setWordWrap(true);
    StatusZeile->hide();
    layOutToolWindow(*this, MainMenu, IconLeiste, TextFeld, StatusZeile);
    // COPYFREIGABE runs on every clipboard change and once here for the initial state.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TTextForm::COPYFREIGABE);
    COPYFREIGABE();
}

void TTextForm::setFindForm(TFindForm* findForm, ChildOpener openChild) {
    findForm_ = findForm;
    openChild_ = std::move(openChild);
}

// Asked only when imageName needs it. When unset, imageName uses row -1.
void TTextForm::setSelectedImage(std::function<int()> selectedPcRow) {
    selectedPcRow_ = std::move(selectedPcRow);
}

void TTextForm::createActions() {
    // The actions are created without texts; SPRACHEEINSTELLEN gives them their texts at each
    // opening.
    Drucken = command(this, textIcon(TextIcon::Print), QKeySequence(Qt::CTRL | Qt::Key_P));
    Speichern = command(this, textIcon(TextIcon::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Drucker is created and placed in the Datei menu, but stays hidden.
    Drucker = command(this, QIcon());
    Drucker->setVisible(false);
    Schliessen = command(this, exitIcon(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    Symbolleiste = checkItem(this, true);
    Suchen = command(this, textIcon(TextIcon::Find), QKeySequence(Qt::CTRL | Qt::Key_F));
    Weiter = command(this, textIcon(TextIcon::FindNext), QKeySequence(Qt::Key_F3));
    Schriftart = command(this, textIcon(TextIcon::Font), QKeySequence(Qt::Key_F4));
    Kopieren = command(this, textIcon(TextIcon::Copy), QKeySequence(Qt::CTRL | Qt::Key_C));
    Einfuegen = command(this, textIcon(TextIcon::Paste), QKeySequence(Qt::CTRL | Qt::Key_V));
    Ausschneiden = command(this, textIcon(TextIcon::Cut), QKeySequence(Qt::CTRL | Qt::Key_X));
    Loeschen = command(this, textIcon(TextIcon::Delete), QKeySequence(Qt::Key_Delete));
    Edit = checkItem(this, false);
    Titel = checkItem(this, true);
    Startadr = command(this, textIcon(TextIcon::StartAddress));
    Inhalt = command(this, QIcon(), QKeySequence(Qt::Key_F1));

    connect(Drucken, &QAction::triggered, this, &TTextForm::DruckenClick);
    connect(Speichern, &QAction::triggered, this, &TTextForm::SpeichernClick);
    connect(Schliessen, &QAction::triggered, this, &TTextForm::SchliessenClick);
    connect(Symbolleiste, &QAction::triggered, this, &TTextForm::SymbolleisteClick);
    connect(Suchen, &QAction::triggered, this, &TTextForm::SuchenClick);
    // F3 goes straight to Suchen2 and continues the running search without opening the dialog.
    connect(Weiter, &QAction::triggered, this, &TTextForm::Suchen2);
    connect(Schriftart, &QAction::triggered, this, &TTextForm::SchriftartClick);
    connect(Kopieren, &QAction::triggered, this, &TTextForm::KopierenClick);
    connect(Einfuegen, &QAction::triggered, this, &TTextForm::EinfuegenClick);
    connect(Ausschneiden, &QAction::triggered, this, &TTextForm::AusschneidenClick);
    connect(Loeschen, &QAction::triggered, this, &TTextForm::LoeschenClick);
    connect(Edit, &QAction::triggered, this, &TTextForm::EditClick);
    connect(Startadr, &QAction::triggered, this, &TTextForm::StartadrClick);
    connect(Inhalt, &QAction::triggered, this, &TTextForm::InhaltClick);
}

void TTextForm::createMenu() {
    // The menu titles stay empty until SPRACHEEINSTELLEN sets them.
    MainMenu = new QMenuBar(this);
    Datei = MainMenu->addMenu(QString());
    Datei->addActions({Drucken, Speichern});
    Datei->addSeparator();
    Datei->addAction(Drucker);
    Datei->addSeparator();
    Datei->addAction(Schliessen);
    Ansicht = MainMenu->addMenu(QString());
    Ansicht->addAction(Symbolleiste);
    Bearbeiten = MainMenu->addMenu(QString());
    Bearbeiten->addActions({Suchen, Weiter});
    Bearbeiten->addSeparator();
    Bearbeiten->addAction(Schriftart);
    Bearbeiten->addSeparator();
    Bearbeiten->addActions({Kopieren, Einfuegen, Ausschneiden, Loeschen});
    Optionen = MainMenu->addMenu(QString());
    Optionen->addActions({Edit, Titel, Startadr});
    Hilfe = MainMenu->addMenu(QString());
    Hilfe->addAction(Inhalt);
}

void TTextForm::createToolBar() {
    IconLeiste->setFixedHeight(TOOLBAR_HEIGHT);
    IconLeiste->setIconSize(QSize(24, 24));
    IconLeiste->setMovable(false);
    IconLeiste->addActions({Schliessen, Drucken, Speichern, Schriftart, Suchen, Weiter});
    IconLeiste->addSeparator();
    IconLeiste->addActions({Kopieren, Ausschneiden, Einfuegen, Loeschen});
    // Unlike the separator above, this one is kept in extrasSeparator_ as the boundary before the
    // start-address extras.
    extrasSeparator_ = IconLeiste->addSeparator();
    IconLeiste->addAction(Startadr);
    createSegmentPanel();
}

void TTextForm::createSegmentPanel() {
    // A label, a sunken frame around SegmentLabel, and the UpDown selector, added to the tool bar
    // as one widget.
    auto* panel = new QWidget(IconLeiste);
    StaticText1 = new QLabel(panel);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Bevel1 = new QFrame(panel);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SegmentLabel = new QLabel(Bevel1);
    SegmentLabel->setMinimumWidth(70);
    SegmentLabel->setStyleSheet(QStringLiteral("QLabel { color: #1030c0; font-weight: bold; }"));
    Bevel1->setFixedHeight(28);
    auto* frame = new QHBoxLayout(Bevel1);
    frame->setContentsMargins(6, 2, 6, 2);
    frame->addWidget(SegmentLabel);
    SegmentUpDown = new UpDown(panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(12, 0, 4, 0);
    row->addWidget(StaticText1);
    row->addWidget(Bevel1);
    row->addWidget(SegmentUpDown);
    IconLeiste->addWidget(panel);
    connect(SegmentUpDown, &UpDown::clicked, this, &TTextForm::SegmentUpDownClick);
}

void TTextForm::SPRACHEEINSTELLEN() {
    const QList<QMenu*> menus = {Datei, Ansicht, Bearbeiten, Optionen, Hilfe};
    // Each number list is paired index by index with its list: the menus take T_MENU 1, 6, 8, 16
    // and 20, and the items take the numbers between. Reordering a list without its numbers
    // mislabels the menu.
    const int menuEntries[] = {1, 6, 8, 16, 20};
    for (int i = 0; i < menus.size(); ++i)
        menus[i]->setTitle(text(T_MENU, menuEntries[i], s));
    const QList<QAction*> items = {
        Drucken,  Speichern, Drucker,      Schliessen, Symbolleiste, Suchen, Weiter,   Schriftart,
        Kopieren, Einfuegen, Ausschneiden, Loeschen,   Edit,         Titel,  Startadr, Inhalt};
    const int itemEntries[] = {2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 21};
    for (int i = 0; i < items.size(); ++i)
        items[i]->setText(text(T_MENU, itemEntries[i], s));
    const QList<QAction*> buttons = {Schliessen, Drucken,  Speichern, Schriftart,
                                     Suchen,     Weiter,   Kopieren,  Ausschneiden,
                                     Einfuegen,  Loeschen, Startadr};
    // Tool tips T_HINT 1 to 11 follow the order of this list, and 12 belongs to the segment
    // selector.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setToolTip(text(T_HINT, i + 1, s));
    SegmentUpDown->setToolTip(text(T_HINT, 12, s));
    StaticText1->setText(text(T_MSG, 14, s));
}

// Escape would close the dialog and throw away the view and any edits; the window closes by
// its close command and the window manager only.
void TTextForm::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifier still goes on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TTextForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // As in the search dialog, only a show raised by the program rebuilds the window.
    if (!event->spontaneous()) FormActivate();
}

void TTextForm::FormActivate() {
    // The order matters. The reset comes first so that fonts, extras and notes of the last view do
    // not carry over. buildContent may switch to the small font and show the navigation. TEXTPOS0
    // comes last and puts the cursor at the top of the new text.
    if (parentWidget() != nullptr) placeBesideMainWindow(*this, *parentWidget()->window());
    resetForOpening();
    buildContent();
    TEXTPOS0();
}

void TTextForm::resetForOpening() {
    SPRACHEEINSTELLEN();
    setMemoFont(memoFont(MEMO_FONT_SIZE));
    // The selector goes back to a single position for the new view.
    SegmentUpDown->setRange(1, 1);
    SegmentUpDown->setPosition(1);
    setWindowState(Qt::WindowNoState);
    TextFeld->clear();
    COPYFREIGABE();
    // trigger() rather than setChecked, so SymbolleisteClick runs and the tool bar is shown again.
    if (!Symbolleiste->isChecked()) Symbolleiste->trigger();
    ZUSATZAUS();
    navigation_.reset();
    StatusZeile->clear();
    StatusZeile->hide();
}

void TTextForm::buildContent() {
    QString name;
    BINFILE = false;
    // A whole-disk view is named after the image selected in the main window. A file view is named
    // after its directory entry, and that entry's sector goes into s.SEK_NR before buildView is
    // called.
    if (wholeDiskView(s.TYP)) {
        name = imageName();
    } else if (s.I_AKT >= 0 && s.I_AKT < ALISTE_SIZE) {
        const AFILES& entry = s.ALISTE[static_cast<std::size_t>(s.I_AKT)];
        BINFILE = entryType(s, entry) == static_cast<int>(FileType::Binary);
        name = fromBytes(ENTFLEER(entry.NAME));
        s.SEK_NR = entry.SECT;
    }
    ViewResult view = plinth::buildView(s, BINFILE);
    setWindowTitle(name + QStringLiteral(" - ") + QString::fromStdString(view.captionSuffix));
    // The small font is set before showLines, so the text is laid out in it from the start.
    if (view.smallFont) setMemoFont(memoFont(SMALL_FONT_SIZE));
    showLines(view.lines);
    if (view.navigation) showNavigation(std::move(*view.navigation));
    showNotes(view.notes);
    // The box comes once the window is up, over the view built so far.
    if (view.problem != ViewProblem::None)
        QTimer::singleShot(0, this, [this, view = std::move(view)] { reportProblem(view); });
}

void TTextForm::reportProblem(const ViewResult& view) {
    // TooLong is the only case shown as a warning. None, NoEntry and UnknownView show no box.
    switch (view.problem) {
    case ViewProblem::NotBinaryLoad:
        dialogs.error(this, text(T_MSG, 3, s));
        break;
    case ViewProblem::ReadFailed:
        dialogs.error(this, fromBytes(IO_FEHLER(view.ioStatus)));
        break;
    case ViewProblem::UnknownStatement:
        dialogs.error(this, QString::fromStdString(unknownStatementMessage(view.basicErrorLine)));
        break;
    case ViewProblem::TooLong:
        dialogs.warning(this, text(T_MSG, 1, s));
        break;
    case ViewProblem::NotBasic:
        dialogs.error(this, QString::fromStdString(notBasicMessage()));
        break;
    case ViewProblem::None:
    case ViewProblem::NoEntry:
    case ViewProblem::UnknownView:
        break;
    }
}

QString TTextForm::imageName() const {
    // pcEntry decides what the row means. A null entry gives an empty name.
    const int row = selectedPcRow_ ? selectedPcRow_() : -1;
    const PFILES* entry = pcEntry(s, row);
    return entry ? fromPath(entry->NAME) : QString();
}

void TTextForm::showNotes(const std::vector<std::string>& notes) {
    // The notes are joined with "; " into the status line, which stays hidden when there are none.
    QStringList parts;
    for (const std::string& note : notes)
        parts.append(QString::fromStdString(note));
    StatusZeile->setText(parts.join(QStringLiteral("; ")));
    StatusZeile->setVisible(!parts.isEmpty());
}

void TTextForm::showLines(const std::vector<std::string>& lines) {
    // All lines are joined and converted in one go. The size is reserved first, so the buffer does
    // not grow line by line for large dumps.
    std::string all;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    all.reserve(size);
    for (const std::string& line : lines) {
        // Comparing addresses puts no separator before the first line only, so {"A","B"} gives
        // "A\nB" with no trailing newline.
        if (&line != &lines.front()) all += '\n';
        all += line;
    }
    TextFeld->setPlainText(QString::fromStdString(bytesToUtf8(all)));
}

// Tabs of text files stand eight character columns apart, not at the widget's 80 pixels.
void TTextForm::setMemoFont(const QFont& font) {
    TextFeld->setFont(font);
    // A blank 10 pixels wide gives tab stops 80 pixels apart.
    TextFeld->setTabStopDistance(TAB_COLUMNS *
                                 QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
}

QStringList TTextForm::memoLines() const {
    QStringList lines;
    // One entry per text block, that is per memo line without its line break. A line wrapped on
    // screen stays one entry.
    for (QTextBlock block = TextFeld->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void TTextForm::TEXTPOS0() {
    // The cursor moves even while the memo is hidden, so the text opens at its top. Focus follows
    // only once the memo is on screen.
    QTextCursor cursor = TextFeld->textCursor();
    cursor.movePosition(QTextCursor::Start);
    TextFeld->setTextCursor(cursor);
    if (TextFeld->isVisible()) TextFeld->setFocus();
}

QString TTextForm::promptText(int entry) const {
    // The tables' "\r\n" becomes "\n" for labels and the input box.
    return plainLines(text(T_MSG, entry, s));
}

} // namespace plinth
