// Browsing with the main window's two lists: PC directories, loading an image, the Atari
// directory and its sub-directories, sorting, the marking of the focused list, the EOL code.
#include "shell/ui/mainwindow.h"

#include "core/pcdir.h"
#include "core/strings.h"
#include "core/text.h"
#include "dos/directory.h"
#include "image/image.h"
#include "shell/browsing.h"
#include "shell/ui/browselist.h"
#include "widgets/dialogs.h"
#include "widgets/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>

#include <filesystem>
#include <system_error>

namespace plinth {

namespace {

// An Atari entry counts as a sub-directory only when its ATTR equals this value exactly;
// LADESUBDIR compares with !=, so an attribute with further bits set is not entered.
constexpr std::uint8_t ATTR_SUBDIR = 16;
// Edit1Exit stores this code when the field's text does not parse, and writes "155" into the
// field, so the two must agree.
constexpr std::uint8_t DEFAULT_EOL = 155;

// The palette and font are copied, changed and set back, so other colour roles and font properties
// stay as they were; marked means blue and bold, unmarked means black and normal weight.
void markHeading(QLabel* heading, bool marked) {
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, marked ? QColor(Qt::blue) : QColor(Qt::black));
    heading->setPalette(palette);
    QFont font = heading->font();
    font.setBold(marked);
    heading->setFont(font);
}

// Only the heading of the control that has the focus is marked: one that lost it to a
// dialog is not always told when the focus comes back elsewhere.
void markOnly(QLabel* marked, std::initializer_list<QLabel*> headings) {
    // Every heading passed is set, so at most one ends up marked; a heading not in the list is
    // left as it is.
    for (QLabel* heading : headings)
        markHeading(heading, heading == marked);
}

// Why the entries of a directory cannot be read; empty when they can.
std::error_code readProblem(const std::string& directory) {
    // The error_code overload reports a failure through problem instead of throwing; only the
    // opening matters, and the iterator is discarded, so a readable directory gives an empty code.
    std::error_code problem;
    std::filesystem::directory_iterator(directory, problem);
    return problem;
}

// Every tab takes the same colour; a bar with no tabs is unchanged.
void markTabs(QTabBar* tabs, bool marked) {
    for (int tab = 0; tab < tabs->count(); ++tab)
        tabs->setTabTextColor(tab, marked ? QColor(Qt::blue) : QColor(Qt::black));
}

} // namespace

// The dialog starts at the directory shown; an empty result means cancel, which CHOSEDIR handles.
void THauptForm::MenuItemOpenClick() {
    CHOSEDIR(dialogs.chooseDirectory(this, LabelPcDirectory->text()));
}

// On cancel the shown directory is read into s.PLISTE again, but the list widget and its selection
// are kept, and the selected row is then loaded again through LADEIMAGE.
void THauptForm::CHOSEDIR(const QString& chosen) {
    const bool cancelled = chosen.isEmpty();
    QString directory = cancelled ? LabelPcDirectory->text() : chosen;
    // WORK_DIR always ends in '/', and the label gets the text without it: "/home/a" becomes
    // WORK_DIR "/home/a/" and label "/home/a".
    if (!directory.endsWith(QLatin1Char('/'))) directory += QLatin1Char('/');
    s.WORK_DIR = toPath(directory);
    setPcDirectory(directory.chopped(1));
    const PcListing listing = listWorkDirectory();
    // Only a new choice empties the image side and refills the list; selectStartImage can then
    // move the selection from row 0 to the pending start image before LADEIMAGE loads it.
    if (!cancelled) {
        noImageLoaded();
        showPcDirectory(listing.LAENGE);
        selectStartImage();
    }
    // The actions are disabled before the outcome is known; LADEIMAGE enables again those the
    // loaded image allows.
    FILEBEARBINAKTIV();
    DIRBUTTONSINAKTIV();
    if (listing.unreadable) {
        noImageLoaded();
        reportUnreadable(listing.unreadable);
    } else if (PcList->selectedRow() < 0) {
        noImageLoaded();
        dialogs.error(this, text(H_MSG, 7, s));
    } else {
        LADEIMAGE();
    }
    PcList->setFocus();
}

// A directory that can be entered but not read lists no entry of its own, not even "[..]":
// that line is added so that the user can go back.
THauptForm::PcListing THauptForm::listWorkDirectory() {
    // LAENGE is the index of the last entry, so a negative value means no entry; then the buffer
    // becomes the single "[..]" line with LAENGE 0, and showPcDirectory shows and selects it.
    PPUFFERCLEAR(s);
    PcListing listing{PCLISTE(s, s.WORK_DIR), readProblem(s.WORK_DIR)};
    if (listing.unreadable && listing.LAENGE < 0) {
        s.PLISTE.assign(1, PFILES{.NAME = "[..]", .SIZE = 0});
        listing.LAENGE = 0;
    }
    return listing;
}

void THauptForm::reportUnreadable(const std::error_code& problem) {
    // The box reads as the directory label, ": ", and the system's message.
    dialogs.error(this, LabelPcDirectory->text() + QStringLiteral(": ") +
                            QString::fromStdString(problem.message()));
}

// The start image is used once, because it is cleared before the search; when several rows match,
// the last one wins, and when none matches, the selection stays as it was.
void THauptForm::selectStartImage() {
    const std::string name = toPath(startImage_);
    startImage_.clear();
    for (int row = 0; row < PcList->count(); ++row)
        if (const PFILES* entry = pcEntry(s, row); entry && entry->NAME == name)
            PcList->setCurrentRow(row);
}

void THauptForm::ZEIGEPCFILES(int LAENGE) {
    PcList->clear();
    // LAENGE is inclusive, so 0 shows one line; the loop also stops at the first row pcEntry does
    // not give.
    for (int J = 0; J <= LAENGE; ++J) {
        const PFILES* entry = pcEntry(s, J);
        if (!entry) break;
        const QString name = fromPath(entry->NAME);
        const QString line = fromPath(pcListLine(*entry));
        // The offset is the line length minus the name length: a 30-character line with a
        // 12-character name gives 18.
        PcList->addLine(line, static_cast<int>(line.size() - name.size()), name);
    }
}

void THauptForm::showPcDirectory(int LAENGE) {
    ZEIGEPCFILES(LAENGE);
    // CHOSEDIR's check of the selected row and LADEIMAGE both rely on row 0 being selected here.
    if (PcList->count() > 0) PcList->setCurrentRow(0);
    PcList->setFocus();
}

// A single click loads a file when it is the loaded image with unsaved sectors or its format is
// accepted; otherwise its name and s.SEK_LN are still shown, and a directory empties the Atari
// side.
void THauptForm::PcListClick() {
    DIRBUTTONSINAKTIV();
    const PFILES* selected = pcEntry(s, PcList->selectedRow());
    if (!selected) return;
    const PFILES& entry = *selected;
    if (isDirectoryEntry(entry)) {
        noImageLoaded();
    } else if (holdsUnsavedSectors(entry.NAME) || acceptImage(entry.NAME)) {
        LADEIMAGE();
        PcList->setFocus();
    } else {
        noImageLoaded();
        LabelPcFile->setText(fromPath(entry.NAME));
        showSectorLength();
    }
}

void THauptForm::PcListKeyPress(int key) {
    DIRBUTTONSINAKTIV();
    // Key 13 acts as a double click; every key disables the directory buttons first.
    if (key == 13) PcListDblClick();
}

void THauptForm::PcListDblClick() {
    DIRBUTTONSINAKTIV();
    const PFILES* selected = pcEntry(s, PcList->selectedRow());
    if (!selected) return;
    // A copy is taken because listWorkDirectory below clears the PC buffer with PPUFFERCLEAR.
    const PFILES entry = *selected;
    if (!isDirectoryEntry(entry)) {
        LADEIMAGE();
        return;
    }
    const std::string workDir =
        entry.NAME == "[..]" ? parentWorkDir(s.WORK_DIR) : subWorkDir(s.WORK_DIR, entry.NAME);
    // WORK_DIR and the label change only after directoryAccess reports no error, so a refused
    // directory leaves the listing as it was.
    if (!enterDirectory(workDir)) return;
    s.WORK_DIR = workDir;
    setPcDirectory(fromPath(workDir).chopped(1));
    const PcListing listing = listWorkDirectory();
    PcList->clear();
    noImageLoaded();
    showPcDirectory(listing.LAENGE);
    // An unreadable directory still shows its "[..]" line before the error box.
    if (listing.unreadable) reportUnreadable(listing.unreadable);
}

bool THauptForm::enterDirectory(const std::string& workDir) {
    const std::error_code error = directoryAccess(workDir);
    if (!error) return true;
    dialogs.error(this, fromPath(workDir) + QStringLiteral(": ") +
                            QString::fromStdString(error.message()));
    return false;
}

bool THauptForm::acceptImage(const std::string& name) {
    // Only Accepted returns true; NotOpened fails without a box; Corrupt shows ERRMSG 1, with
    // s.formatProblem on a second line when it has text; Unknown shows ERRMSG 2.
    switch (SEKFORMAT(s, name)) {
    case FormatCheck::Accepted:
        return true;
    case FormatCheck::NotOpened:
        return false;
    case FormatCheck::Corrupt:
        dialogs.error(this, s.formatProblem.empty() ? text(ERRMSG, 1, s)
                                                    : text(ERRMSG, 1, s) + QStringLiteral("\r\n") +
                                                          QString::fromStdString(s.formatProblem));
        return false;
    case FormatCheck::Unknown:
        dialogs.error(this, text(ERRMSG, 2, s));
        return false;
    }
    return false;
}

void THauptForm::showSectorLength() {
    // The number is right-aligned to width 3: 5 shows as two spaces then 5.
    LabelSekLn->setText(QStringLiteral("%1").arg(s.SEK_LN, 3));
}

void THauptForm::showImageStatus() {
    // Only an ATX image shows the status bar; for other images, or with none loaded, the label is
    // emptied and the bar hidden.
    const bool atx = s.image && s.image->layout().format == ImageFormat::Atx;
    LabelImageStatus->setText(atx ? QString::fromStdString(atxSummary(s.image->atxCounts(), s.SPX))
                                  : QString());
    statusBar()->setVisible(atx);
}

// noImageLoaded runs first, so every early return below leaves an empty Atari side. After
// takeImage the checks go from what any image allows (sector editing) to what a DOS 2 listing
// needs; a SPARTA image or a non-DOS-2 image stops with a warning, leaving the editor enabled.
void THauptForm::LADEIMAGE() {
    const PFILES* selected = pcEntry(s, PcList->selectedRow());
    if (!selected) return;
    const PFILES entry = *selected;
    noImageLoaded();
    if (isDirectoryEntry(entry)) {
        PcList->setFocus();
        return;
    }
    LabelPcFile->setText(fromPath(entry.NAME));
    if (!takeImage(entry.NAME)) {
        showSectorLength();
        PcList->setFocus();
        return;
    }
    showSectorLength();
    showImageStatus();
    // The image is loaded now: its sectors can be edited whatever its DOS.
    MenuItemDiskEdit->setEnabled(true);
    if (s.SPARTA) {
        dialogs.warning(this, text(H_MSG, 1, s));
        PcList->setFocus();
        return;
    }
    // A boot disk or another DOS: its sectors 360..368 are no directory to list.
    if (!fileSystem(s).looksLikeDos2()) {
        dialogs.warning(this, text(H_MSG, 8, s));
        PcList->setFocus();
        return;
    }
    IMAGEBEARBAKTIV();
    setFileActions({});
    openRootDirectory(s);
    // An SRT_MAX of -1 means the root directory has no entry: the image stays loaded, but the
    // Atari list stays empty.
    if (s.SRT_MAX == -1) {
        dialogs.information(this, text(H_MSG, 2, s));
        PcList->setFocus();
        return;
    }
    ATARILISTNEU();
    // SRT_MAX is at least 0 here, so ATARILISTNEU has selected row 0.
    const AFILES& first = s.ALISTE[AtariList->selectedRow()];
    LabelAtariFile->setText(fromBytes(ENTFLEER(first.NAME)));
    showFileType(entryType(s, first));
    AtariList->setFocus();
}

// Reading the file again would drop the sectors the editor wrote and the user has not
// saved: the image in memory is kept and listed instead.
bool THauptForm::holdsUnsavedSectors(const std::string& name) const {
    // The path is built as loadImage stores it, so this is true only for the file loaded last, and
    // only while the image reports modified sectors.
    return s.image && s.image->modified() && loadedImagePath_ == s.pcDirectory + "/" + name;
}

bool THauptForm::takeImage(const std::string& name) {
    // An image with unsaved sectors is neither checked nor read again; otherwise loading is tried
    // only after the format is accepted.
    return holdsUnsavedSectors(name) || (acceptImage(name) && loadImage(name));
}

bool THauptForm::loadImage(const std::string& name) {
    LESEPCFILE(s, name);
    // An IOSTA above 0 is reported with IO_FEHLER's text, and loadedImagePath_ keeps the previous
    // path.
    if (s.IOSTA > 0) {
        dialogs.error(this, fromBytes(IO_FEHLER(s.IOSTA)));
        return false;
    }
    loadedImagePath_ = s.pcDirectory + "/" + name;
    return true;
}

// An emptied Atari list has no selected entry: its labels and the file actions go with it.
void THauptForm::emptyAtariList() {
    APUFFERCLEAR(s);
    // An SRT_MAX of -1 is the value that marks no entries for the listing code.
    s.SRT_MAX = -1;
    AtariList->clear();
    LabelAtariFile->clear();
    LabelFileTyp->clear();
    setFileActions({});
    DIRBUTTONSINAKTIV();
}

// Nothing loaded: no listing, no image labels, no action that needs an image.
void THauptForm::noImageLoaded() {
    emptyAtariList();
    LabelPcFile->clear();
    LabelSekLn->clear();
    LabelImageStatus->clear();
    statusBar()->hide();
    IMAGEBEARBINAKTIV();
}

void THauptForm::showFileType(int type) {
    LabelFileTyp->setText(text(H_STA, type, s));
    FILEBEARBAKTIV(type);
}

void THauptForm::ATARILISTNEU() {
    // The sort key is the current tab index; with one entry or none there is nothing to sort.
    s.SRT = static_cast<std::uint8_t>(SortTabSet->currentIndex());
    if (s.SRT_MAX > 0) ATSORT(s, s.SRT_MAX);
    // Lines go up to SRT_MAX inclusive, but never beyond ALISTE_SIZE - 1.
    for (int K = 0; K <= s.SRT_MAX && K < ALISTE_SIZE; ++K)
        AtariList->addItem(fromBytes(atariListLine(s.ALISTE[K])));
    if (AtariList->count() > 0) AtariList->setCurrentRow(0);
}

void THauptForm::ATARILISTAENDERN() {
    AtariList->clear();
    ATARILISTNEU();
}

void THauptForm::AtariListClick() {
    const int K = AtariList->selectedRow();
    // Without a selection, type 0 reaches FILEBEARBAKTIV; here the label shows the bare NAME,
    // unlike the path shown by ZEIGEAT_FILE.
    int type = 0;
    if (K >= 0) {
        LabelAtariFile->setText(fromBytes(s.ALISTE[K].NAME));
        type = entryType(s, s.ALISTE[K]);
        LabelFileTyp->setText(text(H_STA, type, s));
    }
    FILEBEARBAKTIV(type);
}

void THauptForm::ZEIGEAT_FILE() {
    const int K = AtariList->selectedRow();
    if (K < 0) return;
    const std::string path = atariFilePath(s, K);
    // An empty path leaves the labels and actions as they were.
    if (path.empty()) return;
    LabelAtariFile->setText(fromBytes(path));
    showFileType(entryType(s, s.ALISTE[K]));
}

void THauptForm::LADESUBDIR() {
    const int K = AtariList->selectedRow();
    if (K < 0) return;
    s.I_AKT = K;
    const AFILES entry = s.ALISTE[K];
    // Nothing is entered for a non-directory or when the stack is full: STX + 1 must stay below
    // STAPEL_SIZE. Otherwise the current slot keeps its top row and selected row for LADEUPDIR.
    if (entry.ATTR != ATTR_SUBDIR || s.STX + 1 >= STAPEL_SIZE) return;
    s.STAPEL[s.STX].J = AtariList->topRow();
    s.STAPEL[s.STX].J_AKT = s.I_AKT;

    // The shown listing is copied so that a failed or empty read of the new level can restore STX,
    // ALISTE and SRT_MAX.
    const auto shownLevel = s.ALISTE;
    const std::int32_t shownMax = s.SRT_MAX;
    const auto backToShownLevel = [&] {
        --s.STX;
        s.ALISTE = shownLevel;
        s.SRT_MAX = shownMax;
    };
    ++s.STX;
    s.STAPEL[s.STX] = SUBDIR{.NAME = entry.NAME, .SIZE = entry.SIZE, .SECT = entry.SECT};
    try {
        s.SRT_MAX = ATLISTE(s);
    } catch (const IoError&) {
        backToShownLevel();
        // The error is rethrown after restoring, so the caller's handler meets a consistent level.
        throw;
    }
    if (s.SRT_MAX == -1) {
        backToShownLevel();
        dialogs.information(this, text(H_MSG, 2, s));
        PcList->setFocus();
        return;
    }
    ATARILISTAENDERN();
    ZEIGEAT_FILE();
    DIRBUTTONSAKTIV();
}

// Callers lower s.STX first; ATLISTE reads that level again, and the saved selected row is applied
// only within the new list's rows, otherwise row 0 stays selected.
void THauptForm::LADEUPDIR() {
    s.SRT_MAX = ATLISTE(s);
    ATARILISTAENDERN();
    const SUBDIR& level = s.STAPEL[s.STX];
    AtariList->setTopRow(level.J);
    if (level.J_AKT >= 0 && level.J_AKT < AtariList->count()) AtariList->setCurrentRow(level.J_AKT);
    ZEIGEAT_FILE();
    if (s.STX == 0) DIRBUTTONSINAKTIV();
}

void THauptForm::MenuItemUpDirClick() {
    // At the root both do nothing.
    if (s.STX <= 0) return;
    --s.STX;
    LADEUPDIR();
    AtariList->setFocus();
}

void THauptForm::MenuItemMainDirClick() {
    if (s.STX <= 0) return;
    s.STX = 0;
    LADEUPDIR();
    AtariList->setFocus();
}

void THauptForm::AtariListKeyPress(int key) {
    // Letters choose sort tabs 0, 1 and 2 in either case; key 13 enters a sub-directory; key 27
    // goes up one level, or at the root moves the focus to the PC list.
    switch (key) {
    case 'U':
    case 'u':
        sortBy(0);
        break;
    case 'N':
    case 'n':
        sortBy(1);
        break;
    case 'E':
    case 'e':
        sortBy(2);
        break;
    case 13:
        LADESUBDIR();
        break;
    case 27:
        if (s.STX == 0) {
            PcList->setFocus();
        } else {
            --s.STX;
            LADEUPDIR();
        }
        break;
    default:
        break;
    }
}

void THauptForm::sortBy(int tab) {
    // The tab bar's signals are blocked while its index changes, so only the direct call below
    // reacts.
    const QSignalBlocker quiet(SortTabSet);
    SortTabSet->setCurrentIndex(tab);
    SortTabSetChange();
}

void THauptForm::SortTabSetChange() {
    // The list is rebuilt from s.ALISTE in the new order, and ZEIGEAT_FILE shows the entry in row
    // 0.
    AtariList->clear();
    ATARILISTNEU();
    ZEIGEAT_FILE();
    AtariList->setFocus();
}

void THauptForm::PcListEnter() {
    // focusListByFlags reads these flags to decide which list gets the focus back after a child
    // window; Edit1 clears both.
    s.PAKTIV = true;
    s.AAKTIV = false;
    markOnly(StaticText2, {StaticText2, StaticText3, StaticText8});
}

void THauptForm::PcListExit() {
    markHeading(StaticText2, false);
}

void THauptForm::AtariListEnter() {
    s.AAKTIV = true;
    s.PAKTIV = false;
    markOnly(StaticText3, {StaticText2, StaticText3, StaticText8});
}

void THauptForm::AtariListExit() {
    markHeading(StaticText3, false);
}

void THauptForm::Edit1Enter() {
    s.AAKTIV = false;
    s.PAKTIV = false;
    markOnly(StaticText8, {StaticText2, StaticText3, StaticText8});
}

void THauptForm::Edit1Exit() {
    // A rejected text sets EOLC to DEFAULT_EOL and puts "155" back into the field.
    const std::optional<std::uint8_t> code = parseEolCode(toPath(Edit1->text()));
    s.EOLC = code.value_or(DEFAULT_EOL);
    if (!code) Edit1->setText(QStringLiteral("155"));
    markHeading(StaticText8, false);
}

void THauptForm::SortTabSetEnter() {
    // The tabs stay marked while the bar holds the focus.
    markTabs(SortTabSet, true);
}

void THauptForm::SortTabSetExit() {
    markTabs(SortTabSet, false);
}

} // namespace plinth
