// The hex dump: 16 bytes a line with byte number, Atari address, hex and characters.
//
//     "   16 - 2010: A9 00 8D C6 02 60 ...                      ..).F.`"
//
// Columns: byte number right-aligned in 1-5, " - ", address in 9-12, ": ", 16 cells of
// "HH " in 15-62 (three blanks for each byte missing from a short last line), a blank, then
// the bytes as characters from column 64, unpadded.
#pragma once

#include "views/start_position.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

constexpr std::string_view HEX_HEADER =
    "Byte#   Adr.  Code                                             ASCII";

// One line from byte K of the file at address AD. Shows up to 16 of the LN bytes still to
// show and decreases LN by the count shown; a byte beyond the file ends the line and sets LN
// to 0. The caller advances K and AD by 16.
std::string HEXZEILE(std::span<const std::uint8_t> file, std::int32_t K, std::uint16_t AD,
                     std::int32_t& LN);

// The header and the lines from START until its bytes are shown.
std::vector<std::string> HEXDUMP(std::span<const std::uint8_t> file, StartPosition START);

// The lines of HEXDUMP, each ended by '\n', handed to write in pieces of about 8 KB from
// one small buffer: a dump printed whole needs no string for each of its thousands of
// lines, and a command that lives a few milliseconds pays for every page it touches.
void writeHexDump(std::span<const std::uint8_t> file, StartPosition START,
                  const std::function<void(std::string_view)>& write);

} // namespace plinth
