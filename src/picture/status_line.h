// The four fields of the picture window's status line, as texts in the session's language.
#pragma once

#include <array>
#include <string>

namespace plinth {

struct StatusLine {
    std::array<std::string, 4> fields;
    bool operator==(const StatusLine&) const = default;
};

// The four picture formats, numbered as the view mode TYP chooses them.
enum class PictureMode : int { Graphics8 = 0, Graphics15 = 1, Gtia = 2, Koala = 3 };

// How a Koala file is packed: byte 7 of its header.
enum class KoalaPacking { None, Vertical, Horizontal };

// "Graphics 15 (4 colors)", "160 columns", "192 lines", "uncompressed" and their kin.
StatusLine pictureStatus(PictureMode mode, KoalaPacking packing, int SPX);

// "character set", then "---" three times.
StatusLine characterSetStatus(int SPX);

// "unknown picture format": the error of a Koala file with a bad packing byte.
std::string unknownPictureFormatText(int SPX);

} // namespace plinth
