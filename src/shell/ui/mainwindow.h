// The main window HauptForm: the PC directory on the left, the loaded Atari disk on the
// right, the menu and tool bar with one action per command, and the start and end of the
// program's run.
//
// Handlers carry the names of the control and event they serve; the other windows read
// the selections and labels while they are open, so these stay valid then.
#pragma once

#include "core/session.h"
#include "shell/browsing.h"
#include "widgets/childwindows.h"
#include "widgets/qttranslation.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <system_error>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QToolBar;

namespace plinth {

class BrowseList;
class Dialogs;

class THauptForm : public QMainWindow {
    Q_OBJECT
  public:
    // Runs FormCreate: sets the start values, reads or creates the configuration file.
    THauptForm(Session& s, Dialogs& dialogs, QWidget* parent = nullptr);

    // The seam through which every child window opens; by default nothing opens.
    void setChildOpener(ChildOpener opener) { openChild_ = std::move(opener); }
    // A directory given on the command line, shown after the first activation as if it
    // had been chosen in the directory dialog.
    void setStartDirectory(const QString& directory) { startDirectory_ = directory; }
    // An image of the start directory that is loaded in place of its first line ("Open
    // with" from a file manager).
    void setStartImage(const QString& name) { startImage_ = name; }

    // Window events.
    void FormActivate(); // runs once, at the first activation
    bool activated() const { return activated_; }

    // Menu and tool-bar handlers.
    void MenuItemOpenClick();
    void MenuItemBeendenClick();
    void MenuItemSymbolleisteClick();
    void MenuItemUpDirClick();
    void MenuItemMainDirClick();
    void MenuItemTextClick() { showView(TYP_TEXT); }
    void MenuItemHexDumpClick() { showView(TYP_HEXDUMP); }
    void MenuItemSegmenteClick() { showView(TYP_SEGMENTS); }
    void MenuItemDisassemblerClick() { showView(TYP_DISASSEMBLY); }
    void MenuItemBasicClick() { showView(TYP_BASIC); }
    void MenuItemVerzeichnisClick() { showView(TYP_DIRECTORY); }
    void MenuItemDiskCheckClick() { showView(TYP_CHECK); }
    void MenuItemZeichensatzClick() { showPictureView(0, 0); }
    void MenuItemZeichensatzColorClick() { showPictureView(0, 1); }
    void MenuItemBildClick() { showPictureView(1, 0); }
    void MenuItemFileCopyClick();
    void MenuItemDiskEditClick();
    void MenuItemPaletteClick();
    void MenuItemVoreinstellungClick();
    void MenuItemHelpClick();
    void MenuItemInfoClick();

    // List, tab and field handlers.
    void PcListClick();
    void PcListDblClick();
    void PcListKeyPress(int key);
    void PcListEnter();
    void PcListExit();
    void AtariListClick();
    void AtariListDblClick() { LADESUBDIR(); }
    void AtariListKeyPress(int key);
    void AtariListEnter();
    void AtariListExit();
    void SortTabSetChange();
    void SortTabSetEnter();
    void SortTabSetExit();
    void Edit1Enter();
    void Edit1Exit();

    // Enabling of the actions; type is an H_STA index, 0 for no selected entry.
    void FILEBEARBAKTIV(int type);
    void FILEBEARBINAKTIV();
    void IMAGEBEARBAKTIV();
    void IMAGEBEARBINAKTIV();
    void DIRBUTTONSAKTIV();
    void DIRBUTTONSINAKTIV();

    // The captions, hints and tabs in the language SPX, and Qt's own words with them.
    void SPRACHEEINSTELLEN();

    // Opening the child windows: the text window for the view TYP 0..5 (sets TYP, and for
    // the file views I_AKT and SEK_NR from the selected Atari entry; does nothing without
    // one), the sector editor, the picture window.
    void showView(int typ);
    void NEWCHILD() { openChild(ChildWindow::Text); }
    void NEWCHILD1() { openChild(ChildWindow::SectorEditor); }
    void NEWCHILD2() { openChild(ChildWindow::Picture); }
    // Reads the selected character set; true when it has the standard size or the user
    // wants to see it anyhow.
    bool LADEZS();
    void openChild(ChildWindow window);

    // Browsing routines.
    void CHOSEDIR(const QString& chosen);
    void selectStartImage();
    void LADEIMAGE();
    void ATARILISTNEU();
    void ATARILISTAENDERN();
    void ZEIGEAT_FILE();
    void LADESUBDIR();
    void LADEUPDIR();
    void ZEIGEPCFILES(int LAENGE);

    // The controls, named as in the window's form.
    QToolBar* IconLeiste;
    QWidget* ListenPanel;
    QLabel *StaticText1, *StaticText2, *StaticText3, *StaticText4, *StaticText5, *StaticText6,
        *StaticText7, *StaticText8;
    QLabel *LabelPcDirectory, *LabelPcFile, *LabelSekLn, *LabelAtariFile, *LabelFileTyp;
    // The status line: what an ATX image held beyond its sectors; hidden for other images.
    QLabel* LabelImageStatus;
    BrowseList* PcList;
    BrowseList* AtariList;
    QTabBar* SortTabSet;
    QLineEdit* Edit1;

    QMenu *MenuItemDatei, *MenuItemAnsicht, *MenuItemBearbeiten, *MenuItemOption, *MenuItemHilfe;
    // One action per command, shared by its menu item and its tool-bar button.
    QAction *MenuItemOpen, *MenuItemBeenden, *MenuItemSymbolleiste, *MenuItemUpDir,
        *MenuItemMainDir, *MenuItemText, *MenuItemHexDump, *MenuItemSegmente, *MenuItemDisassembler,
        *MenuItemBasic, *MenuItemZeichensatz, *MenuItemZeichensatzColor, *MenuItemBild,
        *MenuItemFileCopy, *MenuItemVerzeichnis, *MenuItemDiskEdit, *MenuItemPalette,
        *MenuItemVoreinstellung, *MenuItemHelp, *MenuItemInfo;
    // The disk check, enabled with the directory of the whole disk.
    QAction* MenuItemDiskCheck;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();

    void createActions();
    void createMenu();
    void createToolBar();
    void createControls();
    void connectControls();
    void setMenuCaptions();
    void setHints();
    void setLabels();

    // The sub-directory level listed, and the line at the top of the list.
    struct ListedLevel {
        std::int32_t STX;
        std::array<SUBDIR, STAPEL_SIZE> STAPEL;
        int topRow;
    };

    void showPictureView(std::uint8_t mode, std::int32_t typ);
    void showPicture(int K);
    // Lists the level again after the image was loaded afresh at its root.
    void returnToLevel(const ListedLevel& listed);
    void readSelectedFile(int K);
    void showWorkDirectory();
    // PCLISTE of WORK_DIR: the index of its last entry, and why its entries could not be
    // read (then the list holds "[..]" alone).
    struct PcListing {
        int LAENGE;
        std::error_code unreadable;
    };
    PcListing listWorkDirectory();
    // The directory shown and the system's reason, in an error box.
    void reportUnreadable(const std::error_code& problem);
    void showPcDirectory(int LAENGE);
    void sortBy(int tab);
    void setPcDirectory(const QString& directory);
    void emptyStatusLabels();
    void emptyAtariList();
    void noImageLoaded();
    void showFileType(int type);
    void focusListByFlags();
    void showSectorLength();
    void showImageStatus();
    bool acceptImage(const std::string& name);
    // The image name of the PC list is the one loaded, and it holds written, unsaved sectors.
    bool holdsUnsavedSectors(const std::string& name) const;
    // The image name is in s.image: kept when it holds unsaved sectors, else checked and
    // loaded (with the error boxes); false when it is not.
    bool takeImage(const std::string& name);
    // LESEPCFILE with its error box; true when the image is loaded.
    bool loadImage(const std::string& name);
    bool enterDirectory(const std::string& workDir);
    void quitAfterSavingConfig();

    void setFileActions(const FileActions& on);

    // Runs a handler; a failed access to the loaded image ends it with the error box.
    void guarded(const std::function<void()>& handler);
    void guarded(void (THauptForm::*handler)());

    Session& s;
    Dialogs& dialogs;
    ChildOpener openChild_;
    QString startDirectory_;
    QString startImage_;
    bool activated_ = false;
    std::string loadedImagePath_; // the file s.image was loaded from
    QtTranslation qtTexts_;
};

} // namespace plinth
