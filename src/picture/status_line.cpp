/*
 * Builds the picture window's four status fields from a fixed table indexed by PictureMode. The
 * units, the colour word and the packing word come from the B_STA texts by number in the language
 * SPX. pictureStatus returns the title (with a colour count unless the row's count is 0), the
 * columns, the fixed BILD_HOEHE lines and the packing. The character-set line fills its last three
 * fields with dashes.
 */
#include "picture/status_line.h"

#include "core/strings.h"
#include "picture/bitmap.h"

#include <string_view>

namespace plinth {

namespace {

struct FormatTexts {
    std::string_view title;
    // Graphics 8 has 0 here, so its title gets no "(n colours)" suffix.
    int colours; // 0: a one-colour mode, named as such in its title
    int columns; // Atari pixels per row
};

// One row per PictureMode.
constexpr std::array<FormatTexts, 4> FORMAT_TEXTS{{
    {"Graphics 8 (mono)", 0, 320},
    {"Graphics 15", 4, 160},
    {"GTIA-Mode", 16, 80},
    {"Koala-Illustrator", 4, 160},
}};

// Entry k of the status texts B_STA in the language SPX, copied into an owned string.
std::string text(int k, int SPX) {
    return std::string(TX(B_STA, k, SPX));
}

std::string compression(KoalaPacking packing, int SPX) {
    switch (packing) {
    case KoalaPacking::Vertical:
        return text(6, SPX);
    case KoalaPacking::Horizontal:
        return text(7, SPX);
    case KoalaPacking::None:
        break;
    }
    // KoalaPacking::None ends here and gets text 5, as does any value outside the three names.
    return text(5, SPX);
}

} // namespace

StatusLine pictureStatus(PictureMode mode, KoalaPacking packing, int SPX) {
    // The mode is used directly as the row index, so the enum values 0..3 must stay in the table's
    // row order and mode must be one of them.
    const FormatTexts& row = FORMAT_TEXTS[static_cast<std::size_t>(mode)];
    std::string title(row.title);
    // Example: Graphics 15 gives "Graphics 15 (4 " followed by text 2 and ")".
    if (row.colours > 0) title += " (" + std::to_string(row.colours) + " " + text(2, SPX) + ")";
    return {{title, std::to_string(row.columns) + " " + text(3, SPX),
             std::to_string(BILD_HOEHE) + " " + text(4, SPX), compression(packing, SPX)}};
}

StatusLine characterSetStatus(int SPX) {
    return {{text(8, SPX), "---", "---", "---"}};
}

std::string unknownPictureFormatText(int SPX) {
    return text(1, SPX);
}

} // namespace plinth
