#include "views/hexdump.h"

#include "core/text.h"
#include "views/columns.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr int BYTES_PER_LINE = 16;
constexpr std::size_t LINE_CAPACITY = 63 + BYTES_PER_LINE;

} // namespace

std::string HEXZEILE(std::span<const std::uint8_t> file, std::int32_t K, std::uint16_t AD,
                     std::int32_t& LN) {
    std::string line;
    line.reserve(LINE_CAPACITY);
    appendRightAligned(line, K, 5);
    line += " - ";
    appendHex(line, AD, 4);
    line += ": ";
    // A dump of a whole file is thousands of lines: the cells are filled in place and
    // appended at once.
    char cells[3 * BYTES_PER_LINE + 1];
    char chars[BYTES_PER_LINE];
    std::size_t shown = 0;
    for (std::int64_t i = K; i < std::int64_t{K} + BYTES_PER_LINE; ++i) {
        if (LN > 0 && (i < 0 || i >= static_cast<std::int64_t>(file.size()))) LN = 0;
        char* cell = cells + 3 * (i - K);
        if (LN > 0) {
            const std::uint8_t b = file[static_cast<std::size_t>(i)];
            cell[0] = hexDigit(b >> 4);
            cell[1] = hexDigit(b);
            cell[2] = ' ';
            chars[shown++] = ZEICHEN(b);
            --LN;
        } else {
            cell[0] = cell[1] = cell[2] = ' ';
        }
    }
    cells[3 * BYTES_PER_LINE] = ' ';
    line.append(cells, sizeof cells);
    line.append(chars, shown);
    return line;
}

std::vector<std::string> HEXDUMP(std::span<const std::uint8_t> file, StartPosition START) {
    std::vector<std::string> lines{std::string(HEX_HEADER)};
    lines.reserve(1 + static_cast<std::size_t>(std::max(START.LN, 0)) / BYTES_PER_LINE + 1);
    while (START.LN > 0) {
        lines.push_back(HEXZEILE(file, START.K, START.AD, START.LN));
        START.K += BYTES_PER_LINE;
        START.AD = static_cast<std::uint16_t>(START.AD + BYTES_PER_LINE);
    }
    return lines;
}

} // namespace plinth
