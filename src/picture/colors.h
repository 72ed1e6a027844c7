// Atari colours on the PC screen: the 16 basic screen colours, the conversion of an Atari
// colour byte into one of them, and the two presets of the picture colour tables.
//
// An Atari colour byte holds the hue in bits 7-4 and the luminance in bits 3-0. The
// conversion is deliberately coarse: each hue family falls into a handful of brightness
// bands, each band one basic colour, and luminance 15 is white whatever the hue.
#pragma once

#include "core/session.h"

#include <array>
#include <cstdint>

namespace plinth {

namespace colour {
inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb GRAY = 0x808080;
inline constexpr Rgb SILVER = 0xC0C0C0;
inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb MAROON = 0x800000;
inline constexpr Rgb RED = 0xFF0000;
inline constexpr Rgb PURPLE = 0x800080;
inline constexpr Rgb FUCHSIA = 0xFF00FF;
inline constexpr Rgb NAVY = 0x000080;
inline constexpr Rgb BLUE = 0x0000FF;
inline constexpr Rgb TEAL = 0x008080;
inline constexpr Rgb AQUA = 0x00FFFF;
inline constexpr Rgb GREEN = 0x008000;
inline constexpr Rgb LIME = 0x00FF00;
inline constexpr Rgb OLIVE = 0x808000;
inline constexpr Rgb YELLOW = 0xFFFF00;
} // namespace colour

// Colour set 1, the start-up values: the four colours of the four-colour modes, then black.
inline constexpr std::array<Rgb, 16> FARBWAHL1_PALETTE{
    colour::BLACK, colour::FUCHSIA, colour::LIME,  colour::BLUE,  colour::BLACK, colour::BLACK,
    colour::BLACK, colour::BLACK,   colour::BLACK, colour::BLACK, colour::BLACK, colour::BLACK,
    colour::BLACK, colour::BLACK,   colour::BLACK, colour::BLACK,
};

// Background and foreground of the one-colour views (Graphics 8, mono character sets).
inline constexpr std::array<Rgb, 2> FARBWAHL1_SW{colour::BLACK, colour::WHITE};

// Colour set 2: the 16 basic colours, family by family, dark before light.
inline constexpr std::array<Rgb, 16> FARBWAHL2_PALETTE{
    colour::BLACK,  colour::GRAY,    colour::SILVER, colour::WHITE,  colour::MAROON, colour::RED,
    colour::PURPLE, colour::FUCHSIA, colour::NAVY,   colour::BLUE,   colour::TEAL,   colour::AQUA,
    colour::GREEN,  colour::LIME,    colour::OLIVE,  colour::YELLOW,
};

// The screen colour of an Atari colour byte.
Rgb ATFARBE(std::uint8_t FARBE);

// Colour set 1 into PALETTE and SW: the state at start-up and the colour dialog's first preset.
void INITPALETTE(Session& s);

// Colour set 2 into PALETTE; SW keeps its colours.
void FARBWAHL2(Session& s);

} // namespace plinth
