/*
 * Generates the sample screens and the tile font from formulas. Each picture is a lambda that
 * gives a pixel value for (x, y), and screenOf packs those values into 40-byte rows over 192
 * lines, at 1, 2 or 4 bits per pixel. tileCharacterSet packs tileValue's four-colour pixels into 8
 * bytes per character in the same way.
 */
#include "pictures/sample_pictures.h"

#include <cstdlib>

namespace pictures {

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 192;
constexpr int BYTES_PER_ROW = 40;

// Packs one row of Atari pixel values (bitsPerPixel each, leftmost in the high bits).
template <typename ValueAt> Bytes screenOf(int bitsPerPixel, ValueAt valueAt) {
    const int perByte = 8 / bitsPerPixel;
    Bytes screen(BYTES_PER_ROW * HEIGHT, 0);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < BYTES_PER_ROW * perByte; ++x) {
            // Example at 2 bits per pixel: x = 5 goes to byte 1 with shift 8 - 2 * 2 = 4. Values
            // must fit in bitsPerPixel, or they spill into neighbouring pixels.
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            screen[std::size_t(y) * BYTES_PER_ROW + std::size_t(x / perByte)] |=
                static_cast<std::uint8_t>(valueAt(x, y) << shift);
        }
    }
    return screen;
}

int squared(int v) {
    return v * v;
}

} // namespace

Bytes graphics8Rings() {
    return screenOf(1, [](int x, int y) {
        // Bands of r2 that are 600 wide alternate between 0 and 1, starting with 0 at the centre
        // (160, 96). Doubling y packs the rings twice as tightly from top to bottom.
        const int r2 = squared(x - WIDTH / 2) + squared(2 * (y - HEIGHT / 2));
        return (r2 / 600) % 2;
    });
}

Bytes graphics15Sunset() {
    Bytes file = screenOf(2, [](int x, int y) {
        const int horizon = 120;
        if (y < horizon) {
            const bool sun = squared(2 * (x - 80)) + squared(y - 100) < 40 * 40;
            return sun ? 2 : 0;
        }
        const bool glitter = (y - horizon) % 6 < 2 && std::abs(x - 80) < 10 + (y - horizon) / 2;
        return glitter ? 3 : 1;
    });
    file.insert(file.end(), {0x94, 0x86, 0x1A, 0x3A}); // navy sky, blue sea, yellow sun, pink
    return file;
}

Bytes gtiaBands() {
    // There are 80 pixels across at 4 bits each, so x / 5 gives 16 bands per row, and they shift
    // by one every 12 lines. The % 16 keeps each value within 4 bits.
    return screenOf(4, [](int x, int y) { return (x / 5 + y / 12) % 16; });
}

Bytes koalaHillsScreen() {
    return screenOf(2, [](int x, int y) {
        const int near = 150 - std::abs((x % 80) - 40) / 2;
        const int far = 110 + std::abs((x % 64) - 32);
        // The near ridge is tested first, so it covers the far one wherever they overlap.
        if (y > near) return 1;
        if (y > far) return 2;
        const bool cloud = squared(x - 110) + squared(3 * (y - 30)) < 20 * 20;
        return cloud ? 3 : 0;
    });
}

namespace {

// One tile as four-colour pixels: 4 across (each two screen pixels wide), 8 down.
int tileValue(int n, int cx, int row) {
    // c cycles through 1..3 every eight tiles, and c2 is the next value in that cycle. For
    // example, tile 13 is stripes (13 % 8 = 5) in colour 2.
    const int c = 1 + (n / 8) % 3;
    const int c2 = 1 + (n / 8 + 1) % 3;
    const int dx = std::abs(2 * cx - 3); // distance from the middle, in half pixels
    const int dy = std::abs(2 * row - 7);
    switch (n % 8) {
    case 0: // frame
        return (cx == 0 || cx == 3 || row == 0 || row == 7) ? c : 0;
    case 1: // disc
        return dx * dx * 4 + dy * dy < 52 ? c : 0;
    case 2: // diamond
        return dx * 2 + dy <= 7 ? c : 0;
    case 3: // cross
        return (dx == 1 || dy == 1) ? c : 0;
    case 4: // checks
        return (cx + row / 2) % 2 ? c : c2;
    case 5: // stripes
        return row % 2 ? c : 0;
    case 6: // bricks
        return (row % 4 == 3 || cx == (row / 4) * 2) ? c2 : c;
    default: // steps through all four values
        return (row / 2 + n / 8) % 4;
    }
}

} // namespace

Bytes tileCharacterSet() {
    Bytes font(1024, 0);
    for (int n = 0; n < 128; ++n) {
        for (int row = 0; row < 8; ++row) {
            int bits = 0;
            for (int cx = 0; cx < 4; ++cx)
                bits = (bits << 2) | tileValue(n, cx, row);
            font[std::size_t(n) * 8 + std::size_t(row)] = static_cast<std::uint8_t>(bits);
        }
    }
    return font;
}

} // namespace pictures
