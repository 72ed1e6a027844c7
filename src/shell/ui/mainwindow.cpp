// The frame of the main window: controls, menu, tool bar, texts, enabling of the actions,
// and the start and end of the run.
#include "shell/ui/mainwindow.h"

#include "core/version.h"

#include "image/image.h"
#include "core/pcdir.h"
#include "core/strings.h"
#include "picture/colors.h"
#include "shell/browsing.h"
#include "shell/config.h"
#include "shell/ui/browselist.h"
#include "shell/ui/toolicons.h"
#include "widgets/dialogs.h"
#include "widgets/texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace plinth {

namespace {

// The window title: the product name and the version, joined at compile time.
const QString CAPTION = QStringLiteral("Sektorwerk " PLINTH_VERSION);
const QString EOL_HINT = QStringLiteral("EOL-Code eingeben");
// The starting position and size, set in FormCreate before the configuration is read.
const QRect START_GEOMETRY(20, 20, 800, 600);

// Asks for bold 16-pixel Courier New. If the font actually matched gives 'i' and 'W' different
// widths, it is not monospaced, and the system's fixed-width family replaces it so the list
// columns stay aligned.
QFont listFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(16);
    font.setBold(true);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(QLatin1Char('i')) != metrics.horizontalAdvance(QLatin1Char('W')))
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return font;
}

// The sunken frame marks the label as a value display, mouse selection lets the text be copied,
// and the minimum width keeps an empty label from collapsing.
QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(40);
    return label;
}

} // namespace

// The order matters. The actions must exist before the menu and tool bar take them, and the
// controls before they are connected. FormCreate comes last because it sets enabled states and
// control texts and reads the configuration. Captions stay empty until FormActivate applies the
// language.
THauptForm::THauptForm(Session& session, Dialogs& messageDialogs, QWidget* parent)
    : QMainWindow(parent), s(session), dialogs(messageDialogs) {
    setWindowTitle(CAPTION);
    setWindowIcon(drawnToolIcon(ToolIcon::DiskEdit));
    createActions();
    createMenu();
    createToolBar();
    createControls();
    connectControls();
    FormCreate();
}

void THauptForm::createActions() {
    // Each handler runs through guarded, so an IoError thrown inside it becomes an error box
    // instead of leaving the slot.
    const auto action = [this](QAction*& target, ToolIcon icon, QKeySequence shortcut,
                               void (THauptForm::*handler)()) {
        target = new QAction(toolIcon(icon), QString(), this);
        target->setShortcut(shortcut);
        connect(target, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    action(MenuItemBeenden, ToolIcon::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q),
           &THauptForm::MenuItemBeendenClick);
    action(MenuItemOpen, ToolIcon::Open, QKeySequence(Qt::CTRL | Qt::Key_V),
           &THauptForm::MenuItemOpenClick);
    action(MenuItemDiskEdit, ToolIcon::DiskEdit, QKeySequence(Qt::CTRL | Qt::Key_E),
           &THauptForm::MenuItemDiskEditClick);
    action(MenuItemVerzeichnis, ToolIcon::Directory, QKeySequence(Qt::CTRL | Qt::Key_I),
           &THauptForm::MenuItemVerzeichnisClick);
    action(MenuItemFileCopy, ToolIcon::Copy, QKeySequence(Qt::CTRL | Qt::Key_S),
           &THauptForm::MenuItemFileCopyClick);
    action(MenuItemText, ToolIcon::Text, QKeySequence(Qt::CTRL | Qt::Key_T),
           &THauptForm::MenuItemTextClick);
    action(MenuItemSegmente, ToolIcon::Segments, QKeySequence(Qt::CTRL | Qt::Key_G),
           &THauptForm::MenuItemSegmenteClick);
    action(MenuItemHexDump, ToolIcon::HexDump, QKeySequence(Qt::CTRL | Qt::Key_H),
           &THauptForm::MenuItemHexDumpClick);
    action(MenuItemDisassembler, ToolIcon::Disassembler, QKeySequence(Qt::CTRL | Qt::Key_D),
           &THauptForm::MenuItemDisassemblerClick);
    action(MenuItemBasic, ToolIcon::Basic, QKeySequence(Qt::CTRL | Qt::Key_L),
           &THauptForm::MenuItemBasicClick);
    action(MenuItemZeichensatz, ToolIcon::Charset, QKeySequence(Qt::CTRL | Qt::Key_Z),
           &THauptForm::MenuItemZeichensatzClick);
    action(MenuItemZeichensatzColor, ToolIcon::ColourCharset, QKeySequence(Qt::CTRL | Qt::Key_C),
           &THauptForm::MenuItemZeichensatzColorClick);
    action(MenuItemBild, ToolIcon::Picture, QKeySequence(Qt::CTRL | Qt::Key_B),
           &THauptForm::MenuItemBildClick);
    // Backspace takes the window to the parent directory.
    action(MenuItemUpDir, ToolIcon::UpDir, QKeySequence(Qt::Key_Backspace),
           &THauptForm::MenuItemUpDirClick);
    action(MenuItemMainDir, ToolIcon::MainDir, QKeySequence(), &THauptForm::MenuItemMainDirClick);

    // These items get no icon and do not appear on the tool bar.
    const auto menuOnly = [this](QAction*& target, QKeySequence shortcut,
                                 void (THauptForm::*handler)()) {
        target = new QAction(this);
        target->setShortcut(shortcut);
        connect(target, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    menuOnly(MenuItemSymbolleiste, QKeySequence(), &THauptForm::MenuItemSymbolleisteClick);
    menuOnly(MenuItemPalette, QKeySequence(), &THauptForm::MenuItemPaletteClick);
    menuOnly(MenuItemVoreinstellung, QKeySequence(), &THauptForm::MenuItemVoreinstellungClick);
    menuOnly(MenuItemHelp, QKeySequence(Qt::Key_F1), &THauptForm::MenuItemHelpClick);
    menuOnly(MenuItemInfo, QKeySequence(), &THauptForm::MenuItemInfoClick);
    menuOnly(MenuItemDiskCheck, QKeySequence(), &THauptForm::MenuItemDiskCheckClick);
    // The disk check item follows the directory item's enabled state, so any code that switches
    // MenuItemVerzeichnis switches the disk check too.
    connect(MenuItemVerzeichnis, &QAction::enabledChanged, MenuItemDiskCheck, &QAction::setEnabled);
    // Checkable so that its tick can show whether the tool bar is visible.
    MenuItemSymbolleiste->setCheckable(true);
}

// The menus start without titles; setMenuCaptions fills them and their items in this same order.
void THauptForm::createMenu() {
    QMenuBar* bar = menuBar();
    MenuItemDatei = bar->addMenu(QString());
    MenuItemDatei->addActions({MenuItemOpen, MenuItemBeenden});
    MenuItemAnsicht = bar->addMenu(QString());
    MenuItemAnsicht->addAction(MenuItemSymbolleiste);
    MenuItemAnsicht->addSeparator();
    MenuItemAnsicht->addActions({MenuItemUpDir, MenuItemMainDir});
    MenuItemBearbeiten = bar->addMenu(QString());
    MenuItemBearbeiten->addActions({MenuItemText, MenuItemHexDump, MenuItemSegmente,
                                    MenuItemDisassembler, MenuItemBasic, MenuItemZeichensatz,
                                    MenuItemZeichensatzColor, MenuItemBild});
    MenuItemBearbeiten->addSeparator();
    MenuItemBearbeiten->addAction(MenuItemFileCopy);
    MenuItemBearbeiten->addSeparator();
    MenuItemBearbeiten->addActions({MenuItemVerzeichnis, MenuItemDiskEdit, MenuItemDiskCheck});
    MenuItemOption = bar->addMenu(QString());
    MenuItemOption->addActions({MenuItemPalette, MenuItemVoreinstellung});
    MenuItemHilfe = bar->addMenu(QString());
    MenuItemHilfe->addActions({MenuItemHelp, MenuItemInfo});
}

void THauptForm::createToolBar() {
    IconLeiste = new QToolBar(this);
    IconLeiste->setObjectName(QStringLiteral("IconLeiste"));
    IconLeiste->setMovable(false);
    IconLeiste->setFloatable(false);
    IconLeiste->setIconSize(QSize(28, 28));
    // The tool bar's own toggle action is hidden, so it can be shown or hidden only through
    // MenuItemSymbolleiste, which also adjusts the window height.
    IconLeiste->toggleViewAction()->setVisible(false);
    IconLeiste->addActions({MenuItemBeenden, MenuItemOpen});
    IconLeiste->addSeparator();
    IconLeiste->addActions({MenuItemDiskEdit, MenuItemVerzeichnis, MenuItemFileCopy});
    IconLeiste->addSeparator();
    IconLeiste->addActions({MenuItemText, MenuItemSegmente, MenuItemHexDump, MenuItemDisassembler,
                            MenuItemBasic, MenuItemZeichensatz, MenuItemZeichensatzColor,
                            MenuItemBild});
    IconLeiste->addSeparator();
    IconLeiste->addActions({MenuItemUpDir, MenuItemMainDir});
    addToolBar(Qt::TopToolBarArea, IconLeiste);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void THauptForm::createControls() {
    ListenPanel = new QWidget(this);
    setCentralWidget(ListenPanel);
    for (QLabel** label : {&StaticText1, &StaticText2, &StaticText3, &StaticText4, &StaticText5,
                           &StaticText6, &StaticText7, &StaticText8})
        *label = new QLabel(ListenPanel);
    LabelPcDirectory = valueLabel(ListenPanel);
    LabelPcFile = valueLabel(ListenPanel);
    LabelSekLn = valueLabel(ListenPanel);
    LabelAtariFile = valueLabel(ListenPanel);
    LabelFileTyp = valueLabel(ListenPanel);
    LabelSekLn->setMinimumWidth(50);
    // The image status label fills the status bar, which starts hidden.
    LabelImageStatus = new QLabel(this);
    statusBar()->addWidget(LabelImageStatus, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();

    PcList = new BrowseList(ListenPanel);
    AtariList = new BrowseList(ListenPanel);
    for (BrowseList* list : {PcList, AtariList})
        list->setFont(listFont());
    // PcList keeps only Enter for the window. AtariList keeps U, N and E in both cases plus Enter
    // and Escape, so those letters do not jump the selection. All of them still reach the window
    // through keyTyped.
    PcList->setOwnKeys({13});
    AtariList->setOwnKeys({'U', 'u', 'N', 'n', 'E', 'e', 13, 27});

    SortTabSet = new QTabBar(ListenPanel);
    SortTabSet->setShape(QTabBar::RoundedNorth);
    SortTabSet->setDrawBase(false);
    SortTabSet->setExpanding(false);
    SortTabSet->setFocusPolicy(Qt::StrongFocus);
    // Three sort tabs whose texts are set in setLabels.
    for (int tab = 0; tab < 3; ++tab)
        SortTabSet->addTab(QString());

    Edit1 = new QLineEdit(ListenPanel);
    Edit1->setToolTip(EOL_HINT);
    Edit1->setMaximumWidth(60);

    auto* top = new QGridLayout;
    top->addWidget(StaticText1, 0, 0);
    top->addWidget(LabelPcDirectory, 0, 1, 1, 3);
    top->addWidget(StaticText4, 1, 0);
    top->addWidget(LabelPcFile, 1, 1);
    top->addWidget(StaticText5, 1, 2);
    top->addWidget(LabelSekLn, 1, 3);
    top->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(StaticText2);
    left->addWidget(PcList);
    auto* rightHeading = new QHBoxLayout;
    rightHeading->addWidget(StaticText3);
    rightHeading->addStretch();
    rightHeading->addWidget(SortTabSet);
    auto* right = new QVBoxLayout;
    right->addLayout(rightHeading);
    right->addWidget(AtariList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    // The left heading gets the tab bar's height, so both lists start at the same height.
    StaticText2->setMinimumHeight(SortTabSet->sizeHint().height());

    auto* bottom = new QGridLayout;
    bottom->addWidget(StaticText6, 0, 0);
    bottom->addWidget(LabelAtariFile, 0, 1);
    bottom->addWidget(StaticText7, 0, 2);
    bottom->addWidget(LabelFileTyp, 0, 3);
    bottom->addWidget(StaticText8, 0, 4);
    bottom->addWidget(Edit1, 0, 5);
    bottom->setColumnStretch(1, 3);
    bottom->setColumnStretch(3, 2);

    auto* panel = new QVBoxLayout(ListenPanel);
    panel->addLayout(top);
    panel->addLayout(lists, 1);
    panel->addLayout(bottom);
}

void THauptForm::connectControls() {
    // Wraps a handler in guarded for use as a slot without arguments.
    const auto run = [this](void (THauptForm::*handler)()) {
        return [this, handler] { guarded(handler); };
    };
    connect(PcList, &BrowseList::lineClicked, this, run(&THauptForm::PcListClick));
    connect(PcList, &BrowseList::lineDoubleClicked, this, run(&THauptForm::PcListDblClick));
    connect(PcList, &BrowseList::keyTyped, this,
            [this](int key) { guarded([this, key] { PcListKeyPress(key); }); });
    // Focus notices are connected directly, without the IoError guard.
    connect(PcList, &BrowseList::entered, this, &THauptForm::PcListEnter);
    connect(PcList, &BrowseList::left, this, &THauptForm::PcListExit);
    connect(AtariList, &BrowseList::lineClicked, this, run(&THauptForm::AtariListClick));
    connect(AtariList, &BrowseList::lineDoubleClicked, this, run(&THauptForm::AtariListDblClick));
    connect(AtariList, &BrowseList::keyTyped, this,
            [this](int key) { guarded([this, key] { AtariListKeyPress(key); }); });
    connect(AtariList, &BrowseList::entered, this, &THauptForm::AtariListEnter);
    connect(AtariList, &BrowseList::left, this, &THauptForm::AtariListExit);
    connect(SortTabSet, &QTabBar::currentChanged, this, run(&THauptForm::SortTabSetChange));
    // The tab bar and Edit1 are not BrowseLists, so their focus changes are caught by eventFilter.
    SortTabSet->installEventFilter(this);
    Edit1->installEventFilter(this);
}

// Only IoError is caught. Its status is turned into a message by IO_FEHLER and shown in an error
// box; any other exception passes on.
void THauptForm::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const IoError& failure) {
        dialogs.error(this, fromBytes(IO_FEHLER(failure.status())));
    }
}

void THauptForm::guarded(void (THauptForm::*handler)()) {
    guarded([this, handler] { (this->*handler)(); });
}

// A focus-out counts only under the same rule as the lists, so opening a menu does not run the
// Exit handlers. The base result is returned, so no event is consumed.
bool THauptForm::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    const bool out =
        event->type() == QEvent::FocusOut && isLeavingForGood(static_cast<QFocusEvent*>(event));
    if (watched == SortTabSet && in) SortTabSetEnter();
    if (watched == SortTabSet && out) SortTabSetExit();
    if (watched == Edit1 && in) Edit1Enter();
    if (watched == Edit1 && out) Edit1Exit();
    return QMainWindow::eventFilter(watched, event);
}

void THauptForm::FormCreate() {
    TMPPFAD(s);
    // STAMMPFAD ends in a separator, which chopped(1) drops for display; an empty STAMMPFAD is
    // shown as it is.
    setPcDirectory(fromPath(s.STAMMPFAD).chopped(s.STAMMPFAD.empty() ? 0 : 1));
    emptyStatusLabels();
    // The EOL code and its field start in step at 155.
    s.EOLC = 155;
    Edit1->setText(QStringLiteral("155"));
    s.F_RD = true;
    MenuItemSymbolleiste->setChecked(true);
    INITPALETTE(s);
    // Nothing is open yet, so all file, image and directory actions start disabled.
    FILEBEARBINAKTIV();
    IMAGEBEARBINAKTIV();
    DIRBUTTONSINAKTIV();
    MenuItemVerzeichnis->setEnabled(false);
    setGeometry(START_GEOMETRY);
    // The configuration is read after the defaults above are set; a failure is reported and
    // construction goes on.
    const int status = loadOrCreateConfig(s);
    if (status != io::Ok) dialogs.error(this, fromBytes(IO_FEHLER(status)));
}

void THauptForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The zero-delay timer runs FormActivate after the window has appeared and the event loop has
    // resumed. activated_ keeps later shows from queuing it again.
    if (!activated_) QTimer::singleShot(0, this, [this] { guarded(&THauptForm::FormActivate); });
}

void THauptForm::FormActivate() {
    // A second queued call does nothing.
    if (activated_) return;
    activated_ = true;
    PcList->clear();
    AtariList->clear();
    emptyStatusLabels();
    // The language is chosen first, then the tables are prepared, then every caption is applied.
    SPRACHEWAEHLEN(s);
    INITSPRACHEN(s);
    SPRACHEEINSTELLEN();
    // The remembered directory is shown first; a directory given on the command line then takes
    // over through CHOSEDIR.
    if (!s.WORK_DIR.empty()) showWorkDirectory();
    if (!startDirectory_.isEmpty()) CHOSEDIR(startDirectory_);
}

// The directory remembered in the configuration file; one that vanished is reported and
// forgotten.
void THauptForm::showWorkDirectory() {
    // WORK_DIR ends in '/', which chopped(1) removes for display; the caller has already checked
    // that it is not empty.
    setPcDirectory(fromPath(s.WORK_DIR).chopped(1));
    PPUFFERCLEAR(s);
    // A negative length means the directory could not be listed.
    const int LAENGE = PCLISTE(s, s.WORK_DIR);
    PcList->clear();
    if (LAENGE >= 0) {
        showPcDirectory(LAENGE);
        return;
    }
    dialogs.warning(this, text(H_MSG, 5, s));
    // Cleared so the next configuration write does not store the directory again.
    s.WORK_DIR.clear();
    setPcDirectory(QString());
}

void THauptForm::MenuItemBeendenClick() {
    // Answering No leaves the program running.
    if (!dialogs.question(this, text(H_MSG, 4, s))) return;
    quitAfterSavingConfig();
}

// The configuration is written before closing; if writing fails, the error is shown and the window
// stays open.
void THauptForm::quitAfterSavingConfig() {
    const int status = writeConfig(s, configPath(s));
    if (status != io::Ok) {
        dialogs.error(this, fromBytes(IO_FEHLER(status)));
        return;
    }
    close();
}

void THauptForm::MenuItemSymbolleisteClick() {
    // The step is read before the change. The window grows or shrinks by the tool bar's height, so
    // the list area keeps its size.
    const bool show = !IconLeiste->isVisible();
    const int step = IconLeiste->height();
    MenuItemSymbolleiste->setChecked(show);
    IconLeiste->setVisible(show);
    resize(width(), height() + (show ? step : -step));
}

void THauptForm::SPRACHEEINSTELLEN() {
    qtTexts_.use(s.SPX);
    setMenuCaptions();
    MenuItemDiskCheck->setText(text(D_CHECK, 1, s));
    setHints();
    setLabels();
}

// H_MENU entries 1 to 25 in menu order, menus and their items alike.
void THauptForm::setMenuCaptions() {
    // Menus and actions mixed in H_MENU key order, so key 5, for example, captions
    // MenuItemSymbolleiste.
    const QList<QObject*> captions{MenuItemDatei,
                                   MenuItemOpen,
                                   MenuItemBeenden,
                                   MenuItemAnsicht,
                                   MenuItemSymbolleiste,
                                   MenuItemUpDir,
                                   MenuItemMainDir,
                                   MenuItemBearbeiten,
                                   MenuItemText,
                                   MenuItemHexDump,
                                   MenuItemSegmente,
                                   MenuItemDisassembler,
                                   MenuItemBasic,
                                   MenuItemZeichensatz,
                                   MenuItemZeichensatzColor,
                                   MenuItemBild,
                                   MenuItemFileCopy,
                                   MenuItemVerzeichnis,
                                   MenuItemDiskEdit,
                                   MenuItemOption,
                                   MenuItemPalette,
                                   MenuItemVoreinstellung,
                                   MenuItemHilfe,
                                   MenuItemHelp,
                                   MenuItemInfo};
    for (int k = 0; k < captions.size(); ++k) {
        const QString caption = text(H_MENU, k + 1, s);
        // qobject_cast gives null for an action, so only actions reach the static_cast branch.
        if (auto* menu = qobject_cast<QMenu*>(captions[k]))
            menu->setTitle(caption);
        else
            static_cast<QAction*>(captions[k])->setText(caption);
    }
}

// H_HINT entries 1 to 15 in tool-bar order, then the sort tabs.
void THauptForm::setHints() {
    const QList<QAction*> buttons{
        MenuItemBeenden,      MenuItemOpen,  MenuItemDiskEdit,    MenuItemVerzeichnis,
        MenuItemFileCopy,     MenuItemText,  MenuItemSegmente,    MenuItemHexDump,
        MenuItemDisassembler, MenuItemBasic, MenuItemZeichensatz, MenuItemZeichensatzColor,
        MenuItemBild,         MenuItemUpDir, MenuItemMainDir};
    // Keys 1 to 15 go to the buttons in tool-bar order; the tab bar gets key 16.
    for (int k = 0; k < buttons.size(); ++k)
        buttons[k]->setToolTip(text(H_HINT, k + 1, s));
    SortTabSet->setToolTip(text(H_HINT, 16, s));
}

void THauptForm::setLabels() {
    const auto tabs = H_TAB(s.SPX);
    for (int tab = 0; tab < 3; ++tab)
        SortTabSet->setTabText(
            tab, QString::fromUtf8(tabs[tab].data(), static_cast<qsizetype>(tabs[tab].size())));
    // H_LAB order is not label-number order: key 2 captions StaticText4 and key 4 captions
    // StaticText2.
    const QList<QLabel*> labels{StaticText1, StaticText4, StaticText5, StaticText2,
                                StaticText3, StaticText6, StaticText7, StaticText8};
    for (int k = 0; k < labels.size(); ++k)
        labels[k]->setText(text(H_LAB, k + 1, s));
    // The status text is rebuilt in the new language only when one is shown, so an empty bar stays
    // empty.
    if (!LabelImageStatus->text().isEmpty()) showImageStatus();
}

void THauptForm::FILEBEARBAKTIV(int type) {
    setFileActions(fileActions(type));
}

void THauptForm::FILEBEARBINAKTIV() {
    // An empty FileActions disables all the file actions, and switching off the directory item
    // also switches off the disk check.
    setFileActions({});
    MenuItemVerzeichnis->setEnabled(false);
}

void THauptForm::setFileActions(const FileActions& on) {
    MenuItemFileCopy->setEnabled(on.copy);
    MenuItemHexDump->setEnabled(on.hexDump);
    MenuItemText->setEnabled(on.text);
    MenuItemSegmente->setEnabled(on.segments);
    MenuItemDisassembler->setEnabled(on.disassembler);
    MenuItemBasic->setEnabled(on.basic);
    MenuItemZeichensatz->setEnabled(on.charsets);
    // Both character-set items share one flag.
    MenuItemZeichensatzColor->setEnabled(on.charsets);
    MenuItemBild->setEnabled(on.picture);
}

void THauptForm::IMAGEBEARBAKTIV() {
    // MenuItemFileCopy is also set by setFileActions, so whichever runs last decides its state.
    for (QAction* action : {MenuItemDiskEdit, MenuItemVerzeichnis, MenuItemFileCopy})
        action->setEnabled(true);
}

void THauptForm::IMAGEBEARBINAKTIV() {
    for (QAction* action : {MenuItemDiskEdit, MenuItemVerzeichnis, MenuItemFileCopy})
        action->setEnabled(false);
}

void THauptForm::DIRBUTTONSAKTIV() {
    MenuItemUpDir->setEnabled(true);
    MenuItemMainDir->setEnabled(true);
}

void THauptForm::DIRBUTTONSINAKTIV() {
    MenuItemUpDir->setEnabled(false);
    MenuItemMainDir->setEnabled(false);
}

// Every change of directory goes through here, which keeps the label and the session's pcDirectory
// in step.
void THauptForm::setPcDirectory(const QString& directory) {
    LabelPcDirectory->setText(directory);
    s.pcDirectory = toPath(directory);
}

void THauptForm::emptyStatusLabels() {
    // Only the four file labels are cleared; the directory label and the image status stay.
    for (QLabel* label : {LabelPcFile, LabelAtariFile, LabelFileTyp, LabelSekLn})
        label->clear();
}

} // namespace plinth
