/*
 * Keeps one picture and paints it scaled over the whole widget rectangle, or fills black while
 * none is set. setPicture stores the image and schedules a repaint.
 */
#include "picture/ui/pictureview.h"

#include <QPainter>

namespace plinth {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel, either with black or with the image, so Qt does not need to
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(rect(), picture_);
}

} // namespace plinth
