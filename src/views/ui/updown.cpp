/*
 * Builds the segment selector from two arrow buttons stacked with no margins or spacing. Holding a
 * button repeats its click. Each click goes through press, which moves the position one step
 * within minimum..maximum and then emits clicked.
 */
#include "views/ui/updown.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace plinth {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The fixed 22 by 15 size makes the pair 30 pixels high.
    button->setFixedSize(22, 15);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(arrowButton(Qt::UpArrow, this)),
      down_(arrowButton(Qt::DownArrow, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { press(Button::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { press(Button::Down); });
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it; for example, setRange(1, 0) gives 1..1. The
    // current position is then clamped into the new range.
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::press(Button button) {
    setPosition(position_ + (button == Button::Up ? 1 : -1));
    emit clicked(button);
}

} // namespace plinth
