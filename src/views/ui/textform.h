// The text window TextForm: one Atari file as text, hex dump, segment structure, 6502
// disassembly or BASIC listing, or the directory of the whole disk, in a read-only memo.
//
// The main window sets TYP (and I_AKT, SEK_NR for a file) and opens the window; every
// opening resets it and builds the view once, in FormActivate. Its own dialogs (find,
// font, print, save, input) leave the content as they found it.
#pragma once

#include "core/session.h"
#include "views/start_position.h"
#include "views/text_search.h"
#include "views/view_builder.h"
#include "widgets/childwindows.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QToolBar;

namespace plinth {

class Dialogs;
class TFindForm;
class UpDown;

class TTextForm : public QDialog {
    Q_OBJECT
  public:
    // FormCreate: hidden, 850 x 600.
    TTextForm(Session& s, Dialogs& dialogs, QWidget* parent = nullptr);

    // The search dialog and the seam that opens it.
    void setFindForm(TFindForm* findForm, ChildOpener openChild);
    // The row selected in the main window's PC list: the image the directory view shows.
    void setSelectedImage(std::function<int()> selectedPcRow);

    // Window events and the routines of the opening; FormActivate runs once per opening.
    void FormActivate();
    void SPRACHEEINSTELLEN();
    void ZUSATZEIN();
    void ZUSATZAUS();
    void TEXTPOS0();
    void COPYFREIGABE();

    // Menu and tool-bar handlers.
    void DruckenClick();
    void SpeichernClick();
    void SchliessenClick();
    void SymbolleisteClick();
    void SuchenClick();
    void Suchen2();
    void SchriftartClick();
    void KopierenClick();
    void EinfuegenClick();
    void AusschneidenClick();
    void LoeschenClick();
    void EditClick();
    void StartadrClick();
    void InhaltClick();
    void SegmentUpDownClick();

    // The memo's lines as they stand, edits included.
    QStringList memoLines() const;

    // The controls, named as in the window's form.
    QPlainTextEdit* TextFeld;
    QToolBar* IconLeiste;
    QLabel* StaticText1;
    QFrame* Bevel1;
    QLabel* SegmentLabel;
    UpDown* SegmentUpDown;
    QLabel* StatusZeile; // what the view leaves out; hidden when it shows everything

    QMenuBar* MainMenu;
    QMenu *Datei, *Ansicht, *Bearbeiten, *Optionen, *Hilfe;
    // One action per command, shared by its menu item and its tool-bar button.
    QAction *Drucken, *Speichern, *Drucker, *Schliessen, *Symbolleiste, *Suchen, *Weiter,
        *Schriftart, *Kopieren, *Einfuegen, *Ausschneiden, *Loeschen, *Edit, *Titel, *Startadr,
        *Inhalt;

    bool BINFILE = false; // the main window classes the entry as binary; set on every opening

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createActions();
    void createMenu();
    void createToolBar();
    void createSegmentPanel();
    void resetForOpening();
    void buildContent();
    void reportProblem(const ViewResult& view);
    void showExtras(bool on);
    void showNavigation(SegmentNavigation navigation);
    void showLines(const std::vector<std::string>& lines);
    void showNotes(const std::vector<std::string>& notes);
    // Prints the memo's lines on a printer that the print dialog has set up.
    void printOn(QPrinter& printer);
    int printFontSize(QPrinter& printer, const std::vector<std::string>& lines) const;
    void setMemoFont(const QFont& font);
    void showSegmentPage(const SegmentPage& page);
    QString imageName() const;
    QString proposedSaveName() const;
    QString promptText(int entry) const;
    bool hasSelection() const;

    Session& s;
    Dialogs& dialogs;
    TFindForm* findForm_ = nullptr;
    ChildOpener openChild_;
    std::function<int()> selectedPcRow_;
    QAction* extrasSeparator_ = nullptr; // goes with the start-address extras
    std::optional<SegmentNavigation> navigation_;
    QString SUCHTEXT;
    TextSearch search_;
};

} // namespace plinth
