/*
 * Checks the conversions beneath the sector grid: typed hex or character cell text to a byte and
 * back, grid column and row to a byte index, the three link bytes at a sector's end read in both
 * link formats, and the text lines built for a sector and its status. The parameterised suites
 * take each case's name as the test name.
 */
#include "dos/sector_link.h"
#include "sector/cells.h"
#include "sector/sector_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace plinth;

// value is empty when the typed text makes no byte yet.
struct HexCase {
    const char* name;
    std::string typed;
    std::optional<std::uint8_t> value;
};

class HexCellTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexCellTest, TwoCharactersMakeTheByte) {
    EXPECT_EQ(hexCellValue(GetParam().typed), GetParam().value);
}

// Two characters make a byte, a non-hex character counting as zero; fewer or more make none, and a
// two-byte UTF-8 letter counts as one character.
INSTANTIATE_TEST_SUITE_P(
    Typed, HexCellTest,
    ::testing::Values(HexCase{"upper", "A9", 0xA9}, HexCase{"lower", "ff", 0xFF},
                      HexCase{"nonHexIsZero", "g7", 0}, HexCase{"oneDigitWaits", "4", {}},
                      HexCase{"empty", "", {}}, HexCase{"threeDigits", "123", {}},
                      HexCase{"umlautCountsAsOneCharacter",
                              "\xC3\xA4"
                              "7",
                              0}),
    [](const auto& info) { return info.param.name; });

struct CharCase {
    const char* name;
    std::string typed;
    std::optional<std::uint8_t> value;
};

class CharCellTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharCellTest, FirstCharacterMakesTheByte) {
    EXPECT_EQ(charCellValue(GetParam().typed), GetParam().value);
}

// The first character decides; a glyph the grid shows reads back as its byte, and a character
// outside the grid gives its first UTF-8 byte.
INSTANTIATE_TEST_SUITE_P(
    Typed, CharCellTest,
    ::testing::Values(CharCase{"ascii", "A", 0x41}, CharCase{"firstOfSeveral", "xy", 'x'},
                      CharCase{"blankIsSpace", " ", 0x20},
                      CharCase{"glyphOfTheGridGivesItsByte", "\xC3\xA4", 0x84},             // ä
                      CharCase{"heartGlyph", "\xE2\x99\xA5", 0x03},                         // ♥
                      CharCase{"foreignCharacterGivesFirstUtf8Byte", "\xE2\x82\xAC", 0xE2}, // €
                      CharCase{"empty", "", {}}),
    [](const auto& info) { return info.param.name; });

TEST(Cells, EveryByteShowsAsOneCharacterAndReadsBack) {
    // Byte 0 is left out because it shows as a space, which reads back as 0x20.
    for (int b = 1; b < 256; ++b) {
        const std::string shown = charCellText(static_cast<std::uint8_t>(b));
        EXPECT_EQ(charCellValue(shown), b) << b;
    }
    EXPECT_EQ(charCellText(0), " ");
    EXPECT_EQ(charCellText('\n'), "\xE2\x97\x99"); // ◙, never a raw line feed
    EXPECT_EQ(hexCellText(0x0A), "0A");
}

// Columns 0 to 15 are the hex cells, 16 the separator and 17 to 32 the character cells, so (15, 1)
// is byte 1 * 16 + 15 = 31 and (17, 1) is byte 16; rows stop at 15.
TEST(Cells, SeparatorAndOutsideHoldNoByte) {
    EXPECT_EQ(cellByte(0, 0), 0);
    EXPECT_EQ(cellByte(15, 1), 31);
    EXPECT_EQ(cellByte(17, 1), 16);
    EXPECT_EQ(cellByte(32, 15), 255);
    EXPECT_EQ(cellByte(16, 3), std::nullopt);
    EXPECT_EQ(cellByte(33, 0), std::nullopt);
    EXPECT_EQ(cellByte(0, 16), std::nullopt);
    EXPECT_EQ(cellByte(-1, 0), std::nullopt);
}

// Byte 125 holds the file number in its upper six bits and the next sector's top two bits below
// them: 0x16 gives file 5 and next 0x2D0; with 255 as second argument the same bytes read wide, as
// 0x16D0 with no file number.
TEST(Link, Dos2LinkHoldsFileNumberAndTenBitSector) {
    std::vector<std::uint8_t> record(128, 0);
    record[125] = (5 << 2) | 0x02; // file 5, next sector $2xx
    record[126] = 0xD0;
    record[127] = 0x7D;
    const SectorLink l = readLink(record, linkFormat(0x42, 3));
    EXPECT_EQ(l.next, 0x2D0);
    EXPECT_EQ(l.fileNumber, 5);
    EXPECT_EQ(l.count, 0x7D);

    const SectorLink wide = readLink(record, linkFormat(0x42, 255));
    EXPECT_EQ(wide.next, 0x16D0);
    EXPECT_EQ(wide.fileNumber, -1);
}

// A wide link reads its first two bytes high first, 0x05 0x10 giving 0x0510.
TEST(Link, MydosLongLinkIsSixteenBits) {
    std::array<std::uint8_t, 3> tail = {0x05, 0x10, 0x7D};
    const SectorLink l = readLink(tail, linkFormat(0x46, 3));
    EXPECT_EQ(l.next, 0x0510);
    EXPECT_EQ(l.fileNumber, -1);
    EXPECT_EQ(linkFormat(0x46, 3), LinkFormat::Wide);
    EXPECT_EQ(linkFormat(0x66, 3), LinkFormat::Wide);
    EXPECT_EQ(linkFormat(0x42, 3), LinkFormat::FileNumber);
}

// Each line shows the offset, sixteen hex bytes and one glyph per byte, padded with spaces; a line
// feed is shown as a glyph so no line breaks.
TEST(SectorText, LinesShowOffsetHexAndGlyphs) {
    std::vector<std::uint8_t> bytes(128, 0x20);
    bytes[16] = 'A';
    bytes[17] = 0x0A;
    bytes[18] = 0x9B;
    const std::vector<std::string> lines = sectorLines(bytes);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1],
              "10  41 0A 9B 20 20 20 20 20 20 20 20 20 20 20 20 20  A\xE2\x97\x99\xC2\xA2" +
                  std::string(13, ' '));
    EXPECT_EQ(lines[1].find('\n'), std::string::npos);
}

// Fields are taken as name, file number, position, disk sector and next sector, and those holding
// "---" are left out.
TEST(SectorText, StatusLinesLeaveOutWhatIsNotShown) {
    EXPECT_EQ(
        sectorStatusLines({"---", "$05", "---", "$0004", "$0005"}),
        (std::vector<std::string>{"disk sector: $0004", "next sector: $0005", "file number: $05"}));
    EXPECT_EQ(sectorStatusLines({"---", "---", "---", "$0001", "---"}),
              std::vector<std::string>{"disk sector: $0001"});
    EXPECT_EQ(chainLine({"A.B", "$01", "3 of 12", "$0123", "$0124"}),
              "3 of 12  sector $0123  next $0124");
}
