// The shape of one disk image: how many sectors, how long each is, and where each lies in
// the image data (the bytes after an ATR header, or the whole XFD file).
//
// Sector n (from 1) is stored at (n - 1) x sectorSize, with one exception: most
// double-density ATR files keep the boot sectors 1..3 with 128 bytes each, because the
// drive reads them in single density; the sectors after them follow at 384 + (n - 4) x 256.
// Such a boot sector is shown as a whole 256-byte sector whose second half is zero, and
// only its first 128 bytes can be saved.
#pragma once

#include <algorithm>
#include <cstdint>

namespace plinth {

struct Geometry {
    static constexpr std::int32_t bootSectors = 3;
    static constexpr std::int32_t bootSectorSize = 128;

    std::int32_t sectors = 0;
    std::int32_t sectorSize = 128; // 128, 256 or 512 (SpartaDOS hard disks)
    bool shortBoot = false;        // sectors 1..3 stored with 128 bytes each

    bool contains(std::int32_t n) const { return n >= 1 && n <= sectors; }

    // Bytes stored for sector n: 128 for a short boot sector, else sectorSize.
    std::int32_t storedSize(std::int32_t n) const {
        return shortBoot && n <= bootSectors ? bootSectorSize : sectorSize;
    }

    // Where sector n starts in the image data.
    std::int64_t offset(std::int32_t n) const {
        const std::int64_t index = n - 1;
        const std::int64_t boot = shortBoot ? std::min<std::int64_t>(index, bootSectors) : 0;
        return boot * bootSectorSize + (index - boot) * sectorSize;
    }

    // The length of the image data: all sectors as stored.
    std::int64_t dataBytes() const { return offset(sectors + 1); }

    // The mask of a sector link's high bits (MSK): disks above 1040 sectors link with the
    // whole byte.
    std::uint8_t linkMask() const { return sectors > 1040 ? 0xFF : 0x03; }

    bool operator==(const Geometry&) const = default;
};

} // namespace plinth
