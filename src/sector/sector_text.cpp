/*
 * Formats sector bytes and editor status values as plain text lines. It reuses the grid's hex cell
 * text and glyph conversion, and leaves out status values that read "---".
 */
#include "sector/sector_text.h"

#include "core/encoding.h"
#include "core/text.h"
#include "sector/cells.h"

#include <string_view>

namespace plinth {

namespace {

constexpr std::size_t bytesPerLine = 16;
constexpr std::string_view notShown = "---";

} // namespace

std::vector<std::string> sectorLines(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size(); at += bytesPerLine) {
        // The last line may be short: 100 bytes give lines at offsets 0 through 96, and the last
        // one holds 4 bytes.
        const auto row = bytes.subspan(at, std::min(bytesPerLine, bytes.size() - at));
        // The offset is written as two hex digits, so a 256-byte sector's last line starts "F0".
        std::string line = DEZTOHEX(static_cast<std::uint16_t>(at), 2) + " ";
        std::string chars;
        for (std::uint8_t b : row) {
            line += " " + hexCellText(b);
            chars += static_cast<char>(b);
        }
        // The raw bytes of the row are collected first so that glyphsToUtf8 converts them
        // together.
        lines.push_back(line + "  " + glyphsToUtf8(chars));
    }
    return lines;
}

std::vector<std::string> sectorStatusLines(const EditorStatus& status) {
    std::vector<std::string> lines = {"disk sector: " + status.D_Sek};
    // This relies on the editor marking values it does not show with the same "---" text.
    if (status.N_Sek != notShown) lines.push_back("next sector: " + status.N_Sek);
    if (status.Dir_Nr != notShown) lines.push_back("file number: " + status.Dir_Nr);
    return lines;
}

std::string chainLine(const EditorStatus& status) {
    // Unlike the status lines, this keeps "---" values as they are.
    return status.F_Sek + "  sector " + status.D_Sek + "  next " + status.N_Sek;
}

} // namespace plinth
