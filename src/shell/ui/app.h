// Starts the desktop program: the windows, the event loop, the end of the run.
#pragma once

namespace plinth {

// Runs the GUI; argv may name a directory to show at start. Returns the exit code.
int runGui(int argc, char** argv);

} // namespace plinth
