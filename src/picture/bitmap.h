// The drawing surface of the picture decoders: a plain RGB pixel buffer, row by row from
// the top-left corner. Writes outside the buffer are dropped, so a decoder never has to
// check where a damaged file sends its pixels.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plinth {

// A picture: 320 x 192 screen pixels (Graphics 8: one screen pixel per Atari pixel).
inline constexpr int BILD_BREITE = 320;
inline constexpr int BILD_HOEHE = 192;
// A character set: 16 x 8 cells of 8 x 8 screen pixels.
inline constexpr int ZS_BREITE = 128;
inline constexpr int ZS_HOEHE = 64;

class Bitmap {
  public:
    Bitmap(int width, int height, Rgb colour = 0);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(Rgb colour);
    // Sets one pixel; a pixel outside the bitmap is clipped.
    void put(int x, int y, Rgb colour) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_)
            pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
    }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // All pixels, row by row.
    std::span<const Rgb> pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

} // namespace plinth
