/*
 * Checks buildView, which turns one directory entry of a loaded disk into display lines, a caption
 * suffix, optional segment navigation, a BASIC dialect name or a problem code. The fixture writes
 * the named files onto a fresh single-density disk, loads and lists it, and sets the language.
 * Each view call then stores the view type and entry number in the shared session before building.
 * Because the session persists from one call to the next, a test can build one view and then check
 * that the next one is unaffected.
 */
#include "views/view_builder.h"

#include "support/image_fixture.h"
#include "samples/sample_program.h"
#include "views/basic/saved_program.h"
#include "views/disassembler.h"
#include "views/hexdump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace plinth;
using diskwriter::Bytes;
using diskwriter::Disk;

namespace {

class ViewBuilderTest : public ImageTest {
  protected:
    // Loads a disk holding the named files (in this order) in English.
    void loadFiles(const std::vector<std::pair<std::string, Bytes>>& files) {
        // Each call starts from an empty disk, so entry numbers follow the order of the list
        // passed in: the first file is entry 0.
        Disk disk = Disk::singleDensity();
        for (const auto& [name, bytes] : files)
            disk.addFile(name, bytes);
        loadAndList(disk);
        // Set after loading so that every caption these tests compare is in English; tests that
        // want German set SPX to 1 themselves.
        s.SPX = 2;
    }

    // binfile defaults to true so the view treats the entry as a segmented binary load; passing
    // false shows the bytes as one plain block.
    ViewResult view(std::int32_t typ, std::int32_t entry, bool binfile = true) {
        s.TYP = typ;
        s.I_AKT = entry;
        return buildView(s, binfile);
    }
};

TEST_F(ViewBuilderTest, TextViewConvertsAtascii) {
    const Bytes text = {'O', 'N', 'E', 0x9B, 0x7F, 'T', 0x9B, 0x9B, 'L', 0x0B, 'S', 'T'};
    loadFiles({{"A.TXT", text}});
    const ViewResult result = view(TYP_TEXT, 0);
    // The expected lines show 0x9B ending a line, so the two in a row give the empty third line,
    // 0x7F becoming a tab and 0x0B becoming the byte 0x84.
    const std::vector<std::string> expected = {"ONE", "\tT", "", "L\x84ST"};
    EXPECT_EQ(result.lines, expected);
    EXPECT_EQ(result.captionSuffix, "as text");
    // A text view has no segments, so it carries no navigation.
    EXPECT_FALSE(result.navigation);
}

TEST_F(ViewBuilderTest, SampleTextWrapsAndKeepsEveryWord) {
    loadFiles({{"README.TXT", samples::sampleText()}});
    const ViewResult result = view(TYP_TEXT, 0);
    std::string joined;
    for (const std::string& line : result.lines) {
        // Every wrapped line must fit in 80 characters, and joining the lines must give back the
        // long word whole.
        EXPECT_LE(line.size(), 80u);
        joined += line;
    }
    EXPECT_NE(joined.find("single-density-disk-formatting"), std::string::npos);
    // The break falls just after a hyphen, leaving "single-density-" at the end of one line.
    EXPECT_NE(std::find(result.lines.begin(), result.lines.end(),
                        "Hyphens break lines as well, as this long compound word shows: "
                        "single-density-"),
              result.lines.end());
    EXPECT_EQ(result.lines.back(), "\tIndented by one tab.");
}

TEST_F(ViewBuilderTest, HexDumpOfTheSampleProgramShowsItsFirstSegment) {
    loadFiles({{"HELLO.COM", samples::sampleProgram()}});
    const ViewResult result = view(TYP_HEXDUMP, 0);
    // The first segment runs from $2000 to $202A, 43 bytes, which needs three 16-byte rows; with
    // the header that makes four lines.
    ASSERT_EQ(result.lines.size(), 4u);
    EXPECT_EQ(result.lines[0], HEX_HEADER);
    EXPECT_EQ(result.lines[1].substr(0, 20), "    6 - 2000: A2 00 ");
    // Two rows on from file offset 6 is offset 38 (6 + 32), at address $2000 + $20 = $2020.
    EXPECT_EQ(result.lines[3].substr(0, 20), "   38 - 2020: D4 0A ");
    ASSERT_TRUE(result.navigation);
    EXPECT_EQ(result.navigation->segmentLabel(), "1");
    EXPECT_TRUE(result.navigation->selectorShown);
    // Five segments, matching the five rows of the segment listing below.
    EXPECT_EQ(result.navigation->table.SEG_MAX(), 5);
    EXPECT_EQ(result.captionSuffix, "as hex dump");
}

TEST_F(ViewBuilderTest, DisassemblyOfTheSampleProgramStartsAtRun) {
    loadFiles({{"HELLO.COM", samples::sampleProgram()}});
    const ViewResult result = view(TYP_DISASSEMBLY, 0);
    ASSERT_TRUE(result.navigation);
    // The label marks the segment holding the run address, which the listing below gives as $2000.
    EXPECT_EQ(result.navigation->segmentLabel(), "1 (RUN)");
    const std::vector<std::string> tail = {
        "   36 - 201E:   AD 0B D4  LDA $D40B", "   39 - 2021:   0A        ASL ",
        "   40 - 2022:   8D 0A D4  STA $D40A", "   43 - 2025:   8D 1A D0  STA $D01A",
        "   46 - 2028:   18        CLC ",      "   47 - 2029:   90 F3     BCC $201E",
    };
    ASSERT_GE(result.lines.size(), tail.size());
    // The BCC at $2029 takes two bytes and so ends exactly at the segment's last byte, $202A.
    EXPECT_EQ(std::vector<std::string>(result.lines.end() - 6, result.lines.end()), tail);
}

TEST_F(ViewBuilderTest, SegmentListingOfTheSampleProgram) {
    loadFiles({{"HELLO.COM", samples::sampleProgram()}});
    // Each data start is four bytes after the last: 6 follows two bytes and then four more, and 53
    // = 6 + 43 + 4; the last segment ends at byte 108, the file's full length.
    const std::vector<std::string> expected = {
        "Byte#   Start  Ende    L\x84nge",
        "    6 - $2000  $202A      43",
        "   53 - $2100  $2115      22",
        "   79 - $0600  $060E      15",
        "  100 - $02E2  $02E3       2 -> Init: $0600",
        "  106 - $02E0  $02E1       2 -> Run:  $2000",
    };
    EXPECT_EQ(view(TYP_SEGMENTS, 0).lines, expected);
}

TEST_F(ViewBuilderTest, SegmentListingOfAPlainFileIsRefused) {
    loadFiles({{"A.TXT", Bytes{'H', 'I'}}});
    const ViewResult result = view(TYP_SEGMENTS, 0);
    // A file that is not a binary load gets a problem code and no lines, instead of a listing
    // built from guessed segments.
    EXPECT_EQ(result.problem, ViewProblem::NotBinaryLoad);
    EXPECT_TRUE(result.lines.empty());
}

TEST_F(ViewBuilderTest, PlainFileClassedDataIsShownWhole) {
    loadFiles({{"HELLO.DAT", samples::sampleProgram()}});
    const ViewResult result = view(TYP_HEXDUMP, 0, false);
    EXPECT_FALSE(result.navigation);
    // Shown as plain data, the dump starts at offset 0 with the file's first two bytes, FF FF, and
    // not at the first segment.
    EXPECT_EQ(result.lines[1].substr(0, 20), "    0 - 0000: FF FF ");
    // 108 bytes make (108 + 15) / 16 = 7 rows, plus the header row.
    EXPECT_EQ(result.lines.size(), 1u + (108 + 15) / 16);
}

TEST_F(ViewBuilderTest, ShortFileAfterAProgramUsesNoStaleSegments) {
    loadFiles({{"HELLO.COM", samples::sampleProgram()}, {"CUT.COM", Bytes{0xFF, 0xFF, 0x00}}});
    // Builds HELLO.COM's segments first so that the next view, of a three-byte file, must not
    // reuse them.
    view(TYP_DISASSEMBLY, 0);
    const ViewResult result = view(TYP_DISASSEMBLY, 1);
    EXPECT_FALSE(result.navigation);
    const std::vector<std::string> expected = {
        std::string(ASM_HEADER),
        "    0 - 0000:   FF        ??? ",
        "    1 - 0001:   FF        ??? ",
        "    2 - 0002:   00        BRK ",
    };
    EXPECT_EQ(result.lines, expected);
}

TEST_F(ViewBuilderTest, DirectoryViewCaptionAndLines) {
    loadFiles({{"A.TXT", Bytes(10, 'x')}});
    s.SPX = 1;
    // With SPX 1 the caption comes out in German.
    const ViewResult result = view(TYP_DIRECTORY, 0);
    EXPECT_EQ(result.captionSuffix, "Verzeichnis");
    ASSERT_EQ(result.lines.size(), 3u);
    // The 10-byte file gives one row naming it; the test checks only that first row of the three.
    EXPECT_EQ(result.lines[0], "A.TXT       1 ");
}

// The caption names Turbo-BASIC XL when the listing is of that dialect, in both languages;
// an Atari BASIC listing keeps its caption.
TEST_F(ViewBuilderTest, BasicCaptionNamesTurboBasicXl) {
    // Entry 0: a program whose tokens the view reads as Turbo-BASIC XL.
    const Bytes turbo =
        basic_test::SavedProgram{{"A"},
                                 {basic_test::line(10, {0x3C}), basic_test::line(20, {0x3D, 0x80}),
                                  basic_test::endLine()}}
            .bytes();
    // Entry 1: a program the view lists without naming a dialect.
    const Bytes atari =
        basic_test::SavedProgram{{"A"}, {basic_test::line(10, {0x20, 0x80}), basic_test::endLine()}}
            .bytes();
    loadFiles({{"TURBO.BAS", turbo}, {"ATARI.BAS", atari}});
    const ViewResult listed = view(TYP_BASIC, 0);
    EXPECT_EQ(listed.captionSuffix, "as Basic listing (Turbo-BASIC XL)");
    EXPECT_EQ(listed.basicDialect, "Turbo-BASIC XL");
    // The dialect is reported separately in basicDialect as well as in the caption suffix.
    EXPECT_EQ(listed.lines, (std::vector<std::string>{"10 REPEAT ", "20 UNTIL A"}));
    EXPECT_EQ(listed.problem, ViewProblem::None);
    s.SPX = 1;
    // Only the language changes, so the same dialect is named in the German caption.
    EXPECT_EQ(view(TYP_BASIC, 0).captionSuffix, "als Basic-Listing (Turbo-BASIC XL)");
    const ViewResult plain = view(TYP_BASIC, 1);
    EXPECT_EQ(plain.captionSuffix, "als Basic-Listing");
    EXPECT_TRUE(plain.basicDialect.empty());
}

TEST_F(ViewBuilderTest, EntryOutsideTheListIsAProblemNotACrash) {
    loadFiles({{"A.TXT", Bytes(10, 'x')}});
    // With one file listed, 128 lies past the list and -1 before it; both give NoEntry rather than
    // an out-of-range read.
    EXPECT_EQ(view(TYP_HEXDUMP, 128).problem, ViewProblem::NoEntry);
    EXPECT_EQ(view(TYP_HEXDUMP, -1).problem, ViewProblem::NoEntry);
    // A view type the builder does not know is reported separately from a bad entry.
    EXPECT_EQ(view(9, 0).problem, ViewProblem::UnknownView);
}

} // namespace
