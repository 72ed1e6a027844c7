// How `plinth` hands a run to the desktop program.
//
// The command line is a lean executable that maps no Qt library; the windows live in
// plinth-gui, installed beside it. `plinth`, `plinth DIR` and `plinth IMAGE` replace the
// process with plinth-gui through an argument vector, so the desktop program sees the same
// arguments and the shell sees its exit code.
#pragma once

#include <string>

namespace plinth::cli {

// True when the arguments after the program name start the desktop program: none at all,
// or one that is an existing directory or an image file the program recognises.
bool startsDesktop(int argc, char** argv);

// plinth-gui in the folder of the running executable.
std::string desktopProgram();

// Runs plinth-gui with argv[1..] in this process. Returns only when that fails, with the
// exit code after a message on stderr.
int startDesktop(char** argv);

} // namespace plinth::cli
