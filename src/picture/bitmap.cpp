/*
 * Allocates the whole pixel buffer at construction; a negative size becomes zero and gives an
 * empty bitmap.
 */
#include "picture/bitmap.h"

#include <algorithm>

namespace plinth {

Bitmap::Bitmap(int width, int height, Rgb colour)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, colour) {}

void Bitmap::fill(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

} // namespace plinth
