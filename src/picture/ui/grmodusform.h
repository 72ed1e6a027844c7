// The graphics-mode dialog GrModusForm: before a picture is shown, the user confirms or
// changes the format that the main window proposed in TYP. Cancel sets F_ABBR; the close
// box counts as OK.
#pragma once

#include "core/session.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace plinth {

class TGrModusForm : public QDialog {
    Q_OBJECT
  public:
    // FormCreate: 360 x 260.
    TGrModusForm(Session& s, QWidget* parent = nullptr);

    void FormActivate();
    void SPRACHEEINSTELLEN();

    void Gr8ButtonClick() { s.TYP = 0; }
    void Gr15ButtonClick() { s.TYP = 1; }
    void GtiaButtonClick() { s.TYP = 2; }
    void KoalaButtonClick() { s.TYP = 3; }
    void Button1Click(); // OK
    void Button2Click(); // Cancel

    QRadioButton *Gr8Button, *Gr15Button, *GtiaButton, *KoalaButton;
    QPushButton *Button1, *Button2;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Session& s;
};

} // namespace plinth
