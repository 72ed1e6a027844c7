/*
 * Checks where the hex dump and disassembly views begin in a segmented binary file, and how the
 * user moves to another start. STARTEINGABE picks a StartPosition (byte index, address and length)
 * plus optional segment navigation. newStartAddress reads an address typed as text, and
 * selectSegment jumps to a numbered segment. Both take the table LESESEGM builds and return a page
 * of view lines together with the 1-based segment shown.
 */
#include "views/start_position.h"

#include "views/disassembler.h"
#include "views/hexdump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

void appendSegment(Bytes& file, std::uint16_t start, const Bytes& data) {
    // The end address is that of the last data byte, start + size − 1, stored low byte first after
    // the start.
    const auto end = static_cast<std::uint16_t>(start + data.size() - 1);
    file.insert(file.end(),
                {static_cast<std::uint8_t>(start & 0xFF), static_cast<std::uint8_t>(start >> 8),
                 static_cast<std::uint8_t>(end & 0xFF), static_cast<std::uint8_t>(end >> 8)});
    file.insert(file.end(), data.begin(), data.end());
}

struct Vectors {
    std::uint16_t run = 0;
    std::uint16_t init = 0;
};

// Three code segments at $2000 (4 bytes), $3000 (3 bytes) and $4000 (5 bytes), then the
// vectors asked for. Data bytes start at file offsets 6, 14 and 21.
Bytes threeSegments(Vectors v = {}) {
    Bytes file = {0xFF, 0xFF};
    appendSegment(file, 0x2000, {0xA9, 0x01, 0xEA, 0x60});
    appendSegment(file, 0x3000, {0x20, 0x00, 0x20});
    appendSegment(file, 0x4000, {0xA2, 0x05, 0xCA, 0xD0, 0xFD});
    // A vector left at 0 gets no segment in the file.
    if (v.init) appendSegment(file, 0x02E2, {std::uint8_t(v.init), std::uint8_t(v.init >> 8)});
    if (v.run) appendSegment(file, 0x02E0, {std::uint8_t(v.run), std::uint8_t(v.run >> 8)});
    return file;
}

struct StartCase {
    const char* name;
    Bytes file;
    bool binfile;
    std::int32_t typ;
    StartPosition position;
    std::string label; // empty: no extras
    bool selector;
};

class StartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTest, FindsTheStart) {
    const StartCase& c = GetParam();
    const ViewStart start = STARTEINGABE(c.file, c.binfile, c.typ);
    EXPECT_EQ(start.position.K, c.position.K);
    EXPECT_EQ(start.position.AD, c.position.AD);
    EXPECT_EQ(start.position.LN, c.position.LN);
    ASSERT_EQ(start.navigation.has_value(), !c.label.empty());
    if (start.navigation) {
        EXPECT_EQ(start.navigation->segmentLabel(), c.label);
        EXPECT_EQ(start.navigation->selectorShown, c.selector);
    }
}

const Bytes plain = {0x41, 0x42, 0x43};
// markerOnly has the marker but only half a segment header.
const Bytes markerOnly = {0xFF, 0xFF, 0x00, 0x20};

// A file not classed binary, or one without a full segment header, is shown whole from offset 0.
// Otherwise the hex dump starts at the first segment and shows the selector. The disassembly
// starts at the run address when it is set, at the init address when only that is set, and at the
// first segment otherwise, including when the run address lies in no segment. The label adds
// "(RUN)" or "(INIT)" to the segment number. Example: run $4002 lies 2 bytes into the third
// segment at offset 21, giving offset 23 with 3 bytes left.
INSTANTIATE_TEST_SUITE_P(
    Files, StartTest,
    ::testing::Values(
        StartCase{"PlainFileWhole", plain, true, TYP_HEXDUMP, {0, 0, 3}, "", false},
        StartCase{
            "BinaryNotClassedBinary", threeSegments(), false, TYP_HEXDUMP, {0, 0, 26}, "", false},
        StartCase{
            "TooShortForAHeaderWhole", markerOnly, true, TYP_DISASSEMBLY, {0, 0, 4}, "", false},
        StartCase{"HexDumpFirstSegment",
                  threeSegments({0x4002, 0}),
                  true,
                  TYP_HEXDUMP,
                  {6, 0x2000, 4},
                  "1",
                  true},
        StartCase{"DisassemblyAtRun",
                  threeSegments({0x4002, 0x3000}),
                  true,
                  TYP_DISASSEMBLY,
                  {23, 0x4002, 3},
                  "3 (RUN)",
                  false},
        StartCase{"DisassemblyAtInit",
                  threeSegments({0, 0x3001}),
                  true,
                  TYP_DISASSEMBLY,
                  {15, 0x3001, 2},
                  "2 (INIT)",
                  false},
        StartCase{"NoVectorsNoSuffix",
                  threeSegments(),
                  true,
                  TYP_DISASSEMBLY,
                  {6, 0x2000, 4},
                  "1",
                  false},
        StartCase{"RunOutsideEverySegment",
                  threeSegments({0x9000, 0}),
                  true,
                  TYP_DISASSEMBLY,
                  {6, 0x2000, 4},
                  "1",
                  false}),
    [](const auto& info) { return info.param.name; });

TEST(StartPosition, DataPastTheEndIsClipped) {
    // The segment claims $2000-$20FF, 256 bytes, but only three data bytes follow. So the length
    // is clipped to 3, and the disassembly ends on the cut-short $AD.
    const Bytes file = {0xFF, 0xFF, 0x00, 0x20, 0xFF, 0x20, 0xA9, 0x00, 0xAD};
    const ViewStart start = STARTEINGABE(file, true, TYP_DISASSEMBLY);
    EXPECT_EQ(start.position.LN, 3);
    const auto lines = ASSEMBL(file, start.position);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "    8 - 2002:   AD??? ");
}

TEST(StartPosition, SegmentWithNoDataInTheFile) {
    // The header comes after a repeated marker and has no data behind it, so the length is 0 and
    // the hex dump holds only its header.
    const Bytes file = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x20, 0x10, 0x20};
    const ViewStart start = STARTEINGABE(file, true, TYP_HEXDUMP);
    EXPECT_EQ(start.position.LN, 0);
    EXPECT_EQ(HEXDUMP(file, start.position).size(), 1u);
}

struct AddressCase {
    const char* name;
    std::string input;
    std::string firstLine;
    int segment;
};

class NewStartAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(NewStartAddressTest, StartsWhereTyped) {
    // The run vector at $4000 does not steer these pages: every input that finds no segment lands
    // on the first segment at $2000.
    const Bytes file = threeSegments({0x4000, 0});
    const auto table = LESESEGM(file);
    const SegmentPage page = newStartAddress(file, *table, TYP_HEXDUMP, GetParam().input);
    ASSERT_GE(page.lines.size(), 2u);
    EXPECT_EQ(page.lines[0], HEX_HEADER);
    EXPECT_EQ(page.lines[1].substr(0, GetParam().firstLine.size()), GetParam().firstLine);
    EXPECT_EQ(page.segment, GetParam().segment);
}

// The "$" is optional, and only the first four hex digits count. So "$30012" reads as $3001, one
// byte into the second segment at offset 15. Empty, zero, text like "hello" and out-of-range input
// all fall back to $2000.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NewStartAddressTest,
    ::testing::Values(AddressCase{"Dollar", "$2002", "    8 - 2002: EA ", 1},
                      AddressCase{"NoDollar", "2002", "    8 - 2002: EA ", 1},
                      AddressCase{"OnlyFourDigitsCount", "$30012", "   15 - 3001: 00 ", 2},
                      AddressCase{"ThirdSegment", "4000", "   21 - 4000: A2 ", 3},
                      AddressCase{"Zero", "0", "    6 - 2000: A9 ", 1},
                      AddressCase{"Empty", "", "    6 - 2000: A9 ", 1},
                      AddressCase{"DollarOnly", "$", "    6 - 2000: A9 ", 1},
                      AddressCase{"Garbage", "hello", "    6 - 2000: A9 ", 1},
                      AddressCase{"OutsideEverySegment", "5000", "    6 - 2000: A9 ", 1}),
    [](const auto& info) { return info.param.name; });

TEST(NewStartAddress, DisassemblyRunsToTheSegmentEnd) {
    const Bytes file = threeSegments();
    // The disassembly page runs from $4002 to the end of the third segment: DEX, then the BNE back
    // to $4002.
    const SegmentPage page = newStartAddress(file, *LESESEGM(file), TYP_DISASSEMBLY, "4002");
    const std::vector<std::string> expected = {
        std::string(ASM_HEADER),
        "   23 - 4002:   CA        DEX ",
        "   24 - 4003:   D0 FD     BNE $4002",
    };
    EXPECT_EQ(page.lines, expected);
    EXPECT_EQ(page.segment, 3);
}

TEST(SegmentSelector, ShowsEachWholeSegmentAndStopsAtTheEnds) {
    const Bytes file = threeSegments();
    const auto table = LESESEGM(file);
    const std::vector<std::string> firstLines = {
        "    6 - 2000: A9 01 EA 60", "   14 - 3000: 20 00 20", "   21 - 4000: A2 05 CA D0 FD"};
    for (int number = 1; number <= 3; ++number) {
        // Every segment here holds 16 bytes or fewer, so its page is the header and one line.
        const SegmentPage page = selectSegment(file, *table, number);
        ASSERT_EQ(page.lines.size(), 2u);
        EXPECT_EQ(page.lines[1].substr(0, firstLines[number - 1].size()), firstLines[number - 1]);
        EXPECT_EQ(page.segment, number);
    }
    // Numbers beyond the ends clamp: 4 shows the third segment and 0 the first.
    EXPECT_EQ(selectSegment(file, *table, 4).segment, 3);
    EXPECT_EQ(selectSegment(file, *table, 0).segment, 1);
}

} // namespace
