/*
 * Packs a 7680-byte four-colour screen into a Koala file. unitsInOrder lays the bytes out in file
 * order. packKoala then writes the 27-byte header and scans the units, turning runs of three or
 * more equal bytes into repeat runs and collecting everything else into literal runs of at most
 * 127 bytes.
 */
#include "pictures/koala_packer.h"

#include <algorithm>
#include <stdexcept>

namespace pictures {

namespace {

constexpr int BYTES_PER_ROW = 40;
constexpr int ROWS = 192;
constexpr std::size_t SCREEN_BYTES = BYTES_PER_ROW * ROWS;
constexpr std::size_t MAX_SHORT_RUN = 127;
constexpr std::size_t MAX_LONG_RUN = 0x1FFF;
constexpr std::size_t MIN_REPEAT = 3;

// The screen bytes in the order in which the file holds them.
Bytes unitsInOrder(std::span<const std::uint8_t> screen, Packing packing) {
    Bytes units;
    units.reserve(SCREEN_BYTES);
    if (packing == Packing::Horizontal) {
        units.assign(screen.begin(), screen.end());
        return units;
    }
    for (int column = 0; column < BYTES_PER_ROW; ++column) {
        // Vertical order takes each column's even rows and then its odd rows, so units[96] is
        // column 0, row 1, and units[192] is column 1, row 0.
        for (int first : {0, 1}) {
            for (int row = first; row < ROWS; row += 2)
                units.push_back(screen[std::size_t(row) * BYTES_PER_ROW + column]);
        }
    }
    return units;
}

std::size_t repeatLength(const Bytes& units, std::size_t at) {
    std::size_t n = 1;
    while (at + n < units.size() && units[at + n] == units[at] && n < MAX_LONG_RUN)
        ++n;
    return n;
}

void putRepeat(Bytes& out, std::size_t count, std::uint8_t unit) {
    // Counts up to 127 fit in one byte. Larger ones are written as 0x00, then the high byte, then
    // the low byte, so 300 becomes 00 01 2C.
    if (count <= MAX_SHORT_RUN) {
        out.push_back(static_cast<std::uint8_t>(count));
    } else {
        out.push_back(0x00);
        out.push_back(static_cast<std::uint8_t>(count >> 8));
        out.push_back(static_cast<std::uint8_t>(count & 0xFF));
    }
    out.push_back(unit);
}

void putLiteral(Bytes& out, const Bytes& units, std::size_t from, std::size_t to) {
    // Callers keep each literal between 1 and 127 bytes, so the lead byte stays within 0x81..0xFF.
    out.push_back(static_cast<std::uint8_t>(0x80 + (to - from)));
    out.insert(out.end(), units.begin() + long(from), units.begin() + long(to));
}

Bytes header(Packing packing, std::array<std::uint8_t, 4> colours) {
    Bytes file(27, 0);
    file[0] = 0xFF;
    file[1] = 0x80;
    file[7] = static_cast<std::uint8_t>(packing);
    file[17] = colours[0];
    file[13] = colours[1];
    file[14] = colours[2];
    file[15] = colours[3];
    return file;
}

} // namespace

Bytes packKoala(std::span<const std::uint8_t> screen, Packing packing,
                std::array<std::uint8_t, 4> colours) {
    if (screen.size() != SCREEN_BYTES) throw std::invalid_argument("screen is not 7680 bytes");
    const Bytes units = unitsInOrder(screen, packing);
    Bytes file = header(packing, colours);
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < units.size()) {
        const std::size_t repeat = repeatLength(units, i);
        // A literal grows one byte at a time until a repeat of three or more starts or it reaches
        // 127 bytes, and it is flushed before anything else. Example: A B C D D D D gives the
        // literal 83 A B C and then the repeat 04 D.
        if (repeat < MIN_REPEAT && i - literalStart < MAX_SHORT_RUN) {
            ++i;
            continue;
        }
        if (i > literalStart) putLiteral(file, units, literalStart, i);
        if (repeat >= MIN_REPEAT) {
            putRepeat(file, repeat, units[i]);
            i += repeat;
        }
        literalStart = i;
    }
    if (i > literalStart) putLiteral(file, units, literalStart, i);
    return file;
}

} // namespace pictures
