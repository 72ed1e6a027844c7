// What the picture window draws for the current file: a picture (MODE not 0) in the
// format TYP chooses, or a character set (MODE 0) in one colour (TYP 0) or four (TYP 1).
#pragma once

#include "core/session.h"
#include "picture/bitmap.h"
#include "picture/decoders.h"

#include <optional>
#include <string>
#include <string_view>

namespace plinth {

// A fresh bitmap of the view's size: 320 x 192 for a picture, 128 x 64 for a character set.
Bitmap newViewBitmap(const Session& s);

// Draws the view into bild (the window's paint). With F_ABBR set, or a TYP that names no
// view, nothing is drawn and the status line stays.
PaintResult paintView(Session& s, Bitmap& bild);

// The mode the main window proposes for a picture file: Graphics 8, Graphics 15 for a
// file of exactly 7684 bytes, Koala for a file starting $FF $80 (the later test wins).
PictureMode proposedPictureMode(const Session& s);

// The name proposed for saving the picture of the Atari entry NAME: its name without
// blanks, the extension replaced by "bmp" (PICTURE.PIC gives PICTURE.bmp).
std::string pictureSaveName(std::string_view NAME);

// The command-line words of the picture modes: gr8, gr15, gtia, koala.
std::string_view pictureModeWord(PictureMode mode);
std::optional<PictureMode> pictureModeFromWord(std::string_view word);

} // namespace plinth
