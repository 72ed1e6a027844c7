/*
 * Tests TEXT, which turns a byte buffer into display lines. It ends a line at each carriage
 * return, keeps tabs, and wraps any line longer than 80 characters after the last blank or hyphen
 * among its first 80. When there is no such blank or hyphen, it cuts hard at column 80. The
 * parameterized suite passes each TextCase's text through textLines and compares the result with
 * the expected lines. A separate test checks the 80-character bound over many wrapped words.
 */
#include "views/text_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plinth::TEXT;

namespace {

std::vector<std::string> textLines(const std::string& text) {
    // Passes the string's characters to TEXT as unsigned bytes, with pointer and length, so
    // embedded carriage returns and tabs reach it unchanged.
    return TEXT({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// name becomes the gtest parameter name through the lambda at the end of the suite, so it may hold
// only letters, digits and underscores.
struct TextCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

std::string word(char c, std::size_t n) {
    return std::string(n, c);
}

class TextViewTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextViewTest, BuildsLines) {
    EXPECT_EQ(textLines(GetParam().text), GetParam().lines);
}

// Column 40 holds the blank: characters 41..81 begin the next line.
const std::string blankAt40 = word('a', 39) + " " + word('b', 41);
// A listed DATA line: one blank after the keyword, then numbers and commas only.
std::string dataNumbers() {
    // Each "255,0," adds six characters, so 25 rounds give exactly 150 characters and the substr
    // keeps all of them.
    std::string numbers;
    while (numbers.size() < 150)
        numbers += "255,0,";
    return numbers.substr(0, 150);
}
const std::string listing =
    "10 REM DISK\r20 DIM A$(10)\r30 DATA " + dataNumbers() + "\r40 END\r";

// A blank in column 81 is not a break; the one in column 20 is.
const std::string blankAt81 = word('a', 19) + " " + word('b', 60) + " c";

// The wrap cases count columns from 1. In WrapsRepeatedly, 79 letters plus a blank fill exactly 80
// columns, so each line breaks right after its blank at column 80. In HardCutThenWordBreak, the 20
// x's left after the hard cut, plus the blank and 70 y's, make 91 characters, which break after
// the blank at column 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextViewTest,
    ::testing::Values(
        TextCase{"LastLineWithoutEnd", "one\rtwo", {"one", "two"}},
        TextCase{"EndOfLineEndsText", "one\r", {"one"}},
        TextCase{"EmptyLines", "a\r\r\rb\r", {"a", "", "", "b"}},
        TextCase{"LeadingEmptyLine", "\rx", {"", "x"}}, TextCase{"Empty", "", {}},
        TextCase{"TabsStay", "\tx\ty", {"\tx\ty"}},
        TextCase{"Exactly80", word('x', 80), {word('x', 80)}},
        TextCase{"CutAfterBlank", blankAt40, {word('a', 39) + " ", word('b', 41)}},
        TextCase{"BlankIn81IsNoBreak", blankAt81, {word('a', 19) + " ", word('b', 60) + " c"}},
        TextCase{"CutAfterHyphen",
                 word('a', 70) + "-" + word('b', 20) + "\rz",
                 {word('a', 70) + "-", word('b', 20), "z"}},
        TextCase{"LastBreakWins", "a b-" + word('c', 80), {"a b-", word('c', 80)}},
        TextCase{"NoBreakCutsHardAt80",
                 "first\r" + word('x', 81) + "\rnext",
                 {"first", word('x', 80), "x", "next"}},
        TextCase{"BlankAt81OnlyCutsHard",
                 word('x', 80) + " " + word('y', 3),
                 {word('x', 80), " " + word('y', 3)}},
        TextCase{"VeryLongLineInPieces",
                 word('x', 200) + "\rend",
                 {word('x', 80), word('x', 80), word('x', 40), "end"}},
        TextCase{"ListingGoesOnAfterALongDataLine",
                 listing,
                 {"10 REM DISK", "20 DIM A$(10)", "30 DATA ", dataNumbers().substr(0, 80),
                  dataNumbers().substr(80), "40 END"}},
        TextCase{"HardCutThenWordBreak",
                 word('x', 100) + " " + word('y', 70),
                 {word('x', 80), word('x', 20) + " ", word('y', 70)}},
        TextCase{"WrapsRepeatedly",
                 word('a', 79) + " " + word('b', 79) + " " + word('c', 5),
                 {word('a', 79) + " ", word('b', 79) + " ", word('c', 5)}}),
    [](const auto& info) { return info.param.name; });

// Every seventh word carries a hyphen, so the lines break both after blanks and after hyphens.
TEST(TextView, NoLineIsLongerThanTheWindow) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += (i % 7 == 0) ? "well-known " : "word ";
    for (const std::string& line : textLines(text))
        EXPECT_LE(line.size(), 80u);
}

} // namespace
