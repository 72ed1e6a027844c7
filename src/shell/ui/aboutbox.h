// The About box: a borderless box with a raised frame, a picture of a floppy disk under a
// magnifying glass, the product name with its shadow, and OK for Enter and Escape alike.
#pragma once

#include <QDialog>
#include <QPixmap>

class QPushButton;

namespace plinth {

class TInfoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TInfoForm(QWidget* parent = nullptr);

    QPushButton* OkButton;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void FormCreate();
    void FormActivate();

    QPixmap picture_;
};

// The 190 x 110 picture of the box: a floppy disk labelled ATARI under a magnifying glass.
QPixmap aboutPicture();

} // namespace plinth
