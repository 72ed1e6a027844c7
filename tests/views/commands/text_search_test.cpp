/*
 * Checks FINDINMEMO, a one-shot case-insensitive search, and TextSearch, which keeps its place
 * between calls so that repeated searches step through the matches.
 */
#include "views/text_search.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace plinth;

namespace {

struct FindCase {
    const char* name;
    std::string text;
    std::string search;
    std::int32_t from;
    // position is 1-based in UTF-8 bytes, while start and length count UTF-16 units. In "ÄÖÜ abc"
    // the match has position 8, because six bytes of umlauts and a blank come first, but start 4.
    std::int32_t position; // 0: not found
    int start;
    int length;
};

class FindInMemo : public testing::TestWithParam<FindCase> {};

TEST_P(FindInMemo, FindsTheFirstMatchFromTheStartPosition) {
    const FindCase& c = GetParam();
    const MemoMatch m = FINDINMEMO(c.text, c.search, c.from);
    EXPECT_EQ(m.position, c.position);
    if (c.position != 0) {
        EXPECT_EQ(m.start, c.start);
        EXPECT_EQ(m.length, c.length);
    }
}

// ASCII letters fold while "ä" does not find "Ä", and "[" and "{", which differ by the same 0x20
// as a case pair, do not match. The character outside the Basic Multilingual Plane takes four
// bytes but two units, so "ab" has position 6 and start 3. from is a 1-based byte position, and
// from 4 in a three-byte text finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindInMemo,
    testing::Values(
        FindCase{"upper_finds_lower", "    6 - 2000:   a9 00     lda #$00", "LDA", 1, 27, 26, 3},
        FindCase{"lower_finds_upper", "LDA #$00", "lda", 1, 1, 0, 3},
        FindCase{"umlaut_does_not_fold", "Ärger", "ä", 1, 0, 0, 0},
        FindCase{"umlaut_matches_itself", "Ärger über ä", "ä", 1, 14, 11, 1},
        FindCase{"counts_characters_not_bytes", "ÄÖÜ abc", "ABC", 1, 8, 4, 3},
        FindCase{"non_ascii_match_length", "x Größe y", "öß", 1, 5, 4, 2},
        FindCase{"outside_bmp_counts_two_units", "\xF0\x9F\x98\x80 ab", "AB", 1, 6, 3, 2},
        FindCase{"from_after_match", "abc abc", "abc", 2, 5, 4, 3},
        FindCase{"start_at_match", "abc abc", "abc", 5, 5, 4, 3},
        FindCase{"past_the_end", "abc", "abc", 4, 0, 0, 0},
        FindCase{"empty_search", "abc", "", 1, 0, 0, 0},
        FindCase{"across_lines", "ab\ncd", "B\nC", 1, 2, 1, 3},
        FindCase{"other_punctuation_is_not_folded", "[x]", "{X}", 1, 0, 0, 0}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(TextSearch, OverlappingMatchesAreAllFoundThenItStartsAgain) {
    TextSearch search;
    // Each call resumes one character after the previous match, so the overlapping matches at 1
    // and 2 are both found. The failed third call resets SUCHSTART to 0, and the next call starts
    // over.
    EXPECT_EQ(search.Suchen2("aaa", "aa").position, 1);
    EXPECT_EQ(search.Suchen2("aaa", "aa").position, 2);
    EXPECT_EQ(search.Suchen2("aaa", "aa").position, 0);
    EXPECT_EQ(search.SUCHSTART, 0);
    EXPECT_EQ(search.Suchen2("aaa", "aa").position, 1);
}

TEST(TextSearch, ANewTextStartsFromTheBeginningTheSameTextContinues) {
    TextSearch search;
    const std::string text = "LDA STA LDA STA";
    // A different search string starts again from the beginning, even one differing only in case,
    // as "LDA" after "lda". Repeating the same string continues instead: "lda" gives 1, then 9.
    EXPECT_EQ(search.Suchen2(text, "sta").position, 5);
    EXPECT_EQ(search.Suchen2(text, "lda").position, 1);
    EXPECT_EQ(search.Suchen2(text, "lda").position, 9);
    EXPECT_EQ(search.Suchen2(text, "LDA").position, 1);
}

TEST(TextSearch, NoSearchTextFindsNothing) {
    TextSearch search;
    EXPECT_EQ(search.Suchen2("abc", "").position, 0);
}

} // namespace
