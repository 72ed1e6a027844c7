#include "widgets/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace plinth {

namespace {

const QPoint OFFSET_FROM_MAIN_WINDOW(50, 20);

int clamped(int position, int extent, int first, int room) {
    return std::max(first, std::min(position, first + room - extent));
}

} // namespace

void placeBesideMainWindow(QWidget& child, const QWidget& mainWindow) {
    QPoint target = mainWindow.frameGeometry().topLeft() + OFFSET_FROM_MAIN_WINDOW;
    if (const QScreen* screen = mainWindow.screen()) {
        const QRect room = screen->availableGeometry();
        const QSize frame = child.frameGeometry().size();
        target = QPoint(clamped(target.x(), frame.width(), room.left(), room.width()),
                        clamped(target.y(), frame.height(), room.top(), room.height()));
    }
    child.move(target);
}

} // namespace plinth
