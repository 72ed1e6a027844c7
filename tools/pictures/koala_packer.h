// Packs 7680 bytes of four-colour screen memory (40 bytes a row, 192 rows) into a Koala
// file: the 27-byte header with the packing direction and the four colours, then runs.
//
// Vertical packing walks each byte column down the even rows, then the odd ones;
// horizontal packing walks row after row. Runs of three or more equal bytes become repeat
// runs ($01-$7F, or a long run $00 hi lo for more than 127), everything else literal runs
// ($81-$FF).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pictures {

using Bytes = std::vector<std::uint8_t>;

enum class Packing : std::uint8_t { Vertical = 1, Horizontal = 2 };

// colours: the Atari colour bytes of values 0 (background), 1, 2 and 3.
Bytes packKoala(std::span<const std::uint8_t> screen, Packing packing,
                std::array<std::uint8_t, 4> colours);

} // namespace pictures
