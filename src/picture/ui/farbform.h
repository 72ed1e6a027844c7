// The colour dialog FarbForm: the 16 colours of PALETTE one by one, the two colour sets,
// and whether picture files may bring their own colours (F_RD).
//
// Changes to PALETTE take effect at once. OK takes the check box into F_RD; Cancel puts
// back the palette and F_RD of the opening; the close box keeps the palette and leaves
// F_RD alone. Every refresh of the panels unchecks "Colors from picture file", so after a
// colour change OK turns file colours off unless the box is checked again. Callers read
// F_CHG after the dialog has closed.
#pragma once

#include "core/session.h"

#include <QColor>
#include <QDialog>
#include <QLabel>

#include <array>

class QCheckBox;
class QPushButton;

namespace plinth {

class Dialogs;

// One colour field of the grid: shows its number on its colour, reports a click.
class ColourPanel : public QLabel {
    Q_OBJECT
  public:
    ColourPanel(int number, QWidget* parent);
    void setColour(Rgb colour);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class TFarbForm : public QDialog {
    Q_OBJECT
  public:
    // FormCreate: 330 x 270.
    TFarbForm(Session& s, Dialogs& dialogs, QWidget* parent = nullptr);

    void FormActivate();
    void SPRACHEEINSTELLEN();
    void FARBENNEU();

    // Panel0Click ... Panel15Click: the colour chooser for PALETTE[n].
    void PanelClick(int n);
    void Ausw1ButtonClick();
    void Ausw2ButtonClick();
    void CheckBox1Click();
    void OkButtonClick();
    void AbbrButtonClick();

    std::array<ColourPanel*, 16> Panels{};
    QCheckBox* CheckBox1;
    QPushButton *Ausw1Button, *Ausw2Button, *OkButton, *AbbrButton;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Session& s;
    Dialogs& dialogs;
    std::array<Rgb, 16> FARBE_ALT{};
    bool CHECK_ALT = true;
    QColor lastChosen_{Qt::black}; // the colour chooser starts where it was left
};

} // namespace plinth
