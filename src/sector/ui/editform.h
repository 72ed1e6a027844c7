// The sector editor EditForm: one sector of the loaded image as hex bytes and characters,
// edited in the grid, written into the loaded image, restored, and walked physically (disk
// mode, MODE 0) or along one file's sector chain (file mode, MODE 1). Closing asks about
// bytes changed but not written, and after a write offers to save the image to a file.
//
// The main window sets MODE and SEK_NR (and I_AKT for a file) and opens the window; every
// opening runs the opening steps once, in FormActivate. The window's own boxes (the write
// question, the sector input) leave the sector, its edits and the walk as they were.
#pragma once

#include "core/session.h"
#include "sector/sector_editor.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;

namespace plinth {

class Dialogs;
class SectorGrid;

class TEditForm : public QDialog {
    Q_OBJECT
  public:
    // FormCreate: hidden, 820 x 550.
    TEditForm(Session& s, Dialogs& dialogs, QWidget* parent = nullptr);

    // The row selected in the main window's PC list: the image named in the caption and
    // proposed when saving.
    void setSelectedImage(std::function<int()> selectedPcRow);

    // The opening steps; runs once per opening.
    void FormActivate();
    void SPRACHEEINSTELLEN();
    void ZEIGESEKT();
    void ZEIGESTATUS();
    // The input box for a sector number; nothing when cancelled.
    std::optional<std::int32_t> EINGSEKTOR();
    // The grid reports the text of the cell being edited.
    void EditFeldSetEditText(int ACOL, int AROW, const QString& VALUE);

    // Menu and tool-bar handlers.
    void SchliessenClick();
    void SymbolleisteClick();
    void SektorneulesenClick();
    void SektorschreibenClick();
    void WiederherstellenClick();
    void InkrementSektorClick();
    void DekrementSektorClick();
    void GotoSektorClick();
    void naechsterSektorClick();
    void vorherigerSektorClick();
    void InhaltClick();

    const SectorEditor& model() const { return editor_; }

    // The controls, named as in the window's form.
    SectorGrid* EditFeld;
    QToolBar* Iconleiste;
    QFrame* Statuspanel;
    QLabel *Label1, *F_Name, *Label7, *Dir_Nr, *Label2, *F_Sek, *Label3, *D_Sek, *Label6, *N_Sek;
    QLabel* SectorUse; // what the sector is on the disk

    QMenuBar* MainMenu;
    QMenu *Datei, *Ansicht, *Bearbeiten, *Optionen, *Hilfe;
    // One action per command, shared by its menu item and its tool-bar button.
    QAction *Schliessen, *Symbolleiste, *Sektorneulesen, *Sektorschreiben, *Wiederherstellen,
        *InkrementSektor, *DekrementSektor, *GotoSektor, *naechsterSektor, *vorherigerSektor,
        *Rueckfrage, *LinkBytesRO, *ASCIIEdit, *Inhalt;

  public slots:
    // FormClose: the question about unwritten bytes and the save offer after a write, then
    // the grid emptied; the window stays open when the user cancels or the save fails.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void createActions();
    void createMenu();
    void createToolBar();
    void createStatusPanel();
    void showEnabling();
    void showByte(int ACOL, int AROW);
    // Runs a step that reads or writes the loaded image; an I/O error is shown, and the step
    // leaves the editor as it was.
    bool guarded(const std::function<void()>& step);
    // Whether the window may close; asks and saves as needed.
    bool FormCloseQuery();
    // The save dialog and the save; false only when saving failed.
    bool offerSave();
    QString imageName() const;

    Session& s;
    Dialogs& dialogs;
    SectorEditor editor_;
    std::function<int()> selectedPcRow_;
};

} // namespace plinth
