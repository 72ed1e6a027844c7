// The frame of the sector editor: controls, menu, tool bar, status panel, texts, the
// opening and the closing with its save offer.
#include "sector/ui/editform.h"

#include "core/pcdir.h"
#include "core/strings.h"
#include "image/image.h"
#include "sector/cells.h"
#include "sector/ui/editicons.h"
#include "sector/ui/sectorgrid.h"
#include "sector/writeback.h"
#include "widgets/actions.h"
#include "widgets/dialogs.h"
#include "widgets/iconcanvas.h"
#include "widgets/placement.h"
#include "widgets/texts.h"
#include "widgets/toolwindow.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QShowEvent>
#include <QToolBar>

namespace plinth {

namespace {

// A fixed height for the tool bar, which holds 24-pixel icons.
constexpr int TOOLBAR_HEIGHT = 38;
const QString NOT_SHOWN = QStringLiteral("---");

// Texts from the editor model are UTF-8. Passing the size converts exactly the string's bytes.
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The grid, tool bar and panel exist before the create steps run. createActions must come before
// createMenu and createToolBar, because both add the actions it makes. editor_ works on the same
// session as the form.
TEditForm::TEditForm(Session& session, Dialogs& messageDialogs, QWidget* parent)
    : QDialog(parent), EditFeld(new SectorGrid(this)), Iconleiste(new QToolBar(this)),
      Statuspanel(new QFrame(this)), s(session), dialogs(messageDialogs), editor_(session) {
    resize(820, 550);
    setSizeGripEnabled(true);
    createActions();
    createMenu();
    createToolBar();
    createStatusPanel();
    layOutToolWindow(*this, MainMenu, Iconleiste, EditFeld, Statuspanel);
    // Every text change the grid reports is forwarded to the form's edit handler, with its column
    // and row.
    EditFeld->textEdited = [this](int column, int row, const QString& text) {
        EditFeldSetEditText(column, row, text);
    };
    // The grid is given every shortcut set on the form's actions. This must run after
    // createActions, which creates those actions as children of the form.
    QList<QKeySequence> keys;
    for (const QAction* action : findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) keys.append(action->shortcut());
    EditFeld->setCommandKeys(keys);
}

// A callback is stored rather than a row, so imageName reads the row selected at the moment it
// asks.
void TEditForm::setSelectedImage(std::function<int()> selectedPcRow) {
    selectedPcRow_ = std::move(selectedPcRow);
}

void TEditForm::createActions() {
    Schliessen = command(this, exitIcon(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    Symbolleiste = checkItem(this, true);
    Sektorneulesen = command(this, editIcon(EditIcon::Read), QKeySequence(Qt::CTRL | Qt::Key_R));
    Sektorschreiben = command(this, editIcon(EditIcon::Write), QKeySequence(Qt::CTRL | Qt::Key_W));
    Wiederherstellen =
        command(this, editIcon(EditIcon::Restore), QKeySequence(Qt::CTRL | Qt::Key_Z));
    InkrementSektor =
        command(this, editIcon(EditIcon::Increment), QKeySequence(Qt::CTRL | Qt::Key_I));
    DekrementSektor =
        command(this, editIcon(EditIcon::Decrement), QKeySequence(Qt::CTRL | Qt::Key_D));
    GotoSektor = command(this, editIcon(EditIcon::Goto), QKeySequence(Qt::CTRL | Qt::Key_G));
    naechsterSektor = command(this, editIcon(EditIcon::Next), QKeySequence(Qt::CTRL | Qt::Key_N));
    vorherigerSektor =
        command(this, editIcon(EditIcon::Previous), QKeySequence(Qt::CTRL | Qt::Key_V));
    // The option items start from the editor's current options, so their marks carry from one
    // opening to the next; the toggled connections below write changes back.
    Rueckfrage = checkItem(this, editor_.options.Rueckfrage);
    LinkBytesRO = checkItem(this, editor_.options.LinkBytesRO);
    ASCIIEdit = checkItem(this, editor_.options.ASCIIEdit);
    Inhalt = command(this, QIcon(), QKeySequence(Qt::Key_F1));
    // Shortcuts of the actions on the dialog itself fire anywhere within this window while it is
    // active.
    for (QAction* action : actions())
        action->setShortcutContext(Qt::WindowShortcut);

    connect(Schliessen, &QAction::triggered, this, &TEditForm::SchliessenClick);
    connect(Symbolleiste, &QAction::triggered, this, &TEditForm::SymbolleisteClick);
    connect(Sektorneulesen, &QAction::triggered, this, &TEditForm::SektorneulesenClick);
    connect(Sektorschreiben, &QAction::triggered, this, &TEditForm::SektorschreibenClick);
    connect(Wiederherstellen, &QAction::triggered, this, &TEditForm::WiederherstellenClick);
    connect(InkrementSektor, &QAction::triggered, this, &TEditForm::InkrementSektorClick);
    connect(DekrementSektor, &QAction::triggered, this, &TEditForm::DekrementSektorClick);
    connect(GotoSektor, &QAction::triggered, this, &TEditForm::GotoSektorClick);
    connect(naechsterSektor, &QAction::triggered, this, &TEditForm::naechsterSektorClick);
    connect(vorherigerSektor, &QAction::triggered, this, &TEditForm::vorherigerSektorClick);
    // toggled also fires when the mark is set from code, not only on a click, so the option always
    // follows the mark.
    connect(Rueckfrage, &QAction::toggled, this,
            [this](bool on) { editor_.options.Rueckfrage = on; });
    connect(LinkBytesRO, &QAction::toggled, this,
            [this](bool on) { editor_.options.LinkBytesRO = on; });
    connect(ASCIIEdit, &QAction::toggled, this,
            [this](bool on) { editor_.options.ASCIIEdit = on; });
    connect(Inhalt, &QAction::triggered, this, &TEditForm::InhaltClick);
}

void TEditForm::createMenu() {
    // The menu titles stay empty here; SPRACHEEINSTELLEN fills them on each opening.
    MainMenu = new QMenuBar(this);
    Datei = MainMenu->addMenu(QString());
    Datei->addAction(Schliessen);
    Ansicht = MainMenu->addMenu(QString());
    Ansicht->addAction(Symbolleiste);
    Bearbeiten = MainMenu->addMenu(QString());
    Bearbeiten->addActions({Sektorneulesen, Sektorschreiben, Wiederherstellen});
    Bearbeiten->addSeparator();
    Bearbeiten->addActions({InkrementSektor, DekrementSektor, GotoSektor});
    Bearbeiten->addSeparator();
    Bearbeiten->addActions({naechsterSektor, vorherigerSektor});
    Optionen = MainMenu->addMenu(QString());
    Optionen->addActions({Rueckfrage, LinkBytesRO, ASCIIEdit});
    Hilfe = MainMenu->addMenu(QString());
    Hilfe->addAction(Inhalt);
}

void TEditForm::createToolBar() {
    Iconleiste->setFixedHeight(TOOLBAR_HEIGHT);
    Iconleiste->setIconSize(QSize(24, 24));
    Iconleiste->setMovable(false);
    Iconleiste->addAction(Schliessen);
    Iconleiste->addSeparator();
    Iconleiste->addActions({Sektorneulesen, Sektorschreiben, Wiederherstellen});
    Iconleiste->addSeparator();
    // The tool bar puts decrement before increment and previous before next, unlike the menu.
    Iconleiste->addActions({DekrementSektor, GotoSektor, InkrementSektor});
    Iconleiste->addSeparator();
    Iconleiste->addActions({vorherigerSektor, naechsterSektor});
}

void TEditForm::createStatusPanel() {
    Statuspanel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(Statuspanel);
    layout->setContentsMargins(8, 4, 8, 4);
    // Each pair adds a caption, a bold, mouse-selectable value starting at "---", and 16 pixels of
    // spacing. The caption and value pointers are set through the references.
    const auto pair = [&](QLabel*& caption, QLabel*& value) {
        caption = new QLabel(Statuspanel);
        value = new QLabel(NOT_SHOWN, Statuspanel);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(caption);
        layout->addWidget(value);
        layout->addSpacing(16);
    };
    // The order of these calls is the left-to-right order of the panel.
    pair(Label1, F_Name);
    pair(Label7, Dir_Nr);
    pair(Label2, F_Sek);
    pair(Label3, D_Sek);
    pair(Label6, N_Sek);
    SectorUse = new QLabel(Statuspanel);
    SectorUse->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(SectorUse);
    layout->addStretch(1);
}

// The texts are fetched from the text tables on each opening, so the current language applies. The
// numbers pair each menu, item or hint with its entry in E_MENU or E_HINT.
void TEditForm::SPRACHEEINSTELLEN() {
    const std::pair<QMenu*, int> menus[] = {
        {Datei, 1}, {Ansicht, 3}, {Bearbeiten, 5}, {Optionen, 14}, {Hilfe, 18}};
    for (const auto& [menu, k] : menus)
        menu->setTitle(text(E_MENU, k, s));
    const std::pair<QAction*, int> items[] = {
        {Schliessen, 2},        {Symbolleiste, 4},     {Sektorneulesen, 6},
        {Sektorschreiben, 7},   {Wiederherstellen, 8}, {InkrementSektor, 9},
        {DekrementSektor, 10},  {GotoSektor, 11},      {naechsterSektor, 12},
        {vorherigerSektor, 13}, {Rueckfrage, 15},      {LinkBytesRO, 16},
        {ASCIIEdit, 17},        {Inhalt, 19}};
    for (const auto& [action, k] : items)
        action->setText(text(E_MENU, k, s));
    // Only commands on the tool bar get hints; Symbolleiste, the options and Inhalt have none.
    const std::pair<QAction*, int> hints[] = {
        {Schliessen, 1},       {Sektorneulesen, 2},   {Sektorschreiben, 3},
        {Wiederherstellen, 4}, {DekrementSektor, 5},  {GotoSektor, 6},
        {InkrementSektor, 7},  {vorherigerSektor, 8}, {naechsterSektor, 9}};
    for (const auto& [action, k] : hints)
        action->setToolTip(text(E_HINT, k, s));
}

void TEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring. Only a show made
    // by the program opens the editor again and reads the start sector.
    if (!event->spontaneous()) FormActivate();
}

void TEditForm::FormActivate() {
    if (parentWidget() != nullptr) placeBesideMainWindow(*this, *parentWidget()->window());
    SPRACHEEINSTELLEN();
    // These two captions are fixed English texts; the others come from E_STA.
    Label1->setText(QStringLiteral("File:"));
    Label7->setText(QStringLiteral("File-ID:"));
    Label2->setText(text(E_STA, 1, s));
    Label3->setText(text(E_STA, 2, s));
    Label6->setText(text(E_STA, 3, s));
    // The tool bar comes back; the height an earlier hiding left stays.
    Symbolleiste->setChecked(true);
    Iconleiste->setVisible(true);
    setWindowTitle(imageName().toUpper());
    // Clears any minimised or maximised state left from the last time the window was shown.
    setWindowState(Qt::WindowNoState);
    // guarded runs the opening and reports whether it succeeded. On failure the grid is emptied
    // and every command that reads, writes or moves is disabled, so none can act on an editor left
    // without a sector.
    if (!guarded([this] { editor_.open(); })) {
        EditFeld->clearCells();
        for (QAction* action :
             {InkrementSektor, DekrementSektor, GotoSektor, naechsterSektor, vorherigerSektor,
              Sektorschreiben, Sektorneulesen, Wiederherstellen})
            action->setEnabled(false);
        // The window cannot show this sector; it closes once it is up.
        QMetaObject::invokeMethod(this, &TEditForm::reject, Qt::QueuedConnection);
        return;
    }
    // Only these three are enabled here. The navigation commands get their state from showEnabling
    // in ZEIGESTATUS, which must run after the editor is open.
    for (QAction* action : {Sektorschreiben, Sektorneulesen, Wiederherstellen})
        action->setEnabled(true);
    ZEIGESEKT();
    ZEIGESTATUS();
    // Starts on the first hex byte of the first row.
    EditFeld->setCurrentCell(0, 0);
    EditFeld->setFocus();
}

void TEditForm::ZEIGESEKT() {
    // Any cell editor still open is dropped before every cell is filled again from the model.
    EditFeld->discardEditor();
    for (int r = 0; r < gridRows; ++r)
        for (int c = 0; c < gridColumns; ++c)
            if (c != separatorColumn)
                EditFeld->setCell(c, r, utf8(editor_.cellText(c, r)), editor_.cellEditable(c, r));
}

void TEditForm::ZEIGESTATUS() {
    // of comes from the text table in the session's language; it serves both the file position and
    // the sector use.
    const std::string_view of = TX(E_STA, 4, s.SPX);
    const EditorStatus st = editor_.status(of);
    // The file name is converted with fromBytes, while the other values are UTF-8.
    F_Name->setText(fromBytes(st.F_Name));
    Dir_Nr->setText(utf8(st.Dir_Nr));
    F_Sek->setText(utf8(st.F_Sek));
    D_Sek->setText(utf8(st.D_Sek));
    N_Sek->setText(utf8(st.N_Sek));
    // sectorUse may rebuild the sector map here, on its first call or after a write.
    SectorUse->setText(utf8(editor_.sectorUse(of)));
    // Enabling is refreshed with every status update, so the commands follow each move through the
    // disk or chain.
    showEnabling();
}

void TEditForm::showEnabling() {
    const NavigationEnabling e = editor_.enabling();
    InkrementSektor->setEnabled(e.InkrementSektor);
    DekrementSektor->setEnabled(e.DekrementSektor);
    GotoSektor->setEnabled(e.GotoSektor);
    naechsterSektor->setEnabled(e.naechsterSektor);
    vorherigerSektor->setEnabled(e.vorherigerSektor);
}

// Every way of closing ends here, including accept, reject and the window's close button. A
// visible window first asks FormCloseQuery and stays open if it refuses; a hidden one closes
// without asking.
void TEditForm::done(int result) {
    if (isVisible() && !FormCloseQuery()) return;
    // The grid is emptied on each close; FormActivate fills it again at the next opening.
    EditFeld->clearCells();
    QDialog::done(result);
}

// Bytes changed but not written are written or dropped as the user says; Cancel keeps the
// window open. After a write the image is offered for saving; a save that fails keeps the
// window open too, with everything as it was, so the user can save elsewhere.
bool TEditForm::FormCloseQuery() {
    // unwritten compares the shown bytes with the image's copy. Edits typed back to the old values
    // therefore count as written and raise no question.
    if (editor_.unwritten()) {
        switch (dialogs.questionWithCancel(this, text(E_MSG, 4, s))) {
        case Dialogs::Answer::Cancel:
            return false;
        case Dialogs::Answer::Yes:
            // A write that fails keeps the window open with the editor unchanged, so the user can
            // answer again.
            if (!guarded([this] { editor_.write(); })) return false;
            break;
        case Dialogs::Answer::No:
            break;
        }
    }
    // SPEICHERN is cleared on opening and set by any write, from this question or from the Write
    // command. Example: write a sector, then close with no further edits; no question is asked,
    // but the save is offered.
    return !editor_.SPEICHERN() || offerSave();
}

// An ATX image is never written: the dialog proposes an ATR beside it.
bool TEditForm::offerSave() {
    // The proposal is derived from the selected PC image's name, and the dialog starts in the
    // session's PC directory.
    const QString proposal = fromPath(savedImageName(toPath(imageName())));
    const QString target = dialogs.saveImageFile(this, fromPath(s.pcDirectory), proposal);
    // An empty target means the dialog was cancelled. The window still closes, with no copy
    // written.
    if (target.isEmpty()) return true;
    const int status = COPYDISKFILE(s, toPath(target));
    // Any status other than io::Ok is shown with IO_FEHLER's text, and the window stays open.
    if (status == io::Ok) return true;
    dialogs.error(this, fromBytes(IO_FEHLER(status)));
    return false;
}

QString TEditForm::imageName() const {
    // With no row source the row is -1. When pcEntry finds no entry the name is empty, and so is
    // the window title set from it.
    const int row = selectedPcRow_ ? selectedPcRow_() : -1;
    const PFILES* entry = pcEntry(s, row);
    return entry ? fromPath(entry->NAME) : QString();
}

} // namespace plinth
