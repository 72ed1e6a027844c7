// The pictures and the character set of the sample disk, drawn by small formulas so that
// every byte is accounted for.
#pragma once

#include "pictures/koala_packer.h"

namespace pictures {

// Graphics 8: rings around the centre, 7680 bytes.
Bytes graphics8Rings();
// Graphics 15: a sunset over the sea, 7680 bytes of picture and 4 colour bytes.
Bytes graphics15Sunset();
// GTIA: diagonal bands of all 16 colour values, 7680 bytes.
Bytes gtiaBands();
// The four-colour screen memory of the Koala samples: hills under a sky, 7680 bytes.
Bytes koalaHillsScreen();
// The colours of the Koala samples: sky blue background, green, olive, white.
inline constexpr std::array<std::uint8_t, 4> KOALA_HILLS_COLOURS{0x86, 0xC6, 0xE8, 0x0F};
// A character set of 128 patterned tiles, 1024 bytes; shown in four colours each pair of
// bits is one of the values 0..3.
Bytes tileCharacterSet();

} // namespace pictures
