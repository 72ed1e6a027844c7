// Recognising an image file: ATX by its magic "AT8X" (whatever its name), ATR by its 16-byte
// header, XFD (a headerless image, known by its name) by its exact size. The result says
// where the sectors lie in the file; an ATX file is checked whole, as it is decoded.
//
// ATR header, little-endian: $96 $02, the image data in 16-byte paragraphs (bytes 2-3 and,
// as bits 16-23, byte 6), bytes per sector (4-5). A header may state twice the stored data
// (a common writer bug); such an image is accepted when halving the sector count makes the
// file size match exactly. A double-density ATR whose header counts exactly three 128-byte
// boot sectors and whole 256-byte sectors after them stores its boot sectors short.
#pragma once

#include "image/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plinth {

enum class ImageFormat { Atr, Xfd, Atx };

// "ATR", "XFD" or "ATX".
std::string_view formatName(ImageFormat format);

// Outcome of checking an image file.
enum class FormatCheck {
    Accepted,
    NotOpened, // the file could not be opened (a directory, say); nothing is shown
    Corrupt,   // ERRMSG[1] "Corrupt image file"
    Unknown,   // ERRMSG[2] "unknown size"
};

// Where the sectors of an image file lie.
struct ImageLayout {
    ImageFormat format = ImageFormat::Atr;
    Geometry geometry;
    std::int64_t dataOffset = 0; // where sector 1 starts: 16 past an ATR header
    std::int64_t fileSize = 0;
};

struct ImageProbe {
    FormatCheck check = FormatCheck::NotOpened;
    ImageLayout layout;
    bool geometryRead = false; // the header or the size gave a geometry (also when refused)
    int ioStatus = 0;          // why the file could not be opened
    std::string problem;       // why an ATX file is Corrupt, in the language asked for
};

// Checks the image file at path. A file starting with "AT8X" is an ATX file; else a name
// whose last three characters are "xfd" (any case) is checked as XFD, every other name as
// ATR. Only a regular file is opened as an image. problem is written in the language SPX.
ImageProbe probeImage(const std::string& path, int SPX = 2);

using AtrHeader = std::array<std::uint8_t, 16>;

// The header for dataBytes of image data in sectors of SEK_LN bytes: $96 $02, the count of
// 16-byte paragraphs over bytes 2, 3 and 6, the sector size in bytes 4 and 5, zeros after.
AtrHeader atrHeader(std::int64_t dataBytes, std::int32_t SEK_LN);

// True when the name's extension is ".atr" in any case: such a file gets an ATR header.
bool isAtrName(const std::string& NAME);

// True when the name's extension is ".atx" in any case: no image is ever saved under it.
bool isAtxName(const std::string& NAME);

// The name proposed for saving the image NAME: an ATX name with the extension ".atr"
// (".ATR" for ".ATX"), as ATX is never written; any other name as it is.
std::string savedImageName(const std::string& NAME);

// True when the name's extension is one of a disk image's, in any case: ".atr", ".xfd",
// ".atx".
bool isImageName(const std::string& path);

} // namespace plinth
