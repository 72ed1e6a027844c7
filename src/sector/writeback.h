// Writing the edited image back to an image file of the PC.
//
// An ATR target gets a fresh 16-byte header whose paragraph count is the data that follows;
// any other extension (XFD, or none) gets the data alone. The data keeps the layout the
// image was loaded in and every sector its own size (512-byte sectors stay 512 bytes): a
// double-density ATR that stored its boot sectors 1..3 with 128 bytes each is written the
// same way. An XFD has no such layout, so it always gets whole sectors. Data the loaded
// header did not count (bytes after the last sector) is not part of the image: it is not
// written to another file, and kept when the image is saved over the file it came from.
#pragma once

#include "core/replacing_file.h"
#include "core/session.h"
#include "image/image_format.h"

#include <string>

namespace plinth {

// Writes the loaded image to NAME (a full path) through a temporary file renamed over it,
// so NAME is either the complete new image or untouched. Returns the I/O status and
// leaves it in IOSTA.
int COPYDISKFILE(Session& s, const std::string& NAME);

// As COPYDISKFILE, into out (a file being replaced, or standard output) as ATR or as XFD;
// commits out and returns the I/O status.
int writeDiskImage(const Session& s, ReplacingFile& out, bool atr);

// As COPYDISKFILE, into out (a file being replaced, or standard output) as ATR or as XFD;
// commits out and returns the I/O status.
int writeDiskImage(const Session& s, ReplacingFile& out, bool atr);

} // namespace plinth
