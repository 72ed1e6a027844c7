// The yardstick of the desktop start: an empty main window of plinth-gui's size and place,
// ending after its first paint like bench_gui_start.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

using benchsupport::quitAfterFirstExpose;
Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstExpose)

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setGeometry(20, 20, 800, 600);
    window.show();
    return app.exec();
}
