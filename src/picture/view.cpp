/*
 * Chooses what the picture window draws from session fields. MODE 0 selects a character set, drawn
 * in one or four colours by TYP; any other MODE makes TYP an index into a table of picture
 * decoders. The file also proposes a picture mode from the loaded file, builds the name for
 * saving, and converts modes to and from command-line words through one table indexed by the
 * PictureMode value.
 */
#include "picture/view.h"

#include "core/text.h"
#include "picture/charset.h"
#include "core/loaded_file.h"

#include <array>

namespace plinth {

namespace {

using Decoder = PaintResult (*)(Session&, Bitmap&);

// One row per PictureMode.
constexpr std::array<Decoder, 4> DECODERS{COLOR8BILD, COLOR15BILD, COLOR10BILD, PACKBILD};
// Both conversions use the array index as the PictureMode value, so this order must match the
// enum.
constexpr std::array<std::string_view, 4> MODE_WORDS{"gr8", "gr15", "gtia", "koala"};

constexpr std::int32_t GR15_WITH_COLOURS_I_MAX = 7683;

// The status line is always filled in; a TYP other than 0 or 1 leaves bild untouched.
PaintResult paintCharacterSet(Session& s, Bitmap& bild) {
    PaintResult result{.statusLine = characterSetStatus(s.SPX)};
    if (s.TYP == 0) ZEIGEMONOZS(s, bild);
    if (s.TYP == 1) ZEIGECOLORZS(s, bild);
    return result;
}

} // namespace

Bitmap newViewBitmap(const Session& s) {
    return s.MODE != 0 ? Bitmap(BILD_BREITE, BILD_HOEHE) : Bitmap(ZS_BREITE, ZS_HOEHE);
}

PaintResult paintView(Session& s, Bitmap& bild) {
    // An aborted session returns an empty result before anything is drawn.
    if (s.F_ABBR) return {};
    if (s.MODE == 0) return paintCharacterSet(s, bild);
    // A TYP outside 0..3 returns an empty result instead of indexing past the table.
    if (s.TYP < 0 || s.TYP >= static_cast<std::int32_t>(DECODERS.size())) return {};
    return DECODERS[static_cast<std::size_t>(s.TYP)](s, bild);
}

PictureMode proposedPictureMode(const Session& s) {
    PictureMode mode = PictureMode::Graphics8;
    // The Graphics 15 test compares I_MAX with the constant above rather than the file size.
    if (s.I_MAX == GR15_WITH_COLOURS_I_MAX) mode = PictureMode::Graphics15;
    const auto file = loadedFile(s);
    if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0x80) mode = PictureMode::Koala;
    return mode;
}

std::string pictureSaveName(std::string_view NAME) {
    std::string name = ENTFLEER(NAME);
    // Worked example: "A.B.PIC" is cut after its last dot, giving "A.B.bmp"; "DISK" has no dot,
    // gets one added, and gives "DISK.bmp".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        name += '.';
    else
        name.erase(dot + 1);
    return name + "bmp";
}

std::string_view pictureModeWord(PictureMode mode) {
    return MODE_WORDS[static_cast<std::size_t>(mode)];
}

std::optional<PictureMode> pictureModeFromWord(std::string_view word) {
    for (std::size_t i = 0; i < MODE_WORDS.size(); ++i) {
        // The match is exact and case-sensitive, and it returns the matching index as the mode; an
        // unknown word gives nullopt.
        if (MODE_WORDS[i] == word) return static_cast<PictureMode>(i);
    }
    return std::nullopt;
}

} // namespace plinth
