/*
 * Converts unsigned decimal text into the six-byte Atari number. parse splits the text into
 * significant digits D and a power-of-ten exponent E, with any exponent suffix already added in.
 * atariNumber then regroups those digits into base-100 pairs. For example, "12.34" parses to D
 * "1234" and E 2, and becomes exponent byte $40 followed by mantissa bytes $12 $34 $00 $00 $00.
 */
#include "basic_tokenizer/atari_number.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace basic_tokenizer {

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

[[noreturn]] void refuse(std::string_view text) {
    throw std::invalid_argument("not a number: " + std::string(text));
}

// The value is 0.D times 10^E; D has no leading zeros.
struct Decimal {
    std::string D;
    int E = 0;
};

// Reads an optional E, an optional sign and one to three digits, up to the end of the text.
// Reaching the end with no exponent gives 0. Any other trailing character, a bare E, or four or
// more digits refuses the text.
int exponentPart(std::string_view text, std::size_t& pos) {
    if (pos == text.size()) return 0;
    if (text[pos] != 'E') refuse(text);
    ++pos;
    int sign = 1;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        sign = text[pos++] == '-' ? -1 : 1;
    if (pos == text.size() || text.size() - pos > 3) refuse(text);
    int value = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos])) refuse(text);
        value = value * 10 + (text[pos] - '0');
    }
    return sign * value;
}

Decimal parse(std::string_view text) {
    Decimal d;
    std::size_t pos = 0;
    bool point = false;
    bool anyDigit = false;
    int placesBeforePoint = 0;
    // Zeros before the first significant digit add nothing if they come before the point; after
    // the point each one lowers E, so "0.05" gives D "5" and E -1. A second point ends the loop
    // and is then refused by exponentPart, since it is not an E.
    for (; pos < text.size() && (isDigit(text[pos]) || (text[pos] == '.' && !point)); ++pos) {
        if (text[pos] == '.') {
            point = true;
            continue;
        }
        anyDigit = true;
        if (d.D.empty() && text[pos] == '0') {
            if (point) --placesBeforePoint;
            continue;
        }
        d.D += text[pos];
        if (!point) ++placesBeforePoint;
    }
    if (!anyDigit) refuse(text);
    d.E = placesBeforePoint + exponentPart(text, pos);
    return d;
}

// Rounds n/2 toward minus infinity: 1 gives 0, -1 gives -1, -2 gives -1 and -3 gives -2.
int floorHalf(int n) {
    return n >= 0 ? n / 2 : -((1 - n) / 2);
}

} // namespace

AtariNumber atariNumber(std::string_view text) {
    const Decimal d = parse(text);
    AtariNumber number{};
    if (d.D.empty()) return number;
    // The first digit stands for 10^(E-1); base 100 puts it in the high or low nibble of the
    // first mantissa byte.
    const int power = floorHalf(d.E - 1);
    // When E-1 is even, the first digit is a tens digit of its base-100 pair, so a leading 0
    // pushes it into the low nibble. ".5" (E 0, power -1) keeps "5" and gives byte $50. "0.05" (E
    // -1, power -1) becomes "05" and gives $05.
    std::string digits = (d.E - 1 - 2 * power == 0 ? "0" : "") + d.D;
    digits.resize(10, '0');
    if (power + 64 < 0 || power + 64 > 0x7F) refuse(text);
    number[0] = static_cast<std::uint8_t>(power + 64);
    for (std::size_t i = 0; i < 5; ++i)
        number[i + 1] =
            static_cast<std::uint8_t>((digits[2 * i] - '0') << 4 | (digits[2 * i + 1] - '0'));
    return number;
}

} // namespace basic_tokenizer
