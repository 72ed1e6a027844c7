/*
 * Reads an Atari DOS 2 or MyDOS directory level from the work file into the session's ALISTE,
 * sorts it, and reads the free-sector count from the VTOC. openRootDirectory chains rootLevel,
 * ATFREI and ATLISTE to show a freshly loaded image, and selectEntry then points SEK_NR and
 * SEK_ATTR at the chosen entry. ATLISTE keeps only listed entries and numbers them in the order
 * found, so NR is the key that sort 0 restores.
 */
#include "core/directory.h"

#include "core/image.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace plinth {

namespace {

constexpr int entrySize = 16;
// DOS 2 and MyDOS keep 8 entries in every directory sector; on a double-density disk the
// second half of the sector is unused (zero), so it must not be read as an end mark.
constexpr std::size_t entriesArea = 128;

// Only these flags become list entries; ATLISTE skips any other non-zero flag without counting it.
bool isListed(std::uint8_t flag) {
    switch (flag) {
    case 0x03:
    case 0x10:
    case 0x23:
    case 0x42:
    case 0x43:
    case 0x46: // MyDOS file with 16-bit sector links
    case 0x62:
    case 0x66: // the same, locked
        return true;
    default:
        return false;
    }
}

int compareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter sorts first, so "AB" comes before
    // "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view extensionKey(const AFILES& e) {
    // Bytes 9..11 of the 12-character NAME follow the dot at 8. A shorter NAME has an empty
    // extension, which sorts before any non-empty one.
    return e.NAME.size() >= 12 ? std::string_view(e.NAME).substr(9, 3) : std::string_view();
}

bool keyLess(const AFILES& a, const AFILES& b, std::uint8_t SRT) {
    switch (SRT) {
    case 0:
        return a.NR < b.NR;
    case 1:
        return compareBytes(a.NAME, b.NAME) < 0;
    case 2:
        return compareBytes(extensionKey(a), extensionKey(b)) < 0;
    default:
        // An unknown SRT makes every pair equal, so ATSORT swaps each entry with itself and leaves
        // the order unchanged.
        return false;
    }
}

std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The shown name from the 11 raw name bytes: printable, 12 characters in every case.
std::string entryName(const std::uint8_t* raw11, std::uint8_t ATTR) {
    const std::string raw = KONVTEXT(std::string(reinterpret_cast<const char*>(raw11), 11));
    // A name that begins with a blank gets a trailing blank instead of a dot, so it is still 12
    // characters long; a sub-directory gets '>' as its twelfth character.
    if (raw[0] == ' ') return raw + " ";
    if (ATTR == FLAG_SUBDIR) return raw + ">";
    return raw.substr(0, 8) + "." + raw.substr(8, 3);
}

} // namespace

std::int32_t ATLISTE(Session& s) {
    const SUBDIR& level = s.STAPEL[static_cast<std::size_t>(s.STX)];
    WorkFileReader reader(s);
    int count = 0;
    // A SIZE of zero or less still reads one sector.
    const std::int32_t sectors = std::max(level.SIZE, 1);
    for (std::int32_t j = 0; j < sectors; ++j) {
        const auto sector = reader.sector(level.SECT + j);
        for (std::size_t slot = 0; slot + entrySize <= entriesArea; slot += entrySize) {
            const auto entry = sector.subspan(slot, entrySize);
            const std::uint8_t flag = entry[0];
            // count - 1 is the index of the last entry, so an end mark in the very first slot
            // returns -1.
            if (flag == 0) return count - 1;
            if (!isListed(flag)) continue;
            AFILES& e = s.ALISTE[static_cast<std::size_t>(count)];
            e.NR = static_cast<std::uint8_t>(count);
            e.ATTR = flag;
            e.SIZE = word(entry, 1);
            e.SECT = word(entry, 3);
            e.NAME = entryName(&entry[5], flag);
            // The entry that fills ALISTE ends the read, even when more sectors follow.
            if (++count == ALISTE_SIZE) return count - 1;
        }
    }
    return count - 1;
}

void ATSORT(Session& s, std::int32_t MAX) {
    // MAX is clamped to the last ALISTE index; a MAX of -1 or 0 sorts nothing.
    MAX = std::min(MAX, ALISTE_SIZE - 1);
    for (std::int32_t j = 0; j < MAX; ++j) {
        std::int32_t min = j;
        for (std::int32_t f = j + 1; f <= MAX; ++f)
            if (keyLess(s.ALISTE[static_cast<std::size_t>(f)],
                        s.ALISTE[static_cast<std::size_t>(min)], s.SRT))
                min = f;
        std::swap(s.ALISTE[static_cast<std::size_t>(j)], s.ALISTE[static_cast<std::size_t>(min)]);
    }
}

std::int32_t ATFREI(Session& s) {
    WorkFileReader reader(s);
    return word(reader.sector(VTOC_SECTOR), 3);
}

SUBDIR rootLevel() {
    return {"", ROOT_DIR_SIZE, ROOT_DIR_SECTOR, 0, 0};
}

void openRootDirectory(Session& s) {
    s.STX = 0;
    s.STAPEL[0] = rootLevel();
    s.FREI = ATFREI(s);
    s.SRT_MAX = ATLISTE(s);
}

void selectEntry(Session& s, std::int32_t K) {
    const AFILES& entry = s.ALISTE[static_cast<std::size_t>(K)];
    s.I_AKT = K;
    s.SEK_NR = entry.SECT;
    s.SEK_ATTR = entry.ATTR;
}

void APUFFERCLEAR(Session& s) {
    for (AFILES& e : s.ALISTE) {
        e.NR = 0;
        e.NAME.clear();
    }
}

std::string atariListLine(const AFILES& entry) {
    char size[8];
    std::snprintf(size, sizeof size, "%5u", static_cast<unsigned>(entry.SIZE));
    return entry.NAME + size + "  $" + DEZTOHEX(entry.SECT, 4);
}

} // namespace plinth
