#include "picture/colors.h"

#include <cstddef>

namespace plinth {

namespace {

using namespace colour;

// The luminance bands: L 0-1, 2-5, 6-7, 8-9, 10-14 and 15.
constexpr std::size_t BAND_COUNT = 6;

constexpr std::array<std::uint8_t, 16> LUMA_BAND{
    0, 0,          // $x0-$x1
    1, 1, 1, 1,    // $x2-$x5
    2, 2,          // $x6-$x7
    3, 3,          // $x8-$x9
    4, 4, 4, 4, 4, // $xA-$xE
    5,             // $xF
};

using BandRow = std::array<Rgb, BAND_COUNT>;

// One row per hue, one column per luminance band. Hues that share a family share a row.
constexpr std::array<BandRow, 16> HUE_BANDS{{
    {BLACK, GRAY, GRAY, SILVER, SILVER, WHITE},        // $0x
    {MAROON, MAROON, OLIVE, OLIVE, YELLOW, WHITE},     // $1x
    {MAROON, MAROON, OLIVE, OLIVE, YELLOW, WHITE},     // $2x
    {MAROON, MAROON, RED, RED, FUCHSIA, WHITE},        // $3x
    {MAROON, MAROON, PURPLE, PURPLE, FUCHSIA, WHITE},  // $4x
    {PURPLE, PURPLE, PURPLE, FUCHSIA, FUCHSIA, WHITE}, // $5x
    {NAVY, NAVY, BLUE, BLUE, TEAL, WHITE},             // $6x
    {NAVY, NAVY, BLUE, BLUE, TEAL, WHITE},             // $7x
    {NAVY, NAVY, BLUE, BLUE, AQUA, WHITE},             // $8x
    {NAVY, NAVY, BLUE, BLUE, AQUA, WHITE},             // $9x
    {GREEN, GREEN, GREEN, LIME, LIME, WHITE},          // $Ax
    {GREEN, GREEN, GREEN, LIME, LIME, WHITE},          // $Bx
    {GREEN, GREEN, GREEN, LIME, LIME, WHITE},          // $Cx
    {GREEN, GREEN, GREEN, LIME, LIME, WHITE},          // $Dx
    {OLIVE, OLIVE, OLIVE, YELLOW, YELLOW, WHITE},      // $Ex
    {OLIVE, OLIVE, OLIVE, YELLOW, YELLOW, WHITE},      // $Fx
}};

} // namespace

Rgb ATFARBE(std::uint8_t FARBE) {
    const std::size_t hue = FARBE >> 4;
    const std::size_t luma = FARBE & 0x0F;
    return HUE_BANDS[hue][LUMA_BAND[luma]];
}

void INITPALETTE(Session& s) {
    s.PALETTE = FARBWAHL1_PALETTE;
    s.SW = FARBWAHL1_SW;
}

void FARBWAHL2(Session& s) {
    s.PALETTE = FARBWAHL2_PALETTE;
}

} // namespace plinth
