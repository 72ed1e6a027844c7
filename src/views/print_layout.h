// The page layout of a printed view.
//
// Positions are pixels of a 600 dpi page and font sizes are points, whatever the printer's
// own resolution: the headline "< caption >" at (500, 100), the page label at (4000, 100),
// and line slot n of a page at the top 100 + n * 10 * S below the headline's 20 * S, S being
// the size of the memo's font. A page is full after the first slot whose n * 10 * S exceeds
// 6000: 52 lines at size 12, 77 at size 8. Lines too wide for the paper print in a smaller
// size of the memo's font, and the page then holds more of them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

constexpr int PRINT_DPI = 600;
constexpr int PRINT_LEFT = 500;
constexpr int PRINT_TOP = 100;
constexpr int PAGE_LABEL_LEFT = 4000;
constexpr int HEADLINE_FONT_SIZE = 10;

// Lines on a full page at the memo font size S (points; below 1 counts as 1).
int linesPerPage(int S);

// The size to print at: S when the widest line fits between the left margin and the right
// edge of a printable area PRINTABLE_WIDTH pixels wide, otherwise the largest smaller whole
// size at which it fits, at least 1. widthAt(size) is the widest line's width at size.
int fittingFontSize(int S, int PRINTABLE_WIDTH, const std::function<double(int size)>& widthAt);

struct PrintPage {
    int number = 1;        // counted from 1
    std::size_t first = 0; // index of the page's first memo line
    std::size_t count = 0; // its lines; 0 only on the one page of an empty memo
};

// The pages of LINES memo lines. The last page always holds at least one line, so a memo
// that fills its last page exactly ends without an empty page; an empty memo still gives
// one page, printed with its headline and page label.
std::vector<PrintPage> printPages(std::size_t LINES, int S);

// The top of line SLOT of a page; with the headline the lines move down by 20 * S.
int printLineTop(int SLOT, int S, bool TITEL);

// "< " + caption + " >".
std::string printHeadline(std::string_view caption);

// One text to print: its left and top in the pixels above, the font it takes (the
// headline's "Courier New" 10, or the memo's font) and the text in UTF-8.
struct PrintText {
    int left = 0;
    int top = 0;
    bool headlineFont = false;
    std::string text;
};
using PrintedPage = std::vector<PrintText>;

// Every page of a printout of LINES (the memo's lines, UTF-8): on each, the headline when
// TITEL is set, the page label T_MSG[15] "Seite: " / "page: " in the language SPX with the
// page number, then the page's lines with their tabs turned to blanks.
std::vector<PrintedPage> printPlan(const std::vector<std::string>& LINES, std::string_view caption,
                                   int S, bool TITEL, int SPX);

} // namespace plinth
