/*
 * Maps sector editor grid cells to byte indices and converts bytes to and from cell text. Hex
 * cells go through DEZTOHEX and HEXTODEZ. Character cells go through the glyph encoding, with a
 * small UTF-8 decoder so a typed glyph can be looked up by its code point.
 */
#include "sector/cells.h"

#include "core/encoding.h"
#include "core/text.h"

namespace plinth {

namespace {

// The first code point of a UTF-8 text and its length in bytes; nothing for a malformed start.
std::optional<char32_t> firstCodePoint(std::string_view text) {
    // text must not be empty; charCellValue checks this before calling.
    const auto b = static_cast<unsigned char>(text[0]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4.
    // A continuation byte or any higher byte gives 0 and so nothing.
    const int length = b < 0x80           ? 1
                       : (b >> 5) == 0x6  ? 2
                       : (b >> 4) == 0xE  ? 3
                       : (b >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || text.size() < static_cast<std::size_t>(length)) return std::nullopt;
    // 0x7F >> length keeps the payload bits of the lead byte. Worked example: "é" is C3 A9; C3 &
    // 0x1F is 0x03, and (0x03 << 6) | (A9 & 0x3F) is 0xE9.
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        if ((cont & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (cont & 0x3F);
    }
    return c;
}

std::size_t codePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

std::optional<int> cellByte(int ACOL, int AROW) {
    if (AROW < 0 || AROW >= gridRows) return std::nullopt;
    if (ACOL >= 0 && ACOL < hexColumns) return 16 * AROW + ACOL;
    // Worked example: column 20 of row 1 is byte 16 + 20 - 17 = 19, the same byte as hex column 3.
    if (ACOL >= firstCharColumn && ACOL < gridColumns) return 16 * AROW + ACOL - firstCharColumn;
    return std::nullopt;
}

std::string hexCellText(std::uint8_t B) {
    return DEZTOHEX(B, 2);
}

std::string charCellText(std::uint8_t B) {
    return glyphsToUtf8(std::string(1, static_cast<char>(B)));
}

std::optional<std::uint8_t> hexCellValue(std::string_view VALUE) {
    // The test counts code points, not bytes, so any two typed characters pass; HEXTODEZ then
    // decides the value.
    if (codePoints(VALUE) != 2) return std::nullopt;
    return static_cast<std::uint8_t>(HEXTODEZ(VALUE));
}

std::optional<std::uint8_t> charCellValue(std::string_view VALUE) {
    if (VALUE.empty()) return std::nullopt;
    if (const auto c = firstCodePoint(VALUE))
        if (const auto byte = glyphToByte(*c)) return *byte;
    // Also reached when the text is not valid UTF-8 or its glyph has no byte.
    return static_cast<std::uint8_t>(VALUE[0]);
}

} // namespace plinth
