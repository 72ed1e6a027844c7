// The text view: a text file's lines, wrapped for an 80-column window.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plinth {

constexpr std::size_t TEXT_WIDTH = 80;

// The lines of TEXT, bytes already converted for the PC (byte 13 ends a line; tabs stay).
// A line longer than 80 characters breaks after its last blank or hyphen within the first
// 80, and the characters after the break begin the next line; a line without such a break
// is broken hard after its 80th character. The last line needs no end-of-line byte; two
// end-of-line bytes in a row give an empty line.
std::vector<std::string> TEXT(std::span<const std::uint8_t> text);

} // namespace plinth
