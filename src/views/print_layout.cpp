/*
 * Lays out printed pages on a grid whose line step is 10 times the font size S. It works out how
 * many lines fit on a page, splits the listing into numbered pages, and gives each line its top
 * position below an optional headline. printPlan combines these into the texts to draw on each
 * page, with their positions.
 */
#include "views/print_layout.h"

#include "core/strings.h"
#include "core/text.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr int PAGE_FILL_LIMIT = 6000;

int lineStep(int S) {
    // An S below 1 counts as 1, which also keeps the division in linesPerPage from being by zero.
    return 10 * std::max(S, 1);
}

} // namespace

int linesPerPage(int S) {
    // For example, S = 10 gives a step of 100, so a page holds 6000 / 100 + 2 = 62 lines.
    return PAGE_FILL_LIMIT / lineStep(S) + 2;
}

int fittingFontSize(int S, int PRINTABLE_WIDTH, const std::function<double(int size)>& widthAt) {
    const double room = PRINTABLE_WIDTH - PRINT_LEFT;
    int size = std::max(S, 1);
    // The size drops one step at a time until the text fits the room right of PRINT_LEFT; at size
    // 1 the loop stops even if the text is still too wide.
    while (size > 1 && widthAt(size) > room)
        --size;
    return size;
}

std::vector<PrintPage> printPages(std::size_t LINES, int S) {
    const auto perPage = static_cast<std::size_t>(linesPerPage(S));
    std::vector<PrintPage> pages;
    for (std::size_t first = 0; first < LINES; first += perPage)
        pages.push_back(
            {static_cast<int>(pages.size()) + 1, first, std::min(perPage, LINES - first)});
    // An empty listing still gets page 1, so its headline and page label are printed.
    if (pages.empty()) pages.push_back({1, 0, 0});
    return pages;
}

int printLineTop(int SLOT, int S, bool TITEL) {
    // The headline, when there is one, takes the first two line steps.
    const int titleOffset = TITEL ? 2 * lineStep(S) : 0;
    return titleOffset + PRINT_TOP + SLOT * lineStep(S);
}

std::string printHeadline(std::string_view caption) {
    return "< " + std::string(caption) + " >";
}

std::vector<PrintedPage> printPlan(const std::vector<std::string>& LINES, std::string_view caption,
                                   int S, bool TITEL, int SPX) {
    std::vector<PrintedPage> plan;
    for (const PrintPage& page : printPages(LINES.size(), S)) {
        PrintedPage& printed = plan.emplace_back();
        if (TITEL) printed.push_back({PRINT_LEFT, PRINT_TOP, true, printHeadline(caption)});
        printed.push_back({PAGE_LABEL_LEFT, PRINT_TOP, true,
                           std::string(TX(T_MSG, 15, SPX)) + std::to_string(page.number)});
        for (std::size_t slot = 0; slot < page.count; ++slot)
            printed.push_back({PRINT_LEFT, printLineTop(static_cast<int>(slot), S, TITEL), false,
                               REPLACETAB(LINES[page.first + slot])});
    }
    return plan;
}

} // namespace plinth
