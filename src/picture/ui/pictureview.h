// The image control of the picture window: shows its picture stretched over its whole
// area, proportions not kept, each Atari pixel a sharp block.
#pragma once

#include <QImage>
#include <QWidget>

namespace plinth {

class PictureView : public QWidget {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

} // namespace plinth
