#include "picture/decoders.h"

#include "picture/colors.h"
#include "core/loaded_file.h"
#include "picture/pixels.h"

#include <array>
#include <cstddef>

namespace plinth {

namespace {

constexpr int BYTES_PER_ROW = BILD_BREITE / 8;
constexpr std::size_t PICTURE_BYTES = std::size_t{BYTES_PER_ROW} * BILD_HOEHE; // 7680

// A Graphics 15 file with colours: the picture, then background and values 1..3.
constexpr std::size_t GR15_WITH_COLOURS = PICTURE_BYTES + 4;

// The Koala header.
constexpr std::size_t KOALA_PACKING = 7;
constexpr std::array<std::size_t, 4> KOALA_COLOURS{17, 13, 14, 15}; // values 0, 1, 2, 3
constexpr std::size_t KOALA_DATA = 27;

// Draws the uncompressed screen memory row by row, 40 bytes to a row, until the file or
// the picture ends.
void drawRows(std::span<const std::uint8_t> file, Bitmap& bild, int bitsPerPixel,
              std::span<const Rgb> colours) {
    std::size_t K = 0;
    for (int ZE = 0; ZE < BILD_HOEHE; ++ZE) {
        for (int SP = 0; SP < BILD_BREITE; SP += 8) {
            if (K >= file.size()) return;
            drawByte(bild, SP, ZE, file[K], bitsPerPixel, colours);
            ++K;
        }
    }
}

PaintResult drawUncompressed(Session& s, Bitmap& bild, PictureMode mode, int bitsPerPixel,
                             std::span<const Rgb> colours) {
    bild.fill(colours[0]);
    drawRows(loadedFile(s), bild, bitsPerPixel, colours);
    return {.statusLine = pictureStatus(mode, KoalaPacking::None, s.SPX)};
}

// Where the next Koala unit goes. Vertically packed files fill a byte column, even rows
// first, then the odd ones; horizontally packed files fill row after row.
class KoalaCursor {
  public:
    explicit KoalaCursor(KoalaPacking packing) : vertical_(packing == KoalaPacking::Vertical) {}

    int SP = 0;
    int ZE = 0;

    void advance() {
        if (vertical_) {
            ZE += 2;
            if (ZE == BILD_HOEHE) ZE = 1;
            if (ZE == BILD_HOEHE + 1) {
                SP += 8;
                ZE = 0;
            }
        } else {
            SP += 8;
            if (SP == BILD_BREITE) {
                ZE += 1;
                SP = 0;
            }
        }
    }

    // No later unit can land inside the picture.
    bool pastPicture() const { return vertical_ ? SP >= BILD_BREITE : ZE >= BILD_HOEHE; }

  private:
    bool vertical_;
};

// Unpacks the runs from offset 27 on. Each run starts with a control byte C:
//   $01-$7F  repeat: the next byte, C times
//   $80-$FF  literal: the next C-128 bytes, once each ($80 skips the byte after it)
//   $00      long: a big-endian count of 13 bits, then the unit; a repeat run, unless it
//            follows a $80, which leaves the literal flag set
// The last byte of the file never starts a run.
void unpackKoala(std::span<const std::uint8_t> file, Bitmap& bild, KoalaPacking packing,
                 std::span<const Rgb> colours) {
    if (file.size() <= KOALA_DATA) return;
    const std::size_t last = file.size() - 1;
    KoalaCursor cursor(packing);
    bool literal = false;
    for (std::size_t K = KOALA_DATA; K < last; ++K) {
        int CNT = 0;
        const std::uint8_t C = file[K];
        if (C > 0) {
            literal = C > 127;
            CNT = C & 0x7F;
            K += 1;
        } else {
            if (K + 3 > last) return;
            CNT = ((file[K + 1] << 8) | file[K + 2]) & 0x1FFF;
            K += 3;
        }
        std::uint8_t A = file[K];
        while (CNT > 0) {
            drawByte(bild, cursor.SP, cursor.ZE, A, 2, colours);
            cursor.advance();
            if (cursor.pastPicture()) return;
            --CNT;
            if (literal && CNT > 0) {
                if (K == last) return;
                A = file[++K];
            } else {
                literal = false;
            }
        }
    }
}

KoalaPacking koalaPacking(std::span<const std::uint8_t> file) {
    if (file.size() <= KOALA_PACKING) return KoalaPacking::None;
    switch (file[KOALA_PACKING]) {
    case 1:
        return KoalaPacking::Vertical;
    case 2:
        return KoalaPacking::Horizontal;
    default:
        return KoalaPacking::None;
    }
}

} // namespace

PaintResult COLOR8BILD(Session& s, Bitmap& bild) {
    const std::array<Rgb, 2> colours = monoColours(s);
    return drawUncompressed(s, bild, PictureMode::Graphics8, 1, colours);
}

PaintResult COLOR15BILD(Session& s, Bitmap& bild) {
    const auto file = loadedFile(s);
    if (s.F_RD && file.size() == GR15_WITH_COLOURS) {
        for (std::size_t v = 0; v < 4; ++v)
            s.PALETTE[v] = ATFARBE(file[PICTURE_BYTES + v]);
    }
    return drawUncompressed(s, bild, PictureMode::Graphics15, 2, s.PALETTE);
}

PaintResult COLOR10BILD(Session& s, Bitmap& bild) {
    return drawUncompressed(s, bild, PictureMode::Gtia, 4, s.PALETTE);
}

PaintResult PACKBILD(Session& s, Bitmap& bild) {
    const auto file = loadedFile(s);
    const KoalaPacking packing = koalaPacking(file);
    if (packing == KoalaPacking::None) return {.unknownFormat = true, .statusLine = std::nullopt};
    if (s.F_RD && file.size() > KOALA_COLOURS[0]) {
        for (std::size_t v = 0; v < 4; ++v)
            s.PALETTE[v] = ATFARBE(file[KOALA_COLOURS[v]]);
    }
    bild.fill(s.PALETTE[0]);
    unpackKoala(file, bild, packing, s.PALETTE);
    return {.statusLine = pictureStatus(PictureMode::Koala, packing, s.SPX)};
}

} // namespace plinth
