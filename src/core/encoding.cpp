/*
 * Maps each of the 256 disk bytes to one Unicode character and encodes whole strings as UTF-8.
 * Printable ASCII maps to itself, and the other bytes map to the glyphs of the two tables.
 * unicodeOf differs from glyphOf only in passing tab, newline and carriage return through as
 * themselves. Two 256-entry UTF-8 tables are built at compile time from these mappings, and
 * appendEncoded turns a byte string into UTF-8 by copying one table entry per byte.
 */
#include "core/encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace plinth {

namespace {

// Code page 437 glyphs of the bytes 0x00-0x1F and 0x7F-0xFF.
constexpr std::array<char16_t, 32> lowGlyphs = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

// The 129 glyphs cover 0x7F through 0xFF, indexed by byte - 0x7F.
constexpr std::array<char16_t, 129> highGlyphs = {
    u'\u2302', u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5',
    u'\u00E7', u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4',
    u'\u00C5', u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB',
    u'\u00F9', u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7',
    u'\u0192', u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA',
    u'\u00BA', u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB',
    u'\u00BB', u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562',
    u'\u2556', u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B',
    u'\u2510', u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E',
    u'\u255F', u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C',
    u'\u2567', u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553',
    u'\u256B', u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590',
    u'\u2580', u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5',
    u'\u03C4', u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5',
    u'\u2229', u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7',
    u'\u2248', u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0',
    u'\u00A0'};

constexpr char16_t glyphOf(unsigned char byte) {
    if (byte < 0x20) return lowGlyphs[byte];
    // Bytes 0x20..0x7E are their own code points: 'A' (0x41) stays U+0041.
    if (byte < 0x7F) return byte;
    return highGlyphs[byte - 0x7F];
}

constexpr char16_t unicodeOf(unsigned char byte) {
    if (byte == '\t' || byte == '\n' || byte == '\r') return byte;
    return glyphOf(byte);
}

// A character's UTF-8 bytes (a glyph of a byte takes up to three), padded to four so that
// one word copies them.
struct Utf8 {
    std::array<char, 4> bytes{};
    std::uint32_t size = 0;
};

// Every char16_t is below U+10000, so three bytes always suffice. For example, U+00E9 gives 0xC0 |
// (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9.
constexpr Utf8 encode(char16_t c) {
    if (c < 0x80) return {{static_cast<char>(c)}, 1};
    if (c < 0x800)
        return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

// The mapping is a template argument, so each table is filled in a constant expression.
template <char16_t (*unicode)(unsigned char)> constexpr std::array<Utf8, 256> utf8Table() {
    std::array<Utf8, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = encode(unicode(static_cast<unsigned char>(b)));
    return table;
}

// Views of a whole file pass through here: every byte is one table look-up and one copy.
constexpr std::array<Utf8, 256> utf8OfByte = utf8Table<unicodeOf>();
constexpr std::array<Utf8, 256> utf8OfGlyph = utf8Table<glyphOf>();

void appendEncoded(std::string& out, std::string_view bytes, const std::array<Utf8, 256>& table) {
    const std::size_t used = out.size();
    // Three bytes per input byte, plus one, lets each memcpy write all four padded bytes even
    // after the last character; the final resize cuts the string back to the bytes actually used.
    out.resize(used + bytes.size() * 3 + 1); // the last glyph's padding byte too
    char* next = out.data() + used;
    for (const char b : bytes) {
        const Utf8& c = table[static_cast<unsigned char>(b)];
        std::memcpy(next, c.bytes.data(), c.bytes.size());
        // next advances only by the encoded size, so the next character overwrites the padding
        // bytes written past it.
        next += c.size;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

} // namespace

char16_t byteToUnicode(unsigned char byte) {
    return unicodeOf(byte);
}

char16_t byteGlyph(unsigned char byte) {
    return glyphOf(byte);
}

std::optional<unsigned char> glyphToByte(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<unsigned char>(c);
    // The search starts at 1 because byte 0's glyph is the blank, and the printable range already
    // maps the blank back to 0x20.
    for (std::size_t b = 1; b < lowGlyphs.size(); ++b)
        if (lowGlyphs[b] == c) return static_cast<unsigned char>(b);
    // A character found in neither table, tab and newline included, gives nullopt; when a glyph
    // appears twice, the lower byte wins.
    for (std::size_t k = 0; k < highGlyphs.size(); ++k)
        if (highGlyphs[k] == c) return static_cast<unsigned char>(0x7F + k);
    return std::nullopt;
}

std::string bytesToUtf8(std::string_view bytes) {
    std::string out;
    appendUtf8(out, bytes);
    return out;
}

void appendUtf8(std::string& out, std::string_view bytes) {
    appendEncoded(out, bytes, utf8OfByte);
}

std::string glyphsToUtf8(std::string_view bytes) {
    std::string out;
    appendEncoded(out, bytes, utf8OfGlyph);
    return out;
}

} // namespace plinth
