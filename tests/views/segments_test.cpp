/*
 * Checks the reader for segmented binary files. After a $FF $FF marker, each segment is a start
 * and an end address, low byte first, followed by end − start + 1 data bytes. LESESEGM builds the
 * segment table, and LESERUN and LESEINIT read the vectors at $02E0 and $02E2 from the segment
 * that holds them. findSegment maps an address to a segment, and SEGM turns the table into listing
 * lines or returns nothing when the marker is missing.
 */
#include "views/segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string HEADER = "Byte#   Start  Ende    L\x84nge";

// Two segments: code at $2000-$2003 and the RUN vector $2000.
const Bytes TWO_SEGMENTS = {0xFF, 0xFF, 0x00, 0x20, 0x03, 0x20, 0xA9, 0x00,
                            0x60, 0xEA, 0xE0, 0x02, 0xE1, 0x02, 0x00, 0x20};

// Each listing line gives the file offset of the segment's first data byte (here 6 and 14), its
// start, its end and its length. The segment holding $02E0-$02E1 adds the run address, here $2000.
TEST(SegmentListing, WorkedExample) {
    const std::vector<std::string> expected = {
        HEADER,
        "    6 - $2000  $2003       4",
        "   14 - $02E0  $02E1       2 -> Run:  $2000",
    };
    EXPECT_EQ(SEGM(TWO_SEGMENTS), expected);
}

TEST(SegmentListing, RunAndInitInOneSegment) {
    const Bytes file = {0xFF, 0xFF, 0xE0, 0x02, 0xE3, 0x02, 0x00, 0x20, 0x00, 0x30};
    const std::vector<std::string> expected = {
        HEADER,
        "    6 - $02E0  $02E3       4 -> Run:  $2000",
        std::string(32, ' ') + "Init: $3000",
    };
    EXPECT_EQ(SEGM(file), expected);
    // A segment covering both vectors puts the init address on its own line, blank up to column
    // 32, so that both addresses stand at column 39.
    EXPECT_EQ(expected[1].find("2000"), 39u);
    EXPECT_EQ(expected[2].find("3000"), 39u);
}

TEST(SegmentListing, InitVectorBehindAnExtraMarker) {
    const Bytes file = {0xFF, 0xFF, 0x00, 0x06, 0x00, 0x06, 0x60, 0xFF,
                        0xFF, 0xE2, 0x02, 0xE3, 0x02, 0x00, 0x06};
    // The second marker between segments is skipped. The init segment's data therefore starts at
    // offset 13, after 7 bytes of the first segment, 2 of marker and 4 of header.
    const auto lines = SEGM(file);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[2], "   13 - $02E2  $02E3       2 -> Init: $0600");
}

TEST(SegmentListing, RefusesAFileWithoutMarker) {
    // Anything other than $FF $FF at the start gives no listing at all, including a file too short
    // to hold the marker.
    EXPECT_FALSE(SEGM(Bytes{0xFF, 0xFE, 0x00, 0x20, 0x00, 0x20, 0x00}));
    EXPECT_FALSE(SEGM(Bytes{0xFF}));
    EXPECT_FALSE(SEGM(Bytes{}));
}

TEST(SegmentTable, LastSegmentOfOneByteIsEntered) {
    const Bytes file = {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x20, 0x60};
    const auto table = LESESEGM(file);
    ASSERT_TRUE(table);
    // The last segment's single data byte counts as present, so a one-byte segment at the end is
    // kept.
    ASSERT_EQ(table->SEG_MAX(), 1);
    EXPECT_EQ(table->SEGMENTE[0].BYTENR, 6);
}

TEST(SegmentTable, StopsAfter127Segments) {
    Bytes file = {0xFF, 0xFF};
    for (int i = 0; i < 130; ++i) {
        // Addresses cycle through 64 pages. 130 segments are written, but the table keeps only
        // 127.
        const auto page = static_cast<std::uint8_t>(0x20 + i % 64);
        file.insert(file.end(), {0x00, page, 0x00, page, 0xEA});
    }
    EXPECT_EQ(LESESEGM(file)->SEG_MAX(), 127);
}

TEST(SegmentTable, SegmentAtZeroEndsTheListing) {
    const Bytes file = {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x20, 0xEA, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0xE0, 0x02, 0xE1, 0x02, 0x00, 0x20};
    const auto table = LESESEGM(file);
    // The second segment, $0000-$0000, stays in the table but ends the listing. So the run segment
    // behind it is not listed, and LESERUN returns 0.
    EXPECT_EQ(table->SEG_MAX(), 3);
    EXPECT_EQ(table->listed().size(), 1u);
    EXPECT_EQ(LESERUN(*table, file), 0);
    EXPECT_EQ(SEGM(file)->size(), 2u);
}

TEST(SegmentTable, VectorsComeFromTheSegmentThatHoldsThem) {
    const auto table = LESESEGM(TWO_SEGMENTS);
    EXPECT_EQ(LESERUN(*table, TWO_SEGMENTS), 0x2000);
    EXPECT_EQ(LESEINIT(*table, TWO_SEGMENTS), 0);
    std::uint16_t a = 0x2002;
    // findSegment returns a 0-based index. For an address no segment holds, such as $5000, it
    // returns 0 and moves the address to the first segment's start.
    EXPECT_EQ(findSegment(*table, a), 0);
    a = 0x02E1;
    EXPECT_EQ(findSegment(*table, a), 1);
    a = 0x5000;
    EXPECT_EQ(findSegment(*table, a), 0);
    EXPECT_EQ(a, 0x2000);
}

// Damaged files: the table never describes bytes the file does not have, except for the
// last segment's data, which every reader clips.
struct DamagedCase {
    const char* name;
    Bytes file;
    std::vector<std::string> listing;
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, ListsWhatTheFileHolds) {
    EXPECT_EQ(SEGM(GetParam().file), GetParam().listing);
}

// A header cut short or a trailing marker ends parsing, and a second header whose end $2FFF lies
// below its start $3000 is dropped. A segment claiming 256 bytes with only two present is still
// listed at its full length. A run segment holding only one of its two bytes is listed without the
// run suffix.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedCase{"TooShortForAHeader", {0xFF, 0xFF, 0x00, 0x20, 0x05}, {HEADER}},
                      DamagedCase{"MarkerOnly", {0xFF, 0xFF}, {HEADER}},
                      DamagedCase{
                          "EndBelowStart",
                          {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x20, 0xEA, 0x00, 0x30, 0xFF, 0x2F, 0xEA},
                          {HEADER, "    6 - $2000  $2000       1"}},
                      DamagedCase{"DataPastTheEnd",
                                  {0xFF, 0xFF, 0x00, 0x20, 0xFF, 0x20, 0xEA, 0xEA},
                                  {HEADER, "    6 - $2000  $20FF     256"}},
                      DamagedCase{"RunVectorCutOff",
                                  {0xFF, 0xFF, 0xE0, 0x02, 0xE1, 0x02, 0x00},
                                  {HEADER, "    6 - $02E0  $02E1       2"}},
                      DamagedCase{"TrailingMarkerWithoutHeader",
                                  {0xFF, 0xFF, 0x00, 0x20, 0x00, 0x20, 0xEA, 0xFF, 0xFF, 0x00},
                                  {HEADER, "    6 - $2000  $2000       1"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
