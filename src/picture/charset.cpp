/*
 * Draws a character set file into the bitmap through drawByte, one file byte per pixel row. Both
 * views share drawCharacters and differ only in bits per pixel and colour table: the two mono
 * colours or the palette. The background is filled first, so cells past a short file stay empty.
 */
#include "picture/charset.h"

#include "core/loaded_file.h"
#include "picture/pixels.h"

#include <algorithm>
#include <array>

namespace plinth {

namespace {

constexpr std::size_t CHARSET_BYTES = 1024;
constexpr int CELL = 8;

void drawCharacters(const Session& s, Bitmap& bild, int bitsPerPixel,
                    std::span<const Rgb> colours) {
    bild.fill(colours[0]);
    const auto file = loadedFile(s);
    const std::size_t shown = std::min(file.size(), CHARSET_BYTES);
    for (std::size_t K = 0; K < shown; ++K) {
        const std::size_t character = K / CELL;
        const int ZS = static_cast<int>(character % (ZS_BREITE / CELL)) * CELL;
        const int ZZ = static_cast<int>(character / (ZS_BREITE / CELL)) * CELL;
        // Example: byte K = 137 is row 1 of character 17, which sits in cell column 1 and cell row
        // 1, so it is drawn at x 8, y 9.
        drawByte(bild, ZS, ZZ + static_cast<int>(K % CELL), file[K], bitsPerPixel, colours);
    }
}

} // namespace

void ZEIGEMONOZS(const Session& s, Bitmap& bild) {
    const std::array<Rgb, 2> colours = monoColours(s);
    drawCharacters(s, bild, 1, colours);
}

void ZEIGECOLORZS(const Session& s, Bitmap& bild) {
    drawCharacters(s, bild, 2, s.PALETTE);
}

bool isStandardCharacterSet(std::int32_t I_MAX) {
    // I_MAX is the last index, so 1023 means a 1024-byte file.
    return I_MAX == 1023 || I_MAX == 1024;
}

} // namespace plinth
