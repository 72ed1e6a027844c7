// The headless front end: `plinth CMD ...` prints what the windows would show.
#pragma once

#include <string_view>

namespace plinth::cli {

// True when arg names a sub-command (or asks for --help), so main() runs no GUI.
bool isCommand(std::string_view arg);

// Runs the sub-command in argv[1]; returns 0 on success, 1 on a failure, 2 on wrong usage.
int run(int argc, char** argv);

// run() as the whole process: temporary files are removed on Ctrl+C and SIGTERM, standard
// output goes through a StdoutBuffer, and output that could not be written makes it fail.
int runHeadless(int argc, char** argv);

} // namespace plinth::cli
