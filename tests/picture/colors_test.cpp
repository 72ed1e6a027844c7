/*
 * Tests that ATFARBE reduces any Atari colour byte to one of the sixteen RGB colours of
 * FARBWAHL2_PALETTE. It also tests that INITPALETTE and FARBWAHL2 fill the session's PALETTE and
 * its two-entry SW. The parameterised cases pin single bytes to colours; one test sweeps all 256
 * bytes, and the others check the entries each palette function writes.
 */
#include "picture/colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace plinth {
namespace {

struct AtariColourCase {
    std::uint8_t farbe;
    Rgb expected; // written out as RGB bytes so that a wrong named constant shows too
};

class AtFarbe : public ::testing::TestWithParam<AtariColourCase> {};

TEST_P(AtFarbe, MapsTheColourByteToItsBasicColour) {
    const AtariColourCase& c = GetParam();
    // On failure the byte is printed in hex after a dollar sign.
    EXPECT_EQ(ATFARBE(c.farbe), c.expected) << std::hex << "$" << int{c.farbe};
}

// Neighbouring bytes sit on both sides of a band edge, such as 0x15/0x16, 0x57/0x58 and 0xA7/0xA8,
// so a threshold shifted by one fails a case.
INSTANTIATE_TEST_SUITE_P(Bands, AtFarbe,
                         ::testing::Values(
                             // luminance 15 is white whatever the hue, 14 is not
                             AtariColourCase{0x0F, 0xFFFFFF}, AtariColourCase{0x1F, 0xFFFFFF},
                             AtariColourCase{0x5F, 0xFFFFFF}, AtariColourCase{0xFF, 0xFFFFFF},
                             AtariColourCase{0x0E, 0xC0C0C0}, AtariColourCase{0xFE, 0xFFFF00},
                             // grey scale
                             AtariColourCase{0x00, 0x000000}, AtariColourCase{0x01, 0x000000},
                             AtariColourCase{0x02, 0x808080}, AtariColourCase{0x07, 0x808080},
                             AtariColourCase{0x08, 0xC0C0C0},
                             // reds, oranges and purples
                             AtariColourCase{0x10, 0x800000}, AtariColourCase{0x15, 0x800000},
                             AtariColourCase{0x16, 0x808000}, AtariColourCase{0x1A, 0xFFFF00},
                             AtariColourCase{0x2A, 0xFFFF00}, AtariColourCase{0x36, 0xFF0000},
                             AtariColourCase{0x3A, 0xFF00FF}, AtariColourCase{0x46, 0x800080},
                             AtariColourCase{0x57, 0x800080}, AtariColourCase{0x58, 0xFF00FF},
                             // blues
                             AtariColourCase{0x94, 0x000080}, AtariColourCase{0x96, 0x0000FF},
                             AtariColourCase{0x9A, 0x00FFFF}, AtariColourCase{0x7A, 0x008080},
                             AtariColourCase{0x6E, 0x008080}, AtariColourCase{0x8E, 0x00FFFF},
                             // greens and yellows
                             AtariColourCase{0xA7, 0x008000}, AtariColourCase{0xA8, 0x00FF00},
                             AtariColourCase{0xD9, 0x00FF00}, AtariColourCase{0xE7, 0x808000},
                             AtariColourCase{0xE8, 0xFFFF00}, AtariColourCase{0xF0, 0x808000}),
                         [](const ::testing::TestParamInfo<AtariColourCase>& info) {
                             char name[16];
                             // Names each case Byte plus two upper-case hex digits, e.g. 0x1F
                             // gives Byte1F.
                             std::snprintf(name, sizeof name, "Byte%02X", info.param.farbe);
                             return std::string(name);
                         });

TEST(AtFarbe, EveryByteGivesOneOfTheSixteenBasicColours) {
    for (int farbe = 0; farbe < 256; ++farbe) {
        const Rgb rgb = ATFARBE(static_cast<std::uint8_t>(farbe));
        // The find over the palette must hit, so no byte may map to a colour outside the sixteen.
        EXPECT_NE(std::find(FARBWAHL2_PALETTE.begin(), FARBWAHL2_PALETTE.end(), rgb),
                  FARBWAHL2_PALETTE.end())
            << farbe;
    }
}

TEST(ColourSets, StartValuesAreTheFourColoursOfTheFourColourModesOnBlack) {
    Session s;
    // PALETTE and SW are first filled with 0x123456, so each expected value shows that INITPALETTE
    // wrote it rather than a default.
    s.PALETTE.fill(0x123456);
    s.SW = {0x123456, 0x123456};
    INITPALETTE(s);
    EXPECT_EQ(s.PALETTE[0], 0x000000u);
    EXPECT_EQ(s.PALETTE[1], 0xFF00FFu);
    EXPECT_EQ(s.PALETTE[2], 0x00FF00u);
    EXPECT_EQ(s.PALETTE[3], 0x0000FFu);
    for (std::size_t i = 4; i < s.PALETTE.size(); ++i) {
        EXPECT_EQ(s.PALETTE[i], 0x000000u) << i;
    }
    EXPECT_EQ(s.SW[0], 0x000000u);
    EXPECT_EQ(s.SW[1], 0xFFFFFFu);
}

TEST(ColourSets, SecondSetIsTheBasicColoursDarkBeforeLightAndKeepsTheMonoColours) {
    Session s;
    INITPALETTE(s);
    // SW gets unusual values after INITPALETTE, so the checks below show that FARBWAHL2 leaves
    // them untouched.
    s.SW = {0x102030, 0x405060};
    FARBWAHL2(s);
    // Black, grey, light grey and white come first, then each hue's dark value before its light
    // one.
    const std::array<Rgb, 16> expected{
        0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
        0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x008000, 0x00FF00, 0x808000, 0xFFFF00,
    };
    EXPECT_EQ(s.PALETTE, expected);
    EXPECT_EQ(s.SW[0], 0x102030u);
    EXPECT_EQ(s.SW[1], 0x405060u);
}

} // namespace
} // namespace plinth
