/*
 * Checks the small text helpers: hex conversion both ways, number padding, blank removal, path
 * shortening, printable characters, tab expansion and the mapping of single bytes to UTF-8.
 */
#include "core/encoding.h"
#include "core/text.h"

#include <gtest/gtest.h>

using namespace plinth;

TEST(Hex, DEZTOHEXKeepsLeadingZeros) {
    EXPECT_EQ(DEZTOHEX(0, 4), "0000");
    EXPECT_EQ(DEZTOHEX(255, 2), "FF");
    EXPECT_EQ(DEZTOHEX(720, 4), "02D0");
    EXPECT_EQ(DEZTOHEX(10, 2), "0A");
    EXPECT_EQ(DEZTOHEX(0xFFFF, 4), "FFFF");
}

// Any character that is not a hex digit, including "$" and a leading blank, gives 0 rather than a
// partial value, and both letter cases are read. Values wrap to 16 bits: "12345" is 0x12345 =
// 74565, and 74565 - 65536 = 9029.
TEST(Hex, HEXTODEZTable) {
    const struct {
        const char* in;
        std::uint16_t out;
    } cases[] = {
        {"", 0},       {"$2D0", 0},   {"2d0", 720},   {"FFFF", 65535}, {"ff", 255},
        {"1A2b", 6699}, {"12345", 9029}, {"1G", 0},   {" 12", 0},      {"0", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(HEXTODEZ(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, ZKZAHLPadsToFourDigits) {
    EXPECT_EQ(ZKZAHL(0), "0000");
    EXPECT_EQ(ZKZAHL(5), "0005");
    EXPECT_EQ(ZKZAHL(720), "0720");
    // Numbers are padded to at least four digits, and longer numbers stay whole.
    EXPECT_EQ(ZKZAHL(12345), "12345");
}

TEST(Text, BlanksAndShortening) {
    EXPECT_EQ(ENTFLEER(" 12 34 "), "1234");
    EXPECT_EQ(ENTFLEER("   "), "");
    // Only blanks are removed; a tab stays.
    EXPECT_EQ(ENTFLEER("a\tb"), "a\tb");
    const std::string path(50, 'x');
    // A 53-character path cut to 40 keeps "..." plus its last 37 characters, so the end of the
    // path stays visible.
    const std::string shortened = ZKGRENZ(path + "END", 40);
    EXPECT_EQ(shortened.size(), 40u);
    EXPECT_EQ(shortened.substr(0, 3), "...");
    EXPECT_EQ(shortened.substr(37), "END");
}

TEST(Text, PrintableNamesAndHexDumpCharacters) {
    EXPECT_EQ(KONVTEXT("\xC1\x1B\x7D"), "A..");
    EXPECT_EQ(KONVTEXT("{"), ".");
    EXPECT_EQ(ZEICHEN(126), '~');
    EXPECT_EQ(ZEICHEN(123), '{');
    EXPECT_EQ(ZEICHEN(127), '.');
    EXPECT_EQ(ZEICHEN(255), '.');
    EXPECT_EQ(ZEICHEN(0xC1), 'A');
}

// Tab stops count positions in the input, not in the output. In "ab\tc\td" the second tab sits at
// input position 4 and gets 4 spaces, although the output has already reached 9 characters. A tab
// at input position 11 gets a single space.
TEST(Text, REPLACETABCountsInputPositions) {
    EXPECT_EQ(REPLACETAB("\t"), std::string(8, ' '));
    EXPECT_EQ(REPLACETAB("1234567\t"), "1234567 ");
    EXPECT_EQ(REPLACETAB("ab\tc"), "ab      c");
    EXPECT_EQ(REPLACETAB("abcdefghijk\tx"), "abcdefghijk x");
    EXPECT_EQ(REPLACETAB("ab\tc\td"), "ab      c    d");
    EXPECT_EQ(REPLACETAB("ab\tcdefghij\tk"), "ab      cdefghij k");
}

TEST(Encoding, Code437GlyphsForNonAsciiBytes) {
    EXPECT_EQ(bytesToUtf8("Abc\t\r\n"), "Abc\t\r\n");
    EXPECT_EQ(bytesToUtf8("\x81\x84\x94\x99\x9A\x8E"), "üäöÖÜÄ");
    EXPECT_EQ(bytesToUtf8("\x11\x07\x7F"), "◄•⌂");
    EXPECT_EQ(bytesToUtf8(std::string_view("\0", 1)), " ");
    EXPECT_EQ(bytesToUtf8("\xFF\xE1"), "\u00A0ß");
}
