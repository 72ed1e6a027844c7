#include "views/text_view.h"

namespace plinth {

namespace {

constexpr std::uint8_t END_OF_LINE = 13;

} // namespace

std::vector<std::string> TEXT(std::span<const std::uint8_t> text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == END_OF_LINE) {
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line += static_cast<char>(text[i]);
        if (line.size() <= TEXT_WIDTH) continue;
        // A line with no blank or hyphen to break at (a packed listing, a long hex string)
        // is broken hard at the window's width, so the rest of the file stays visible.
        const std::size_t found = line.find_last_of(" -", TEXT_WIDTH - 1);
        const std::size_t keep = found == std::string::npos ? TEXT_WIDTH : found + 1;
        // The characters after the break are read again as the start of the next line.
        i -= line.size() - keep;
        line.resize(keep);
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

} // namespace plinth
