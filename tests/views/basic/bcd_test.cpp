#include "views/basic/bcd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

using namespace plinth;

namespace {

struct NumberCase {
    std::array<std::uint8_t, 6> bcd;
    const char* text;
};

// The six bytes in hex: "40_12_34_00_00_00".
std::string bcdBytes(const testing::TestParamInfo<NumberCase>& info) {
    std::string name;
    for (std::uint8_t b : info.param.bcd) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", b);
        name += (name.empty() ? "" : "_") + std::string(hex);
    }
    return name;
}

class BcdToString : public testing::TestWithParam<NumberCase> {};

TEST_P(BcdToString, ListsTheNumberAsAtariBasicDoes) {
    EXPECT_EQ(BCDTOSTRING(GetParam().bcd), GetParam().text);
}

// The worked examples of the number format, then the ends of each form.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BcdToString,
    testing::Values(NumberCase{{0x40, 0x01, 0, 0, 0, 0}, "1"},
                    NumberCase{{0x40, 0x12, 0x34, 0, 0, 0}, "12.34"},
                    NumberCase{{0x41, 0x01, 0, 0, 0, 0}, "100"},
                    NumberCase{{0x42, 0x32, 0x76, 0x80, 0, 0}, "327680"},
                    NumberCase{{0x44, 0x12, 0x34, 0x56, 0x78, 0x90}, "1234567890"},
                    NumberCase{{0x45, 0x01, 0, 0, 0, 0}, "1E+10"},
                    NumberCase{{0x45, 0x12, 0x34, 0, 0, 0}, "1.234E+11"},
                    NumberCase{{0x3F, 0x50, 0, 0, 0, 0}, "0.5"},
                    NumberCase{{0x3F, 0x05, 0, 0, 0, 0}, "0.05"},
                    NumberCase{{0x3E, 0x12, 0, 0, 0, 0}, "1.2E-3"},
                    NumberCase{{0x3E, 0x01, 0x50, 0, 0, 0}, "1.5E-4"},
                    NumberCase{{0x40, 0x03, 0x14, 0x15, 0x92, 0x65}, "3.14159265"}),
    bcdBytes);

INSTANTIATE_TEST_SUITE_P(
    Edges, BcdToString,
    testing::Values(
        // Zero, whatever its exponent byte says: the lister turns $00 into $40, but the
        // formatter must not depend on it.
        NumberCase{{0x40, 0, 0, 0, 0, 0}, "0"}, NumberCase{{0x00, 0, 0, 0, 0, 0}, "0"},
        // Trailing zeros left of the point stay.
        NumberCase{{0x44, 0x10, 0, 0, 0, 0}, "1000000000"},
        NumberCase{{0x43, 0x99, 0x99, 0x99, 0x99, 0x99}, "99999999.99"},
        NumberCase{{0x40, 0x10, 0x00, 0x00, 0x00, 0x01}, "10.00000001"},
        NumberCase{{0x3F, 0x00, 0x00, 0x00, 0x00, 0x01}, "0.0000000001"},
        NumberCase{{0x7F, 0x99, 0, 0, 0, 0}, "9.9E+127"},
        NumberCase{{0x01, 0x01, 0, 0, 0, 0}, "1E-126"},
        // A set sign bit is shown as a minus in front of the magnitude.
        NumberCase{{0xC0, 0x01, 0, 0, 0, 0}, "-1"}, NumberCase{{0xBF, 0x25, 0, 0, 0, 0}, "-0.25"},
        NumberCase{{0xC5, 0x12, 0x34, 0, 0, 0}, "-1.234E+11"},
        NumberCase{{0x80, 0, 0, 0, 0, 0}, "0"},
        // Nibbles above 9 are no digits; they show as the characters after "9".
        NumberCase{{0x40, 0x1A, 0, 0, 0, 0}, "1:"}),
    bcdBytes);

TEST(Endekappen, CutsZerosBehindThePointOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.2300", "1.23"}, {"100.000", "100"}, {"100", "100"},     {"0.0", "0"},
        {"1.", "1."},       {"", ""},           {"10.01", "10.01"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        ENDEKAPPEN(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

} // namespace
