/*
 * Holds the two-language text tables as arrays of TextPair and looks an entry up by a key that
 * counts from 1 and a language number.
 */
#include "shell/strings.h"

namespace plinth {

const std::array<TextPair, 25> H_MENU{};
const std::array<TextPair, 16> H_HINT{};
const std::array<TextPair, 7> H_MSG{};
const std::array<TextPair, 8> H_LAB{};
const std::array<TextPair, 10> H_STA{};
const std::array<TextPair, 21> T_MENU{};
const std::array<TextPair, 12> T_HINT{};
const std::array<TextPair, 15> T_MSG{};
const std::array<TextPair, 12> B_MENU{};
const std::array<TextPair, 6> B_HINT{};
const std::array<TextPair, 8> B_STA{};
const std::array<TextPair, 19> E_MENU{};
const std::array<TextPair, 9> E_HINT{};
const std::array<TextPair, 3> E_MSG{};
const std::array<TextPair, 4> E_STA{};
const std::array<TextPair, 10> S_LAB{};
const std::array<TextPair, 5> F_LAB{};
const std::array<TextPair, 6> M_LAB{};
const std::array<TextPair, 10> ERRMSG{};

// The language names in display order, German first, then English.
const std::array<std::string_view, 2> SPRACHLISTE{"Deutsch", "English"};

// Key k counts from 1, so k = 3 reads element 2. A key of 0, a negative key, or one past the
// table's size gives an empty view instead of a read outside the array. SPX 2 picks the English
// text; any other value picks the German one.
std::string_view TX(StringTable table, int k, int SPX) {
    if (k < 1 || static_cast<std::size_t>(k) > table.size()) return {};
    const TextPair& pair = table[static_cast<std::size_t>(k - 1)];
    return SPX == 2 ? pair.en : pair.de;
}

} // namespace plinth
