/*
 * Checks the bilingual string tables and the language switch. TABLES lists each table with its
 * entry count and its count of filled entries. Loops over it check that TX counts entries from 1
 * and gives empty text outside that range. They also check that every filled entry has German and
 * English text in well-formed UTF-8, with CR LF pairs as the only control characters.
 * Parameterised cases pin the exact bytes of chosen entries, and a second suite runs
 * SPRACHEWAEHLEN and INITSPRACHEN from the same SPRACHE and SPX to show how each one sets SPX.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace plinth {
namespace {

// One row per string table: the number of entries its TX index runs over, and how many leading
// entries must be filled.
struct TableCase {
    const char* name;
    StringTable table;
    std::size_t entries;
    std::size_t withText; // entries 1..withText carry text in both languages, the rest none
};

// Every row has withText equal to entries except ERRMSG, whose entries 4 to 10 must stay empty in
// both languages.
const TableCase TABLES[] = {
    {"H_MENU", H_MENU, 25, 25}, {"H_HINT", H_HINT, 16, 16}, {"H_MSG", H_MSG, 8, 8},
    {"H_LAB", H_LAB, 8, 8},     {"H_STA", H_STA, 10, 10},   {"T_MENU", T_MENU, 21, 21},
    {"T_HINT", T_HINT, 12, 12}, {"T_MSG", T_MSG, 15, 15},   {"B_MENU", B_MENU, 12, 12},
    {"B_HINT", B_HINT, 6, 6},   {"B_STA", B_STA, 8, 8},     {"E_MENU", E_MENU, 19, 19},
    {"E_HINT", E_HINT, 9, 9},   {"E_MSG", E_MSG, 4, 4},     {"E_STA", E_STA, 4, 4},
    {"S_LAB", S_LAB, 10, 10},   {"F_LAB", F_LAB, 5, 5},     {"M_LAB", M_LAB, 6, 6},
    {"ERRMSG", ERRMSG, 10, 3},  {"V_NOTE", V_NOTE, 4, 4},
};

// Well-formed UTF-8 sequences: the texts go to the widgets as UTF-8, so a source file saved
// in another encoding would show up here.
bool isUtf8(std::string_view text) {
    // Only the byte structure is checked. A lead byte decides how many continuation bytes follow,
    // and each of those must match 10xxxxxx. Lead bytes 0x80 to 0xC1 and those above 0xF4 fail at
    // once. For the pair C3 B6, the lead gives follow 1, B6 & C0 is 80, and i moves on by 2.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t follow = 0;
        if (lead < 0x80)
            follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3;
        else
            return false;
        // The last continuation byte sits at i + follow, so it must lie below size, and a sequence
        // cut off at the end of the text fails. With follow 0 this never triggers, since i is
        // already below size.
        if (i + follow >= text.size()) return false;
        for (std::size_t j = 1; j <= follow; ++j) {
            if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
        }
        i += follow + 1;
    }
    return true;
}

// A message box breaks lines at CR LF only; a lone CR or LF, a tab or another control
// character in a text is a typing slip.
bool controlsAreLineBreaks(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A CR directly followed by LF is consumed as a pair by stepping over the LF. A CR as the
        // last byte has no partner and falls through to the check below.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        // Bytes from 0x80 up pass here, leaving UTF-8 sequences to isUtf8.
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

TEST(StringTables, SizesMatchTheIndexingOfEveryTable) {
    for (const TableCase& t : TABLES) {
        SCOPED_TRACE(t.name);
        // ASSERT leaves the whole test on a size mismatch, so front() and back() are only compared
        // on tables of the stated size.
        ASSERT_EQ(t.table.size(), t.entries);
        // TX takes an int index, and the last valid one equals the entry count because counting
        // starts at 1.
        const int last = static_cast<int>(t.entries);
        EXPECT_EQ(TX(t.table, 1, 1), t.table.front().de);
        EXPECT_EQ(TX(t.table, last, 2), t.table.back().en);
        // 0 and -1 fall below the range, while last + 1 and 1000 fall above it; each must give
        // empty text in both languages.
        for (int k : {0, -1, last + 1, 1000}) {
            EXPECT_TRUE(TX(t.table, k, 1).empty()) << k;
            EXPECT_TRUE(TX(t.table, k, 2).empty()) << k;
        }
    }
}

TEST(StringTables, EveryEntryWithTextHasBothLanguagesAsCleanUtf8) {
    for (const TableCase& t : TABLES) {
        for (std::size_t i = 0; i < t.table.size(); ++i) {
            // The trace shows the 1-based number TX uses, while i is the 0-based vector position.
            SCOPED_TRACE(std::string(t.name) + "[" + std::to_string(i + 1) + "]");
            const TextPair& pair = t.table[i];
            // i < withText covers entries 1..withText in TX numbering.
            if (i < t.withText) {
                EXPECT_FALSE(pair.de.empty());
                EXPECT_FALSE(pair.en.empty());
            } else {
                EXPECT_TRUE(pair.de.empty());
                EXPECT_TRUE(pair.en.empty());
            }
            // Empty texts run through both checks too and pass them trivially.
            for (std::string_view text : {pair.de, pair.en}) {
                EXPECT_TRUE(isUtf8(text)) << text;
                EXPECT_TRUE(controlsAreLineBreaks(text)) << text;
            }
        }
    }
}

TEST(StringTables, TxReadsTheColumnOfTheLanguageAndGermanForAnyOtherIndex) {
    EXPECT_EQ(TX(H_MENU, 8, 1), "Bearbeiten");
    EXPECT_EQ(TX(H_MENU, 8, 2), "Tools");
    // Only 2 selects English: 0, 3 and -1 all read the German column, as 1 does.
    for (int spx : {0, 3, -1}) {
        EXPECT_EQ(TX(H_MENU, 8, spx), "Bearbeiten") << spx;
    }
}

// One expectation: the table, the 1-based entry number, the language code and the exact bytes TX
// must return.
struct TextCase {
    const char* name;
    StringTable table;
    int k;
    int spx;
    std::string_view expected;
};

class ExactText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExactText, HoldsTheSystemsBytes) {
    const TextCase& c = GetParam();
    // The comparison is byte for byte, so each text is pinned as it stands in the table, spelling
    // and spacing included. In the cases below, a literal is split after a \x escape whenever the
    // next character is a hex digit, since the escape would otherwise swallow that letter too.
    EXPECT_EQ(TX(c.table, c.k, c.spx), c.expected) << c.name << "[" << c.k << "]";
}

// Umlauts are spelled out as UTF-8 bytes, so the expectations do not depend on how this
// file is encoded.
INSTANTIATE_TEST_SUITE_P(
    StringTables, ExactText,
    ::testing::Values(
        TextCase{"H_MENU", H_MENU, 2, 1,
                 "Verzeichnis \xC3\xB6"
                 "ffnen"},
        TextCase{"H_MENU", H_MENU, 15, 1, "Color-Zecichensatz"},
        TextCase{"H_MENU", H_MENU, 17, 1, "File auf PC Speichern"},
        TextCase{"H_HINT", H_HINT, 10, 2, "Show Atari Basic programm as listing"},
        TextCase{"H_HINT", H_HINT, 16, 2, "Chose sort"},
        TextCase{"H_MSG", H_MSG, 1, 1,
                 "Sparta-Dos und nicht Dos2-kompatible Formate\r\nwerden nicht unterst\xC3\xBCtzt"},
        TextCase{"H_MSG", H_MSG, 3, 2, "No standard character set\r\n\r\nShow it anyhow?"},
        TextCase{"H_MSG", H_MSG, 6, 2, "File size to great for copy"},
        TextCase{"H_STA", H_STA, 4, 1, "Bin\xC3\xA4rfile"},
        TextCase{"H_STA", H_STA, 10, 1, "/opt/plinth/doc/PLINTH4_HELP.pdf"},
        TextCase{"H_STA", H_STA, 10, 2, "/opt/plinth/doc/PLINTH4_HELPen.pdf"},
        TextCase{"T_MENU", T_MENU, 5, 1,
                 "Schlie\xC3\x9F"
                 "en"},
        TextCase{"T_MENU", T_MENU, 19, 2, "New start adress"},
        TextCase{"T_HINT", T_HINT, 7, 1, "Textbock in Zwischenablage kopieren"},
        TextCase{"T_MSG", T_MSG, 1, 1,
                 "Text ist zu lang !\r\n\r\nDie Fortsetzung kann durch Eingabe\r\neiner "
                 "h\xC3\xB6heren Startadresse angezeigt\r\nwerden."},
        TextCase{"T_MSG", T_MSG, 2, 1, "Bitte Datenbyte-Nr. als \r\nals Startadresse eingeben."},
        TextCase{"T_MSG", T_MSG, 6, 1, " Sektoren frei"},
        TextCase{"T_MSG", T_MSG, 6, 2, " sectors free"}, TextCase{"T_MSG", T_MSG, 15, 1, "Seite: "},
        TextCase{"B_STA", B_STA, 7, 1, "horizontal komprimiert"},
        TextCase{"B_STA", B_STA, 8, 1, "Zeichensatz"},
        TextCase{"E_HINT", E_HINT, 7, 1,
                 "zum n\xC3\xA4"
                 "chstem physischer Sektor"},
        TextCase{"E_MSG", E_MSG, 1, 1,
                 "Sektor-Daten werden ueberschrieben !\r\n\r\nUeberschreiben ?"},
        TextCase{"E_STA", E_STA, 4, 1, " von "}, TextCase{"E_STA", E_STA, 4, 2, " of "},
        TextCase{"M_LAB", M_LAB, 1, 1, "Graphics 8 (Schwarz-Wei\xC3\x9F)"},
        TextCase{"S_LAB", S_LAB, 5, 1, "Zeichens\xC3\xA4tze:"},
        TextCase{"ERRMSG", ERRMSG, 3, 2, "Help file not found"}),
    [](const auto& info) {
        // Names join table, entry number and language, e.g. H_MSG_3_en. Any spx other than 2 is
        // tagged _de, matching TX's fallback, and each combination occurs once, so the names stay
        // distinct.
        return std::string(info.param.name) + "_" + std::to_string(info.param.k) +
               (info.param.spx == 2 ? "_en" : "_de");
    });

TEST(StringTables, SortTabsAndLanguageListFollowTheLanguage) {
    // H_TAB follows the same language rule as TX: 1 gives German, 2 gives English, and 0 falls
    // back to German.
    const auto de = H_TAB(1);
    const auto en = H_TAB(2);
    EXPECT_EQ(de[0], "unsortiert");
    EXPECT_EQ(de[1], "Name");
    EXPECT_EQ(de[2], "Erweiterung");
    EXPECT_EQ(en[0], "unsort");
    EXPECT_EQ(en[1], "name");
    EXPECT_EQ(en[2], "extension");
    EXPECT_EQ(H_TAB(0)[0], "unsortiert");
    // SPRACHLISTE holds German first and English second.
    EXPECT_EQ(SPRACHLISTE[0], "Deutsch");
    EXPECT_EQ(SPRACHLISTE[1], "English");
}

// A language code as read into SPRACHE, the SPX before the call, and the SPX each of the two
// functions must leave behind.
struct LanguageCase {
    const char* sprache;
    int spxBefore;
    int afterWaehlen; // SPX after SPRACHEWAEHLEN
    int afterInit;    // SPX after INITSPRACHEN
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

// Across the cases, only the exact codes "en" and "de" change SPX, to 2 and to 1. Any other code,
// even "EN", keeps SPX when it is already 1 or 2. The two functions differ only when SPX starts at
// 0: SPRACHEWAEHLEN leaves 0, while INITSPRACHEN sets 1, as the case {"", 0, 0, 1} shows.
TEST_P(LanguageChoice, SetsSpxFromTheCode) {
    const LanguageCase& c = GetParam();
    // Two fresh sessions start from the same SPRACHE and SPX, so neither call sees the other's
    // result.
    Session waehlen;
    waehlen.SPRACHE = c.sprache;
    waehlen.SPX = c.spxBefore;
    SPRACHEWAEHLEN(waehlen);
    EXPECT_EQ(waehlen.SPX, c.afterWaehlen);

    Session init;
    init.SPRACHE = c.sprache;
    init.SPX = c.spxBefore;
    INITSPRACHEN(init);
    EXPECT_EQ(init.SPX, c.afterInit);
}

INSTANTIATE_TEST_SUITE_P(StringTables, LanguageChoice,
                         ::testing::Values(LanguageCase{"en", 0, 2, 2}, LanguageCase{"de", 0, 1, 1},
                                           LanguageCase{"de", 2, 1, 1}, LanguageCase{"en", 1, 2, 2},
                                           // a damaged or empty line keeps the choice made
                                           LanguageCase{"", 2, 2, 2}, LanguageCase{"EN", 1, 1, 1},
                                           LanguageCase{"e", 2, 2, 2}, LanguageCase{"fr", 1, 1, 1},
                                           // and with no choice made yet falls back to German
                                           LanguageCase{"", 0, 0, 1}, LanguageCase{"xx", 0, 0, 1}),
                         [](const auto& info) {
                             // The empty code becomes "none", so every name is a valid identifier,
                             // and none_Spx0 stays apart from none_Spx2.
                             const std::string code = info.param.sprache;
                             return (code.empty() ? std::string("none") : code) + "_Spx" +
                                    std::to_string(info.param.spxBefore);
                         });

} // namespace
} // namespace plinth
