// Atari character sets: up to 128 characters of 8 bytes, one byte per pixel row from the
// top. All characters are drawn side by side into a 128 x 64 bitmap, 16 cells across and
// 8 down, character n at (8 * (n mod 16), 8 * (n div 16)). Bytes from offset 1024 on
// are not shown; a shorter file leaves the rest of the grid background.
//
// One colour: 8 x 8 pixels, SW[1] on SW[0]. Four colours: 4 x 8 pixels two screen pixels
// wide, values 1..3 in PALETTE[1..3] on PALETTE[0]; a character set never brings colours
// of its own.
#pragma once

#include "core/session.h"
#include "picture/bitmap.h"

namespace plinth {

void ZEIGEMONOZS(const Session& s, Bitmap& bild);
void ZEIGECOLORZS(const Session& s, Bitmap& bild);

// A standard character set has 1024 bytes; 1025 is taken as well (I_MAX 1023 or 1024).
bool isStandardCharacterSet(std::int32_t I_MAX);

} // namespace plinth
