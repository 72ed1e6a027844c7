/*
 * Formats numbers as fixed-width text and turns UTF-8 text back into display bytes. The put
 * functions write into a caller's buffer and return its new end. The append functions and
 * rightAligned build on them, and viewBytes replaces each code point with the byte that
 * byteToUnicode maps to it.
 */
#include "views/columns.h"

#include "core/encoding.h"

namespace plinth {

namespace {

char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    // Lead bytes $C0, $E0 and $F0 and up take one, two or three continuation bytes; 0x3F >> k
    // keeps 5, 4 or 3 payload bits. A sequence cut off by the end of the text yields the bits read
    // so far.
    const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = continuation == 0 ? lead : lead & (0x3F >> continuation);
    for (int k = 0; k < continuation && i < utf8.size(); ++k, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return cp;
}

char byteShowing(char32_t cp) {
    // Each non-ASCII code point costs a search over all 256 bytes; the lowest matching byte wins.
    for (int b = 0; b < 256; ++b) {
        if (byteToUnicode(static_cast<unsigned char>(b)) == cp) return static_cast<char>(b);
    }
    return '?';
}

} // namespace

std::string rightAligned(std::int64_t VALUE, std::size_t WIDTH) {
    std::string line;
    appendRightAligned(line, VALUE, WIDTH);
    return line;
}

void appendRightAligned(std::string& line, std::int64_t VALUE, std::size_t WIDTH) {
    char digits[24];
    // Width 0 writes only the sign and digits, so n counts them: -42 at width 5 becomes "  -42".
    const auto n = static_cast<std::size_t>(putRightAligned(digits, VALUE, 0) - digits);
    if (n < WIDTH) line.append(WIDTH - n, ' ');
    line.append(digits, n);
}

void appendHex(std::string& line, unsigned VALUE, int DIGITS) {
    // DIGITS must not exceed eight, the size of this buffer.
    char digits[8];
    line.append(digits, putHex(digits, VALUE, DIGITS));
}

char* putRightAligned(char* out, std::int64_t VALUE, std::size_t WIDTH) {
    char digits[24];
    std::size_t n = 0;
    const bool negative = VALUE < 0;
    auto magnitude = static_cast<std::uint64_t>(negative ? -VALUE : VALUE);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // Digits are collected least significant first, the minus last, and copied out in reverse.
    if (negative) digits[n++] = '-';
    for (std::size_t pad = n; pad < WIDTH; ++pad)
        *out++ = ' ';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

char* putHex(char* out, unsigned VALUE, int DIGITS) {
    // The shifts run 4 * (DIGITS - 1) down to 0: DIGITS 4 gives 12, 8, 4 and 0, one character
    // each.
    for (int shift = 4 * (DIGITS - 1); shift >= 0; shift -= 4)
        *out++ = hexDigit(VALUE >> shift);
    return out;
}

std::string viewBytes(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        // ASCII passes through unchanged.
        out += cp < 0x80 ? static_cast<char>(cp) : byteShowing(cp);
    }
    return out;
}

} // namespace plinth
