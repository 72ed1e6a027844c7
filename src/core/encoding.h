// The one mapping from the program's byte strings to Unicode.
//
// Printable ASCII stays itself, tab, line feed and carriage return stay themselves, and
// every other byte shows as its code page 437 glyph (0x81 'ü', 0x84 'ä', 0x11 '◄', 0x07 '•').
// The text conversion of Atari files produces the German umlauts at their code page 437
// positions, so they come out right. Byte 0 shows as a blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth {

char16_t byteToUnicode(unsigned char byte);

// The glyph of every byte, tab and line breaks included: for places that show one byte
// per cell, where a raw tab or line feed would break the layout.
char16_t byteGlyph(unsigned char byte);

// The bytes as UTF-8, every byte as its glyph: one character per byte.
std::string glyphsToUtf8(std::string_view bytes);

// The byte whose glyph is c, the inverse of byteGlyph; nothing when no byte shows as c.
// A blank gives 0x20, never byte 0.
std::optional<unsigned char> glyphToByte(char32_t c);

// The bytes as UTF-8, for the command line and saved text.
std::string bytesToUtf8(std::string_view bytes);

// bytesToUtf8(bytes) appended to out.
void appendUtf8(std::string& out, std::string_view bytes);

} // namespace plinth
