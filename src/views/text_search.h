// Finding a text in the text window's memo.
//
// The memo's text is searched as UTF-8 bytes. Only the ASCII letters a-z fold to upper
// case; every other character, umlauts included, must match as it stands, so "ä" never
// finds "Ä". A continued search starts one byte after the start of the last match, so
// overlapping occurrences are all found ("aa" in "aaa" at positions 1 and 2).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plinth {

struct MemoMatch {
    std::int32_t position = 0; // byte position of the match, counted from 1; 0 for none
    int start = 0;             // the match in UTF-16 units, as the memo counts its characters
    int length = 0;
};

// The first occurrence of SUCHTEXT that begins at or after byte STARTPOS (counted from 1)
// of TEXTFELD. An empty search text finds nothing.
MemoMatch FINDINMEMO(std::string_view TEXTFELD, std::string_view SUCHTEXT, std::int32_t STARTPOS);

// The running search of the text window; it lives as long as the program runs.
struct TextSearch {
    std::string SUCHSTR;        // the text of the running search
    std::int32_t SUCHSTART = 0; // byte position of its last match, 0 before the first

    // Continues the search for SUCHTEXT in TEXT (a new text starts from the beginning).
    // Position 0 means nothing more was found; the next call then starts at the beginning.
    MemoMatch Suchen2(std::string_view TEXT, std::string_view SUCHTEXT);
};

} // namespace plinth
