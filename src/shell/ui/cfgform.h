// The settings dialog CfgForm: the file name extension lists that decide an Atari file's
// type, and the language of the interface.
//
// Every activation refills the fields from the session, so an edit that was cancelled
// does not survive. OK stores the lists (each cut to 40 characters) and the language in
// the session; they reach the configuration file at the next confirmed quit. Cancel,
// Escape and the close box store nothing.
#pragma once

#include "core/session.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plinth {

class TCfgForm : public QDialog {
    Q_OBJECT
  public:
    TCfgForm(Session& s, QWidget* parent = nullptr);

    // The language code chosen in the dialog, "de" or "en"; SPRACHE until confirmed.
    const std::string& SPR() const { return SPR_; }

    void FormActivate();
    void SPRACHEEINSTELLEN();
    void ComboBox1Change();
    void TxtEditExit() { upperCase(TxtEdit); }
    void QueEditExit() { upperCase(QueEdit); }
    void BinEditExit() { upperCase(BinEdit); }
    void PicEditExit() { upperCase(PicEdit); }
    void FntEditExit() { upperCase(FntEdit); }
    void OkButtonClick();
    void AbbrButtonClick();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *TxtEdit, *QueEdit, *BinEdit, *PicEdit, *FntEdit;
    QComboBox* ComboBox1;
    QPushButton *OkButton, *AbbrButton;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void fillFields();
    void fillLanguages();
    static void upperCase(QLineEdit* field);

    Session& s;
    std::string SPR_;
};

} // namespace plinth
