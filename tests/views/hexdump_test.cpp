/*
 * Checks the hex dump view. HEXZEILE formats up to sixteen bytes from a byte index with their
 * address and characters, and takes them off the remaining count. HEXDUMP stacks such lines under
 * HEX_HEADER for a StartPosition, and writeHexDump hands the same text to a callback piece by
 * piece.
 */
#include "views/hexdump.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes counting(std::size_t n) {
    Bytes b(n);
    // Bytes count up from 'A', so each dump line shows a run of ASCII letters.
    std::iota(b.begin(), b.end(), std::uint8_t{0x41});
    return b;
}

TEST(HexDump, PlainFileOfTwentyBytes) {
    const Bytes file = counting(20);
    // The last line's four hex values fill 11 of the 47 columns the hex part always takes. So 36
    // blanks pad it before the two-blank gap and the characters.
    const std::vector<std::string> expected = {
        "Byte#   Adr.  Code                                             ASCII",
        "    0 - 0000: 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP",
        "   16 - 0010: 51 52 53 54" + std::string(36, ' ') + "  QRST",
    };
    EXPECT_EQ(HEXDUMP(file, {0, 0, 20}), expected);
}

TEST(HexDump, HeaderColumnsStandAboveTheirData) {
    EXPECT_EQ(HEX_HEADER.find("Adr."), 8u);
    EXPECT_EQ(HEX_HEADER.find("Code"), 14u);
    EXPECT_EQ(HEX_HEADER.find("ASCII"), 63u);
    std::int32_t ln = 16;
    const Bytes file = counting(16);
    const std::string line = HEXZEILE(file, 0, 0, ln);
    EXPECT_EQ(line.substr(14, 2), "41");
    EXPECT_EQ(line[63], 'A');
}

TEST(HexDump, EmptyFileGivesTheHeaderOnly) {
    EXPECT_EQ(HEXDUMP({}, {0, 0, 0}).size(), 1u);
}

TEST(HexDump, CharacterColumn) {
    const Bytes file = {0x9B, 0xC1, 0x20, 0x7F, 0xFF, 0x00, 0x1F, 0x7E, 0xA0};
    std::int32_t ln = 9;
    const std::string line = HEXZEILE(file, 0, 0, ln);
    // The top bit is dropped before printing, so $C1 shows as A and $A0 as a blank. $9B, $7F, $FF,
    // $00 and $1F still land on control codes or DEL and show as dots.
    EXPECT_EQ(line.substr(63), ".A ....~ ");
    EXPECT_EQ(ln, 0);
}

TEST(HexDump, AddressWrapsAtTheTopOfMemory) {
    const auto lines = HEXDUMP(counting(32), {0, 0xFFF8, 32});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 14), "    0 - FFF8: ");
    // $FFF8 + 16 wraps to $0008.
    EXPECT_EQ(lines[2].substr(0, 14), "   16 - 0008: ");
}

TEST(HexDump, FiveDigitByteNumberHasNoLeadingBlank) {
    const Bytes file = counting(12346);
    std::int32_t ln = 1;
    // Five digits fill the byte-number field exactly, leaving no leading blank.
    EXPECT_EQ(HEXZEILE(file, 12345, 0x3039, ln).substr(0, 14), "12345 - 3039: ");
}

TEST(HexDump, StopsAtTheEndOfTheFile) {
    // A damaged segment claims more bytes than the file holds.
    const Bytes file = counting(5);
    std::int32_t ln = 100;
    const std::string line = HEXZEILE(file, 2, 0x2000, ln);
    // ln claimed 100, but only three bytes remain from index 2, so the line holds those three and
    // ln ends at 0. From index 3, HEXDUMP gives the header and one line.
    EXPECT_EQ(ln, 0);
    EXPECT_EQ(line, "    2 - 2000: 43 44 45" + std::string(39, ' ') + "  CDE");
    EXPECT_EQ(HEXDUMP(file, {3, 0, 100}).size(), 2u);
}

} // namespace

// The dump written in pieces is the view's lines, each ended by a line break, for a whole
// file past one piece, a segment from its middle, a start beyond the file and an empty file.
TEST(HexDump, WrittenDumpIsTheViewsLines) {
    std::vector<std::uint8_t> file(32768);
    std::iota(file.begin(), file.end(), std::uint8_t{0});
    const StartPosition starts[] = {
        {0, 0x2000, 32768}, {6, 0x3000, 1000}, {40000, 0, 16}, {0, 0, 0}};
    for (const StartPosition& start : starts) {
        std::string expected;
        for (const std::string& line : HEXDUMP(file, start))
            expected += line + '\n';
        std::string written;
        int pieces = 0;
        writeHexDump(file, start, [&](std::string_view text) {
            written += text;
            ++pieces;
        });
        EXPECT_EQ(written, expected) << start.K;
        // Only the whole 32768-byte file arrives in more than one piece. The smaller dumps,
        // including the start at 40000 beyond the file, arrive in at most one.
        EXPECT_EQ(pieces > 1, start.LN == 32768) << pieces;
    }
}
