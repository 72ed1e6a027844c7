// Writing the work file back to an image file of the PC.
//
// An ATR target gets a fresh 16-byte header whose paragraph count is the data that follows;
// any other extension (XFD, or none) gets the data alone. The data keeps the layout the
// image was loaded in: a double-density ATR that stored its boot sectors 1..3 with 128
// bytes each is written the same way. An XFD has no such layout, so it always gets whole
// records. Data the loaded header did not count (bytes after the last sector) is not part
// of the image and is not written.
#pragma once

#include "core/replacing_file.h"
#include "core/session.h"

#include <array>
#include <cstdint>
#include <string>

namespace plinth {

using AtrHeader = std::array<std::uint8_t, 16>;

// The header for dataBytes of image data in sectors of SEK_LN bytes: $96 $02, the count of
// 16-byte paragraphs over bytes 2, 3 and 6, the sector size in bytes 4 and 5, zeros after.
AtrHeader atrHeader(std::int64_t dataBytes, std::int32_t SEK_LN);

// True when NAME's extension is ".atr" in any case.
bool isAtrName(const std::string& NAME);

// Writes the work file's image to NAME (a full path) through a temporary file renamed over
// it, so NAME is either the complete new image or untouched. Returns the I/O status and
// leaves it in IOSTA.
int COPYDISKFILE(Session& s, const std::string& NAME);

// As COPYDISKFILE, into out (a file being replaced, or standard output) as ATR or as XFD;
// commits out and returns the I/O status.
int writeDiskImage(const Session& s, ReplacingFile& out, bool atr);

} // namespace plinth
