/*
 * Checks the print layout helpers. printPages splits a line count into numbered pages, and
 * linesPerPage and printLineTop place lines on a 600-dpi page. fittingFontSize shrinks a font
 * until a measured line fits, and printPlan combines these into positioned text items for each
 * page. The cases pin the exact numbers each helper must give.
 */
#include "views/print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plinth;

namespace {

// One printPages case: the lines to print, the font size, and the expected line count of every
// page in order.
struct PagesCase {
    std::size_t lines;
    int size;
    std::vector<std::size_t> counts; // lines on each page
};

class PrintPages : public testing::TestWithParam<PagesCase> {};

TEST_P(PrintPages, SplitsTheLinesIntoFullPagesAndARest) {
    const PagesCase& c = GetParam();
    const std::vector<PrintPage> pages = printPages(c.lines, c.size);
    ASSERT_EQ(pages.size(), c.counts.size());
    // Pages number from 1, and each page's first line follows on from the lines of the pages
    // before it, so the counts also fix every first index.
    std::size_t first = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(pages[i].first, first);
        EXPECT_EQ(pages[i].count, c.counts[i]);
        first += pages[i].count;
    }
}

// At size 12 a page holds 52 lines and at size 8 it holds 77, so 53 and 78 lines spill one line
// onto a second page. Zero lines still give one empty page, and size 0 keeps all 3 lines on one
// page.
INSTANTIATE_TEST_SUITE_P(Cases, PrintPages,
                         testing::Values(PagesCase{53, 12, {52, 1}}, PagesCase{52, 12, {52}},
                                         PagesCase{104, 12, {52, 52}}, PagesCase{0, 12, {0}},
                                         PagesCase{1, 12, {1}}, PagesCase{78, 8, {77, 1}},
                                         PagesCase{77, 8, {77}}, PagesCase{3, 0, {3}}),
                         [](const testing::TestParamInfo<PagesCase>& info) {
                             return "Lines" + std::to_string(info.param.lines) + "_Size" +
                                    std::to_string(info.param.size);
                         });

// The last slot on a page is the first whose top, slot × 10 × size, passes 6000. At size 12 that
// is slot 51 (6120), since slot 50 sits exactly on 6000, which gives 52 lines.
TEST(PrintLayout, APageEndsAtTheFirstSlotBeyond6000) {
    for (const int size : {6, 8, 10, 12, 14, 20, 72}) {
        const int last = linesPerPage(size) - 1;
        EXPECT_GT(last * 10 * size, 6000) << size;
        EXPECT_LE((last - 1) * 10 * size, 6000) << size;
    }
}

TEST(PrintLayout, TheHeadlineMovesTheLinesDown) {
    EXPECT_EQ(printLineTop(0, 12, false), 100);
    EXPECT_EQ(printLineTop(0, 12, true), 340);
    EXPECT_EQ(printLineTop(51, 12, false), 100 + 51 * 120);
    EXPECT_EQ(printLineTop(2, 8, true), 160 + 100 + 160);
}

// A fixed-pitch font: a character is 0.6 of the size wide, and a point is 600/72 pixels.
double monospaceWidth(int columns, int size) {
    // Example: 80 columns at size 12 measure 80 × 0.6 × 12 × 600 / 72 = 4800 pixels, and at size
    // 10 exactly 4000.
    return columns * 0.6 * size * 600.0 / 72.0;
}

struct FitCase {
    const char* name;
    int columns;
    int size;
    int printableWidth;
    int expected;
};

class FittingFontSize : public testing::TestWithParam<FitCase> {};

TEST_P(FittingFontSize, ShrinksOnlyWhatDoesNotFit) {
    const FitCase& c = GetParam();
    const int size = fittingFontSize(c.size, c.printableWidth,
                                     [&](int k) { return monospaceWidth(c.columns, k); });
    EXPECT_EQ(size, c.expected);
    // Size 1 is the floor fittingFontSize returns even when nothing fits, as in NoRoomAtAll, so
    // only larger results are checked to fit beside PRINT_LEFT.
    if (size > 1) {
        EXPECT_LE(monospaceWidth(c.columns, size), c.printableWidth - PRINT_LEFT);
    }
}

// 4500 pixels: A4 or Letter less the printer's margins, at 600 dpi.
INSTANTIATE_TEST_SUITE_P(Cases, FittingFontSize,
                         testing::Values(FitCase{"ShortLinesKeepTheSize", 40, 12, 4500, 12},
                                         FitCase{"EightyColumnsOnA4", 80, 12, 4500, 10},
                                         FitCase{"ExactlyFilling", 80, 10, 500 + 4000, 10},
                                         FitCase{"DirectoryAtEight", 90, 8, 4500, 8},
                                         FitCase{"VeryLongLines", 400, 12, 4500, 2},
                                         FitCase{"NoRoomAtAll", 80, 12, 300, 1},
                                         FitCase{"SizeZero", 10, 0, 4500, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintLayout, FittingSizeIsMeasuredNotAssumed) {
    // A font whose hinting makes size 11 wider than size 12 would suggest.
    const auto widthAt = [](int size) { return size == 11 ? 5000.0 : 340.0 * size; };
    // Sizes are tried by measuring each one. 12 gives 4080 and is too wide. 11 reports 5000,
    // although scaling from 12 would predict 3740, so the search passes over it and lands on 10 at
    // 3400.
    EXPECT_EQ(fittingFontSize(12, 4500, widthAt), 10);
}

TEST(PrintLayout, HeadlineFramesTheCaption) {
    // The caption is framed as "< caption >".
    EXPECT_EQ(printHeadline("HELLO.COM - als Hex-Dump"), "< HELLO.COM - als Hex-Dump >");
}

} // namespace

namespace {

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST(PrintPlan, FiftyThreeLinesAtSizeTwelveWithHeadline) {
    // Each page starts with two items, the headline and the page label, both at top 100 in the
    // headline font, with the label at left 4000. The 53 lines then split 52 and 1, and each
    // page's first line stands at 340.
    const auto plan = printPlan(numberedLines(53), "HELLO.COM - als Hex-Dump", 12, true, 1);
    ASSERT_EQ(plan.size(), 2u);
    ASSERT_EQ(plan[0].size(), 2u + 52u);
    ASSERT_EQ(plan[1].size(), 2u + 1u);
    for (const PrintedPage& page : plan) {
        EXPECT_EQ(page[0].text, "< HELLO.COM - als Hex-Dump >");
        EXPECT_EQ(page[0].left, 500);
        EXPECT_EQ(page[0].top, 100);
        EXPECT_TRUE(page[0].headlineFont);
        EXPECT_EQ(page[1].left, 4000);
        EXPECT_EQ(page[1].top, 100);
        EXPECT_TRUE(page[1].headlineFont);
    }
    EXPECT_EQ(plan[0][1].text, "Seite: 1");
    EXPECT_EQ(plan[1][1].text, "Seite: 2");
    EXPECT_EQ(plan[0][2].text, "line 1");
    EXPECT_EQ(plan[0][2].top, 340);
    EXPECT_FALSE(plan[0][2].headlineFont);
    EXPECT_EQ(plan[0].back().text, "line 52");
    EXPECT_EQ(plan[1][2].text, "line 53");
    EXPECT_EQ(plan[1][2].top, 340);
}

TEST(PrintPlan, WithoutHeadlineTheFirstLineStandsLevelWithThePageLabel) {
    // Without a headline the page label is the only extra item and the first line shares its top;
    // the second line sits one 120 step below the 100 margin, at 220. With 2 as the last argument
    // the label reads "page:" instead of "Seite:".
    const auto plan = printPlan(numberedLines(3), "X", 12, false, 2);
    ASSERT_EQ(plan.size(), 1u);
    ASSERT_EQ(plan[0].size(), 4u);
    EXPECT_EQ(plan[0][0].text, "page: 1");
    EXPECT_EQ(plan[0][1].text, "line 1");
    EXPECT_EQ(plan[0][1].top, plan[0][0].top);
    EXPECT_EQ(plan[0][2].top, 220);
}

TEST(PrintPlan, AnEmptyMemoPrintsOnePageWithItsHeadline) {
    // An empty list still yields one page, carrying the headline and the label with no line items.
    const auto plan = printPlan({}, "EMPTY.TXT - als Text", 12, true, 1);
    ASSERT_EQ(plan.size(), 1u);
    ASSERT_EQ(plan[0].size(), 2u);
    EXPECT_EQ(plan[0][0].text, "< EMPTY.TXT - als Text >");
    EXPECT_EQ(plan[0][1].text, "Seite: 1");
}

TEST(PrintPlan, TabsBecomeBlanks) {
    const auto plan = printPlan({"a\tb"}, "T", 12, false, 1);
    // Here the tab after one character becomes seven blanks, which puts b in the ninth column.
    EXPECT_EQ(plan[0][1].text, "a       b");
}

} // namespace
