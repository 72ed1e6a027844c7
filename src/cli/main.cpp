#include "cli/cli.h"
#include "cli/desktop.h"
#include "core/heap.h"

// plinth: a command runs here, headless and without Qt; anything else is the desktop
// program's, which plinth-gui runs.
int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    if (argc > 1 && plinth::cli::isCommand(argv[1])) return plinth::cli::runHeadless(argc, argv);
    if (plinth::cli::startsDesktop(argc, argv)) return plinth::cli::startDesktop(argv);
    return plinth::cli::runHeadless(argc, argv);
}
