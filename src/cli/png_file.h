// Pictures of the command line as PNG files, written with libpng: 8-bit RGB, the bitmap's
// own size, one file pixel per bitmap pixel.
#pragma once

#include "picture/bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinth::cli {

// The bitmap encoded as a PNG file in memory.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);

// Writes the PNG beside path and renames it over path once complete, so a failure never
// leaves half a picture. Returns an I/O status (0 on success).
int writePng(const Bitmap& bitmap, const std::string& path);

} // namespace plinth::cli
