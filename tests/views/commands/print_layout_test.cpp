#include "views/print_layout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plinth;

namespace {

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
    std::size_t first = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(pages[i].first, first);
        EXPECT_EQ(pages[i].count, c.counts[i]);
        first += pages[i].count;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintPages,
                         testing::Values(PagesCase{53, 12, {52, 1}}, PagesCase{52, 12, {52}},
                                         PagesCase{104, 12, {52, 52}}, PagesCase{0, 12, {0}},
                                         PagesCase{1, 12, {1}}, PagesCase{78, 8, {77, 1}},
                                         PagesCase{77, 8, {77}}, PagesCase{3, 0, {3}}));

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

TEST(PrintLayout, HeadlineFramesTheCaption) {
    EXPECT_EQ(printHeadline("HELLO.COM - als Hex-Dump"), "< HELLO.COM - als Hex-Dump >");
}

} // namespace
