// Text and number helpers shared by every part of the program.
//
// All strings here are byte strings: one char per Atari or PC byte, no character-set
// conversion beyond what each routine states. Positions in comments count from 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinth {

// ZK with every blank (32) removed; tabs stay.
std::string ENTFLEER(std::string_view ZK);

// "..." followed by the last N - 3 characters of ZK; callers use it only when ZK is longer than N.
std::string ZKGRENZ(std::string_view ZK, std::int32_t N);

// Upper-case hex with exactly STELLEN (1..4) digits, leading zeros kept.
std::string DEZTOHEX(std::uint16_t WERT, int STELLEN);

// Hex text to a 16-bit value. Digits left of the fourth from the right add nothing; any
// character that is not a hex digit ("$", blanks) makes the whole result 0.
std::uint16_t HEXTODEZ(std::string_view HX);

// ZK with the ASCII letters a-z upper-cased; every other byte stays.
std::string asciiUpper(std::string ZK);

// Decimal with at least 4 digits ('0005', '12345').
std::string ZKZAHL(std::int32_t ZAHL);

// An Atari file name made printable: bit 7 cleared, below 32 or above 122 becomes '.'.
std::string KONVTEXT(std::string_view ZK);

// One byte made printable for the hex dump: bit 7 cleared, below 32 or above 126 becomes '.'.
constexpr char ZEICHEN(std::uint8_t B) {
    const unsigned b = B & 127u;
    return (b < 32 || b > 126) ? '.' : static_cast<char>(b);
}

// Tabs to blanks: a tab at input position i <= 8 becomes 9 - i blanks, later tabs one blank.
std::string REPLACETAB(std::string_view ZK);

// The EOL code typed into the field: an unsigned decimal number taken modulo 256
// ("300" gives 44); nothing for an empty text or any other character (sign, blank, letter).
std::optional<std::uint8_t> parseEolCode(std::string_view text);

} // namespace plinth
