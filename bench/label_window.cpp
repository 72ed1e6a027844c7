// What any window with text pays at start: bench_empty_window's main window with one line of
// text in it, so that Qt sets up its fonts before the first paint. bench/gui_start.sh reports
// it beside the empty window as the floor of a window that shows words.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using benchsupport::quitAfterFirstExpose;
Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstExpose)

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Sektorwerk"), &window));
    window.setGeometry(20, 20, 800, 600);
    window.show();
    return app.exec();
}
