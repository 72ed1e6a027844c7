// The cells of the sector editor's grid and what typing into them means.
//
// The grid has 33 columns and 16 rows: columns 0..15 show 16 bytes of a row in hex,
// column 16 only separates, columns 17..32 show the same bytes as characters. Row r holds
// the bytes 16 r .. 16 r + 15, so a 128-byte sector fills rows 0..7.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinth {

constexpr int gridColumns = 33;
constexpr int gridRows = 16;
constexpr int hexColumns = 16;
constexpr int separatorColumn = 16;
constexpr int firstCharColumn = 17;

// The byte index of a hex or character cell; nothing for the separator or outside the grid.
std::optional<int> cellByte(int ACOL, int AROW);

// A byte as its hex cell shows it: two upper-case digits.
std::string hexCellText(std::uint8_t B);

// A byte as its character cell shows it (UTF-8): its glyph, so no control byte reaches
// the screen raw.
std::string charCellText(std::uint8_t B);

// The byte a hex cell's text stands for: only a text of exactly two characters counts,
// and one that is not a hex number stands for 0 (so "g7" is 0, "4" is nothing yet).
std::optional<std::uint8_t> hexCellValue(std::string_view VALUE);

// The byte a character cell's UTF-8 text stands for: a typed glyph of the grid gives its
// own byte, anything else the first byte of its UTF-8 form; an empty text is nothing.
std::optional<std::uint8_t> charCellValue(std::string_view VALUE);

} // namespace plinth
