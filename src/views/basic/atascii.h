// ATASCII to display bytes for the text of BASIC string constants and REM / DATA lines.
//
// Only the lister uses this conversion; file names and the hex dump's character column
// have their own (core/text.h).
#pragma once

#include <cstdint>

namespace plinth {

// Inverse video is dropped; graphics characters $00-$1F and $7B-$7F become the PC display
// byte closest to their glyph: $7E, the delete arrow, becomes $11, the left-pointing
// triangle. A typed "<" stays "<".
std::uint8_t ATASCII(std::uint8_t Z);

} // namespace plinth
