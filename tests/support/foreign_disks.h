// Disks that hold no DOS 2 file system, as collections have them: a boot disk whose game
// code runs through the sectors a DOS 2 disk keeps its directory in, and an Atari DOS 3 disk
// whose text files lie where DOS 2 expects the VTOC and the directory.
#pragma once

#include "diskwriter/diskwriter.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace testsupport {

// A boot-only game: 6502 code from sector 1 to the end, whose bytes $42 and $62 read as file
// flags in sectors 361..368; sector 360 happens to be zero.
inline diskwriter::Disk bootDisk() {
    static constexpr std::array<std::uint8_t, 27> code = {
        0xA9, 0x42, 0x8D, 0x2F, 0x02, 0xA9, 0x3C, 0x8D, 0x02, 0xD3, 0xA2, 0xFF, 0xBD, 0x80,
        0x06, 0x9D, 0x40, 0x40, 0xE8, 0xD0, 0xF7, 0x20, 0x5C, 0xE4, 0x4C, 0x62, 0x20};
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    std::size_t at = 0;
    for (int n = 1; n <= disk.sectorCount(); ++n)
        for (std::uint8_t& byte : disk.sector(n))
            byte = code[at++ % code.size()];
    for (std::uint8_t& byte : disk.sector(360))
        byte = 0;
    return disk;
}

// Atari DOS 3: text from sector 25 on, in its own layout; 360..368 are the middle of a file.
inline diskwriter::Disk dos3Disk() {
    constexpr std::string_view text = "Dear reader, here are the results of our club meeting. "
                                      "Bring your disks and a cassette recorder next time!\x9B";
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    std::size_t at = 0;
    for (int n = 25; n <= disk.sectorCount(); ++n)
        for (std::uint8_t& byte : disk.sector(n))
            byte = static_cast<std::uint8_t>(text[at++ % text.size()]);
    return disk;
}

} // namespace testsupport
