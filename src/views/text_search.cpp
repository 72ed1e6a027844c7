/*
 * Searches the memo's UTF-8 text byte by byte with ASCII case folding, and TextSearch keeps the
 * search text and the last match so repeated calls move forward through the text. Each match is
 * returned as a byte position for continuing, and as a UTF-16 start and length for selecting in
 * the memo.
 */
#include "views/text_search.h"

#include <algorithm>

namespace plinth {

namespace {

char foldAsciiLetter(char c) {
    // Subtracting 32 maps 'a'..'z' onto 'A'..'Z'. Bytes of multi-byte characters are above 'z' and
    // stay as they are.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

bool sameFolded(char a, char b) {
    return foldAsciiLetter(a) == foldAsciiLetter(b);
}

// UTF-16 units of UTF-8 bytes: one per lead byte, two for a character outside the BMP.
int utf16Units(std::string_view utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

} // namespace

MemoMatch FINDINMEMO(std::string_view TEXTFELD, std::string_view SUCHTEXT, std::int32_t STARTPOS) {
    if (SUCHTEXT.empty() || STARTPOS < 1) return {};
    const auto from = static_cast<std::size_t>(STARTPOS - 1);
    // A start past the last byte finds nothing.
    if (from >= TEXTFELD.size()) return {};
    const auto found = std::search(TEXTFELD.begin() + static_cast<std::ptrdiff_t>(from),
                                   TEXTFELD.end(), SUCHTEXT.begin(), SUCHTEXT.end(), sameFolded);
    if (found == TEXTFELD.end()) return {};
    const auto at = static_cast<std::size_t>(found - TEXTFELD.begin());
    // Byte position and UTF-16 start differ after multi-byte characters: searching "b" in "äb"
    // gives position 3 but start 1.
    return {static_cast<std::int32_t>(at + 1), utf16Units(TEXTFELD.substr(0, at)),
            utf16Units(SUCHTEXT)};
}

MemoMatch TextSearch::Suchen2(std::string_view TEXT, std::string_view SUCHTEXT) {
    // A changed search text restarts the search at byte 1.
    if (SUCHSTR != SUCHTEXT) {
        SUCHSTR = SUCHTEXT;
        SUCHSTART = 0;
    }
    // SUCHSTART + 1 resumes one byte after the last match's first byte. A miss stores 0, so the
    // following call starts again at byte 1.
    const MemoMatch match = FINDINMEMO(TEXT, SUCHSTR, SUCHSTART + 1);
    SUCHSTART = match.position;
    return match;
}

} // namespace plinth
