// The two-language string tables: every text the program shows, German and English.
//
// Entry k (counted from 1) of a table is read in the language index SPX: 1 German,
// 2 English. Texts are UTF-8; "\r\n" inside a text is the line break of a message box.
#pragma once

#include "core/session.h"

#include <array>
#include <span>
#include <string_view>

namespace plinth {

struct TextPair {
    std::string_view de;
    std::string_view en;
};

using StringTable = std::span<const TextPair>;

extern const std::array<TextPair, 25> H_MENU;
extern const std::array<TextPair, 16> H_HINT;
extern const std::array<TextPair, 8> H_MSG;
extern const std::array<TextPair, 8> H_LAB;
extern const std::array<TextPair, 10> H_STA;
extern const std::array<TextPair, 21> T_MENU;
extern const std::array<TextPair, 12> T_HINT;
extern const std::array<TextPair, 15> T_MSG;
extern const std::array<TextPair, 12> B_MENU;
extern const std::array<TextPair, 6> B_HINT;
extern const std::array<TextPair, 8> B_STA;
extern const std::array<TextPair, 19> E_MENU;
extern const std::array<TextPair, 9> E_HINT;
extern const std::array<TextPair, 4> E_MSG;
extern const std::array<TextPair, 4> E_STA;
extern const std::array<TextPair, 10> S_LAB;
extern const std::array<TextPair, 5> F_LAB;
extern const std::array<TextPair, 6> M_LAB;
extern const std::array<TextPair, 10> ERRMSG;
extern const std::array<TextPair, 12> ATX_MSG; // why an ATX file is refused
extern const std::array<TextPair, 6> ATX_STA;  // what an ATX disk held beyond its sectors
extern const std::array<TextPair, 4> V_NOTE;
// The disk check: the main window's menu item, the text window's caption.
extern const std::array<TextPair, 2> D_CHECK;

// The language choice items of the settings dialog: "Deutsch", "English".
extern const std::array<std::string_view, 2> SPRACHLISTE;

// The sort-tab captions (unsorted, by name, by extension), German and English.
extern const std::array<std::string_view, 3> TABDLISTE;
extern const std::array<std::string_view, 3> TABELISTE;

// Entry k of a table in the language SPX; any SPX other than 2 reads German.
std::string_view TX(StringTable table, int k, int SPX);

// The three sort-tab captions in the language SPX (H_TAB[SPX]).
std::span<const std::string_view, 3> H_TAB(int SPX);

// Sets SPX from SPRACHE: "en" 2, "de" 1, anything else leaves SPX as it is.
void SPRACHEWAEHLEN(Session& s);

// Chooses the language at start: SPRACHEWAEHLEN, then German when no language is chosen.
void INITSPRACHEN(Session& s);

} // namespace plinth
