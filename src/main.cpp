#include "cli/cli.h"
#include "core/heap.h"
#include "shell/ui/app.h"

// With a sub-command plinth runs headless; otherwise it is the desktop program.
int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    if (argc > 1 && plinth::cli::isCommand(argv[1])) return plinth::cli::run(argc, argv);
    return plinth::runGui(argc, argv);
}
