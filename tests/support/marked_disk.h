// A disk whose every sector starts with its number and ends with its high byte, so that a
// sector read, written or patched in the wrong place shows.
#pragma once

#include "diskwriter/diskwriter.h"

#include <cstdint>

namespace testsupport {

inline diskwriter::Disk markedDisk(int sectors, int size) {
    diskwriter::Disk disk(sectors, size);
    for (int n = 1; n <= sectors; ++n) {
        disk.sector(n)[0] = static_cast<std::uint8_t>(n);
        disk.sector(n)[static_cast<std::size_t>(size - 1)] = static_cast<std::uint8_t>(n >> 8);
    }
    return disk;
}

} // namespace testsupport
