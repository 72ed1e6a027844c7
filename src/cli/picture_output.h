// The drawing half of plinth picture and plinth charset, free of any argument parser: the
// loaded file, APUFFER[0..I_MAX], drawn as the picture window draws it at a fresh start of
// the program and written as a PNG file in the bitmap's own size.
#pragma once

#include "cli/command.h"
#include "picture/status_line.h"

#include <optional>
#include <string>

namespace plinth::cli {

struct PictureChoice {
    bool characterSet = false;
    std::optional<PictureMode> mode; // a picture's mode; none: the main window's proposal
    bool colour = false;             // a character set in four colours
    int palette = 1;                 // the colour set to start from, 1 or 2
    bool fileColours = true;         // F_RD
    bool json = false;               // the status line as a JSON object
};

// Draws and writes; the four status-line texts go to stdout, one a line (or as JSON), or
// to stderr when the PNG goes to stdout (outPath "-"). A
// Koala file with a bad packing byte, or a file that cannot be written, gives the reason on
// stderr. Returns the exit code.
int drawToPng(Context& ctx, const PictureChoice& choice, const std::string& outPath);

} // namespace plinth::cli
