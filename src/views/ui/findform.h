// The search dialog FindForm of the text window: one edit field, "Suche" and "Abbruch".
// Its texts are German in both languages.
//
// The text confirmed last is kept between openings; every opening empties the field.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace plinth {

class TFindForm : public QDialog {
    Q_OBJECT
  public:
    explicit TFindForm(QWidget* parent = nullptr);

    // The search text confirmed last.
    QString SUCHTXT() const { return SUCHTEXT; }
    // True when the dialog was last closed by FindButton, false after Cancel.
    bool confirmed() const { return confirmed_; }

    void FormActivate();
    void EditFindChange();
    void FindButtonClick();
    void CancelButtonClick();

    QLineEdit* EditFind;
    QPushButton* FindButton;
    QPushButton* CancelButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString SUCHTEXT;
    bool confirmed_ = false;
};

} // namespace plinth
