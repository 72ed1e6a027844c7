/*
 * Reads the VTOC in sector 360 and its map of free sectors into a Vtoc. readVtoc checks the
 * geometry and the header, then picks the version from the code, the usable count and the
 * geometry. It fills the map with readDos2Map, which uses sector 360 and for DOS 2.5 also sector
 * 1024, or with readMyDosMap, which uses 360 and the sectors below it. role and fixedRole classify
 * sectors from the result, and mapFree counts the free bits.
 */
#include "dos/vtoc.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr std::size_t mapStart = 10;
constexpr std::int32_t dos20Limit = 720; // DOS 2.0 maps 0..719
constexpr std::int32_t dos20Usable = 707;
constexpr std::int32_t dos25Usable = 1010;
constexpr std::int32_t secondVtoc = 1024;
constexpr std::size_t secondVtocFree = 122;
constexpr std::int32_t bootSectors = 3;

std::int32_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    // A little-endian 16-bit word.
    return bytes[at] | (bytes[at + 1] << 8);
}

bool bit(std::span<const std::uint8_t> map, std::size_t byte, std::int32_t n) {
    // Sector n is bit 7 - n % 8 of its byte. For example, n = 10 lies in byte mapStart + 1 under
    // mask 0x20.
    return (map[byte] & (0x80 >> (n % 8))) != 0;
}

DosVersion versionOf(std::uint8_t code, std::int32_t usable, const Geometry& g) {
    // Code 2 with at most 707 usable sectors is DOS 2.0. DOS 2.5 needs exactly 1010 usable sectors
    // on a disk of 1040 sectors of 128 bytes. Every other combination, including higher codes, is
    // read as MyDOS.
    if (code == 2 && usable <= dos20Usable) return DosVersion::Dos20;
    if (code == 2 && usable == dos25Usable && g.sectors == 1040 && g.sectorSize == 128)
        return DosVersion::Dos25;
    return DosVersion::MyDos;
}

void readDos2Map(DiskImage& image, Vtoc& v) {
    const Geometry& g = image.geometry();
    // Sectors 0..719 at most, cut short on a smaller disk.
    v.lastMapped = std::min(g.sectors, dos20Limit - 1);
    v.free.assign(static_cast<std::size_t>(v.lastMapped) + 1, false);
    const auto first = image.read(VTOC_SECTOR);
    for (std::int32_t n = 0; n <= v.lastMapped; ++n)
        v.free[static_cast<std::size_t>(n)] = bit(first, mapStart + n / 8, n);
    v.sectors = {VTOC_SECTOR};
    if (v.dos != DosVersion::Dos25) return;
    v.sectors.push_back(secondVtoc);
    v.lastMapped = secondVtoc - 1;
    // resize keeps the first 720 entries already read.
    v.free.resize(secondVtoc, false);
    const auto second = image.read(secondVtoc);
    for (std::int32_t n = dos20Limit; n < secondVtoc; ++n)
        v.free[static_cast<std::size_t>(n)] = bit(second, static_cast<std::size_t>(n / 8 - 6), n);
    // The free count of the second sector is added to the count already taken from sector 360.
    v.countedFree += word(second, secondVtocFree);
}

// MyDOS: as many map sectors below 360 as the disk's sectors need.
bool readMyDosMap(DiskImage& image, Vtoc& v) {
    const Geometry& g = image.geometry();
    const std::int32_t inVtoc = (g.sectorSize - static_cast<std::int32_t>(mapStart)) * 8;
    const std::int32_t perSector = g.sectorSize * 8;
    const std::int32_t bits = g.sectors + 1;
    // For example, on 1040 sectors of 128 bytes: inVtoc = 944 and bits = 1041, so extra = 1, and
    // the map lies in sectors 360 and 359.
    const std::int32_t extra = bits <= inVtoc ? 0 : (bits - inVtoc + perSector - 1) / perSector;
    // Map sectors that would reach down into the boot sectors mean there is no MyDOS map.
    if (VTOC_SECTOR - extra <= bootSectors) return false;
    v.lastMapped = g.sectors;
    v.free.assign(static_cast<std::size_t>(bits), false);
    for (std::int32_t k = 0; k <= extra; ++k)
        v.sectors.push_back(VTOC_SECTOR - k);
    const auto first = image.read(VTOC_SECTOR);
    for (std::int32_t n = 0; n < std::min(bits, inVtoc); ++n)
        v.free[static_cast<std::size_t>(n)] = bit(first, mapStart + n / 8, n);
    for (std::int32_t n = inVtoc; n < bits;) {
        const std::int32_t rest = n - inVtoc;
        // Bits past the VTOC's own share go on at bit 0 of sector 359, then of sector 358, and so
        // on. rest % perSector is 0 at each outer pass.
        const auto map = image.read(VTOC_SECTOR - 1 - rest / perSector);
        for (std::int32_t i = rest % perSector; i < perSector && n < bits; ++i, ++n)
            v.free[static_cast<std::size_t>(n)] = bit(map, static_cast<std::size_t>(i / 8), n);
    }
    return true;
}

} // namespace

std::int32_t Vtoc::mapFree() const {
    // Starts at index 1, so the bit for sector 0 is never counted.
    return static_cast<std::int32_t>(std::count(free.begin() + 1, free.end(), true));
}

SectorRole Vtoc::role(std::int32_t n) const {
    if (std::find(sectors.begin(), sectors.end(), n) != sectors.end()) return SectorRole::Vtoc;
    const SectorRole fixed = fixedRole(n);
    if (fixed != SectorRole::Data) return fixed;
    // Outside MyDOS, sector 720 is kept out of use, and so is every sector past the map.
    const bool keptOut = dos != DosVersion::MyDos && n == dos20Limit;
    return keptOut || n > lastMapped ? SectorRole::Reserved : SectorRole::Data;
}

std::optional<Vtoc> readVtoc(DiskImage& image) {
    const Geometry& g = image.geometry();
    // The disk must reach the end of the root directory.
    if (g.sectors < ROOT_DIR_SECTOR + ROOT_DIR_SIZE - 1) return std::nullopt;
    if (g.sectorSize != 128 && g.sectorSize != 256) return std::nullopt;
    const auto sector = image.read(VTOC_SECTOR);
    Vtoc v;
    const std::uint8_t code = sector[0];
    v.usable = word(sector, 1);
    v.countedFree = word(sector, 3);
    // A code below 2, no usable sectors, or more usable sectors than the disk has: no VTOC.
    if (code < 2 || v.usable == 0 || v.usable > g.sectors) return std::nullopt;
    v.dos = versionOf(code, v.usable, g);
    if (v.dos != DosVersion::MyDos) {
        readDos2Map(image, v);
        return v;
    }
    if (!readMyDosMap(image, v)) return std::nullopt;
    return v;
}

std::string_view dosName(DosVersion dos) {
    switch (dos) {
    case DosVersion::Dos20:
        return "DOS 2.0";
    case DosVersion::Dos25:
        return "DOS 2.5";
    case DosVersion::MyDos:
        return "MyDOS";
    }
    return "";
}

SectorRole fixedRole(std::int32_t n) {
    if (n >= 1 && n <= bootSectors) return SectorRole::Boot;
    if (n == VTOC_SECTOR) return SectorRole::Vtoc;
    if (n >= ROOT_DIR_SECTOR && n < ROOT_DIR_SECTOR + ROOT_DIR_SIZE) return SectorRole::Directory;
    return SectorRole::Data;
}

} // namespace plinth
