#include "core/heap.h"
#include "shell/ui/app.h"

// plinth-gui: the desktop program. The `plinth` command starts it when no command is given.
int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    return plinth::runGui(argc, argv);
}
