// plinth-gui as it starts, ending as soon as its main window has been shown and painted: run
// it as a whole process to time the desktop start, loading Qt included.
#include "core/heap.h"
#include "first_paint.h"
#include "shell/ui/app.h"

using benchsupport::quitAfterFirstExpose;
Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstExpose)

int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    return plinth::runGui(argc, argv);
}
