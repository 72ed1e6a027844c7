// A pair of up and down arrows stepping a position within a range, without wrapping: the
// segment selector beside the segment number of the text window.
#pragma once

#include <QWidget>

class QToolButton;

namespace plinth {

class UpDown : public QWidget {
    Q_OBJECT
  public:
    enum class Button { Up, Down };

    explicit UpDown(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setPosition(int position);
    int position() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // A press of an arrow: the position moves one step within the range, then clicked
    // reports the button, also when the position stood at its end already.
    void press(Button button);

  signals:
    void clicked(plinth::UpDown::Button button);

  private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 1;
    int maximum_ = 1;
    int position_ = 1;
};

} // namespace plinth
