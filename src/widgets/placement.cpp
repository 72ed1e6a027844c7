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

// Puts the frame's top-left corner at frameTopLeft, the frame taken to be as wide on each
// side as the main window's, and keeps it on the main window's screen.
void moveFrameTo(QWidget& window, QPoint frameTopLeft, const QWidget& mainWindow) {
    const QRect mainFrame = mainWindow.frameGeometry();
    const QPoint inset = mainWindow.geometry().topLeft() - mainFrame.topLeft();
    const QSize frame = window.size() + (mainFrame.size() - mainWindow.size());
    if (const QScreen* screen = mainWindow.screen()) {
        const QRect room = screen->availableGeometry();
        frameTopLeft = QPoint(clamped(frameTopLeft.x(), frame.width(), room.left(), room.width()),
                              clamped(frameTopLeft.y(), frame.height(), room.top(), room.height()));
    }
    window.setGeometry(QRect(frameTopLeft + inset, window.size()));
}

} // namespace

void placeBesideMainWindow(QWidget& child, const QWidget& mainWindow) {
    moveFrameTo(child, mainWindow.frameGeometry().topLeft() + OFFSET_FROM_MAIN_WINDOW, mainWindow);
}

void centreOnMainWindow(QWidget& dialog, const QWidget& mainWindow) {
    const QSize frame = dialog.size() + (mainWindow.frameGeometry().size() - mainWindow.size());
    moveFrameTo(dialog,
                mainWindow.frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2),
                mainWindow);
}

} // namespace plinth
