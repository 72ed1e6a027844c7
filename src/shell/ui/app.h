// Starts the desktop program: the windows, the event loop, the end of the run.
#pragma once

#include <QString>

namespace plinth {

// Where the main window starts for the argument of `plinth ARG`: a directory as itself, an
// image file as its directory with the image's name.
struct StartPlace {
    QString directory;
    QString image;
};
StartPlace startPlaceOf(const QString& argument);

// Runs the GUI; argv may name a directory or an image to show at start. Returns the exit code.
int runGui(int argc, char** argv);

} // namespace plinth
