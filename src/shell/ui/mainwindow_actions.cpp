// The main window's actions on the selected entry and the windows it opens: the views,
// the picture window, the sector editor, copying a file to the PC, the settings, the
// colours, help and About.
#include "shell/ui/mainwindow.h"

#include "core/pcdir.h"
#include "core/strings.h"
#include "core/text.h"
#include "dos/directory.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "picture/charset.h"
#include "picture/view.h"
#include "shell/ui/browselist.h"
#include "widgets/dialogs.h"
#include "widgets/help.h"
#include "widgets/texts.h"

namespace plinth {

void THauptForm::openChild(ChildWindow window) {
    if (openChild_) openChild_(window);
}

void THauptForm::focusListByFlags() {
    if (s.AAKTIV) AtariList->setFocus();
    if (s.PAKTIV) PcList->setFocus();
}

void THauptForm::showView(int typ) {
    if (!wholeDiskView(typ)) {
        const int K = AtariList->selectedRow();
        if (K < 0) return;
        selectEntry(s, K);
    }
    s.TYP = typ;
    NEWCHILD();
    if (wholeDiskView(typ))
        focusListByFlags();
    else
        AtariList->setFocus();
}

void THauptForm::showPictureView(std::uint8_t mode, std::int32_t typ) {
    const int K = AtariList->selectedRow();
    if (K < 0) return;
    selectEntry(s, K);
    s.MODE = mode;
    s.TYP = typ;
    if (mode == 0) {
        if (LADEZS()) NEWCHILD2();
        AtariList->setFocus();
        return;
    }
    showPicture(K);
}

bool THauptForm::LADEZS() {
    readSelectedFile(AtariList->selectedRow());
    const bool show = isStandardCharacterSet(s.I_MAX) || dialogs.question(this, text(H_MSG, 3, s));
    repaint();
    return show;
}

// The picture goes through the graphics-mode dialog with the proposed mode; afterwards the
// image is loaded afresh from the PC list, the sub-directory the picture was listed in is
// entered again, and the picture's line is selected with its labels and actions.
void THauptForm::showPicture(int K) {
    readSelectedFile(K);
    s.TYP = static_cast<std::int32_t>(proposedPictureMode(s));
    s.F_ABBR = false;
    openChild(ChildWindow::GraphicsMode);
    repaint();
    if (s.F_ABBR) {
        AtariList->setFocus();
        return;
    }
    const int pcRow = PcList->selectedRow();
    const ListedLevel listed{s.STX, s.STAPEL, AtariList->topRow()};
    NEWCHILD2();
    if (pcRow >= 0) {
        PcList->setCurrentRow(pcRow);
        PcListClick();
        if (AtariList->count() > 0) returnToLevel(listed);
    }
    AtariList->setCurrentRow(s.I_AKT);
    ZEIGEAT_FILE();
    AtariList->setFocus();
}

void THauptForm::returnToLevel(const ListedLevel& listed) {
    if (listed.STX == 0) return;
    s.STAPEL = listed.STAPEL;
    s.STX = listed.STX;
    s.SRT_MAX = ATLISTE(s);
    ATARILISTAENDERN();
    AtariList->setTopRow(listed.topRow);
    DIRBUTTONSAKTIV();
}

void THauptForm::readSelectedFile(int K) {
    selectEntry(s, K);
    s.I_MAX = LESEFILE(s, s.SEK_NR);
}

void THauptForm::MenuItemDiskEditClick() {
    if (s.AAKTIV) {
        const int K = AtariList->selectedRow();
        if (K < 0) return;
        selectEntry(s, K);
        s.MODE = 1;
        NEWCHILD1();
        AtariList->setFocus();
    } else if (s.PAKTIV) {
        const PFILES* entry = pcEntry(s, PcList->selectedRow());
        if (entry && takeImage(entry->NAME)) {
            s.SEK_NR = 1;
            s.MODE = 0;
            NEWCHILD1();
        }
        PcList->setFocus();
    }
}

void THauptForm::MenuItemFileCopyClick() {
    const int K = AtariList->selectedRow();
    if (K < 0) return;
    selectEntry(s, K);
    s.I_MAX = LESEFILE(s, s.SEK_NR);
    if (s.I_MAX == s.PUFF_MAX - 1) {
        dialogs.error(this, text(H_MSG, 6, s));
        return;
    }
    const QString target =
        dialogs.saveFile(this, fromPath(s.STAMMPFAD), fromBytes(ENTFLEER(s.ALISTE[K].NAME)));
    if (!target.isEmpty()) {
        const int status = SAVEFILE(s, toPath(target), s.I_MAX);
        if (status != io::Ok) dialogs.error(this, fromBytes(IO_FEHLER(status)));
    }
    AtariList->setFocus();
}

void THauptForm::MenuItemPaletteClick() {
    openChild(ChildWindow::Colours);
    focusListByFlags();
}

void THauptForm::MenuItemVoreinstellungClick() {
    openChild(ChildWindow::Settings);
    focusListByFlags();
    SPRACHEWAEHLEN(s);
    SPRACHEEINSTELLEN();
    // The type label follows the new language, the type and its actions the new extension
    // lists.
    if (AtariList->selectedRow() >= 0)
        showFileType(entryType(s, s.ALISTE[AtariList->selectedRow()]));
}

void THauptForm::MenuItemHelpClick() {
    ZEIGEHILFE(s, dialogs, this);
}

void THauptForm::MenuItemInfoClick() {
    openChild(ChildWindow::About);
    focusListByFlags();
}

} // namespace plinth
