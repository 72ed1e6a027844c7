// Drawing one byte of Atari screen memory: 8 screen pixels of one row, whatever the mode.
// A byte holds 8 / bitsPerPixel Atari pixels, leftmost in the highest bits; each Atari
// pixel is bitsPerPixel screen pixels wide (1 in Graphics 8, 2 in the four-colour modes,
// 4 in GTIA). Value 0 is the background and is not drawn.
#pragma once

#include "picture/bitmap.h"

#include <array>
#include <cstdint>
#include <span>

namespace plinth {

inline void drawByte(Bitmap& bild, int x, int y, std::uint8_t A, int bitsPerPixel,
                     std::span<const Rgb> colours) {
    const int mask = (1 << bitsPerPixel) - 1;
    for (int shift = 8 - bitsPerPixel, column = x; shift >= 0;
         shift -= bitsPerPixel, column += bitsPerPixel) {
        const int value = (A >> shift) & mask;
        if (value == 0) continue;
        for (int i = 0; i < bitsPerPixel; ++i)
            bild.put(column + i, y, colours[static_cast<std::size_t>(value)]);
    }
}

// The colours of a one-colour view as a table of values: 0 background, 1 SW[1].
inline std::array<Rgb, 2> monoColours(const Session& s) {
    return {s.SW[0], s.SW[1]};
}

} // namespace plinth
