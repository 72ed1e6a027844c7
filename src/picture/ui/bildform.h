// The picture window BildForm: the current Atari file as a picture (MODE 1, format TYP)
// or as a character set (MODE 0, one colour TYP 0, four colours TYP 1), stretched over the
// window, with a status line of four fields.
//
// Every opening draws a fresh bitmap (320 x 192 or 128 x 64). Printing, saving and copying
// take the bitmap in its own size as it stands, inverted or not; a new paint (opening,
// changed colours) draws it afresh, not inverted.
#pragma once

#include "core/session.h"
#include "picture/bitmap.h"
#include "widgets/childwindows.h"

#include <QDialog>
#include <QImage>
#include <QRect>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QToolBar;

namespace plinth {

class Dialogs;
class PictureView;

// Where a picture goes on a printed page W printer pixels wide: 500 pixels in from the
// left, top and right, as high as 6/10 of the width less the top margin.
QRect printFrame(int W);

// The bitmap as a Qt image of the same size.
QImage toImage(const Bitmap& bitmap);

class TBildForm : public QDialog {
    Q_OBJECT
  public:
    // FormCreate: hidden, 800 x 600.
    TBildForm(Session& s, Dialogs& dialogs, QWidget* parent = nullptr);

    // The seam that opens the colour dialog.
    void setChildOpener(ChildOpener openChild) { openChild_ = std::move(openChild); }

    // Window events; FormActivate runs once per opening.
    void FormActivate();
    void SPRACHEEINSTELLEN();
    void FORMPAINT();

    // Menu and tool-bar handlers.
    void SchliessenClick();
    void DruckenClick();
    void SpeichernClick();
    void SymbolleisteClick();
    void Palette1Click();
    void InversClick();
    void KopierenClick();
    void InhaltClick();

    // The picture of Bild: the bitmap in its own size as it stands.
    const QImage& picture() const;

    // The controls, named as in the window's form.
    PictureView* Bild;
    QToolBar* Iconleiste;
    QWidget* StatusPanel;
    QLabel *Label1, *Label2, *Label3, *Label4;

    QMenuBar* MainMenu;
    QMenu *Datei, *Ansicht, *Bearbeiten, *Hilfe;
    // One action per command, shared by its menu item and its tool-bar button.
    QAction *Drucken, *Speichern, *Schliessen, *Symbolleiste, *Palette1, *Invers, *Kopieren,
        *Inhalt;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // FormKeyDown

  private:
    void createActions();
    void createMenu();
    void createToolBar();
    void createStatusPanel();
    void showStatus(const std::array<std::string, 4>& fields);
    void printOn(QPrinter& printer);
    QString fileName() const;

    Session& s;
    Dialogs& dialogs;
    ChildOpener openChild_;
    Bitmap bitmap_;
};

} // namespace plinth
