// The volume table of contents: which DOS wrote the disk, and its map of free sectors.
//
// Sector 360: byte 0 the DOS code, bytes 1-2 the sectors DOS can give to files, bytes 3-4
// the free ones, from byte 10 the map, one bit a sector from sector 0, bit 7 first, a set
// bit for a free sector. The three DOSes tell themselves apart by these bytes:
// - DOS 2.0 (code 2, 707 usable) maps sectors 0..719 in bytes 10..99; it never uses sector
//   720 nor any sector above it, also on a larger disk.
// - DOS 2.5 on an enhanced-density disk (1040 sectors of 128 bytes; code 2, 1010 usable)
//   keeps a second VTOC in sector 1024: bytes 0..83 repeat the map of sectors 48..719,
//   bytes 84..121 map 720..1023, bytes 122-123 count the free sectors above 719 (sector
//   360 counts those below 720). Sector 720 and the sectors above 1024 stay out of use.
// - MyDOS (708 usable on 720 sectors, or code 3 and up) maps the whole disk: the map fills
//   sector 360 from byte 10 and goes on in sectors 359, 358, ... as far as the disk needs.
#pragma once

#include "image/disk_image.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace plinth {

enum class DosVersion { Dos20, Dos25, MyDos };

// What a sector is to the file system.
enum class SectorRole {
    Boot,      // 1..3
    Vtoc,      // 360, and DOS 2.5's 1024 or MyDOS's further map sectors
    Directory, // the root directory, 361..368
    Data,      // free for files
    Reserved,  // kept out of use by the DOS: 720 on DOS 2.0 and 2.5, above the map
};

constexpr std::int32_t VTOC_SECTOR = 360;
constexpr std::int32_t ROOT_DIR_SECTOR = 361;
constexpr std::int32_t ROOT_DIR_SIZE = 8;

struct Vtoc {
    DosVersion dos = DosVersion::Dos20;
    std::int32_t usable = 0;           // bytes 1-2
    std::int32_t countedFree = 0;      // bytes 3-4, on DOS 2.5 with the second VTOC's count
    std::vector<std::int32_t> sectors; // the sectors holding the map, 360 first
    std::int32_t lastMapped = 0;       // the highest sector the map covers
    std::vector<bool> free;            // by sector number, 0..lastMapped

    bool mapped(std::int32_t n) const { return n >= 1 && n <= lastMapped; }
    bool isFree(std::int32_t n) const { return mapped(n) && free[static_cast<std::size_t>(n)]; }
    // Free sectors as the map marks them, sectors 1..lastMapped.
    std::int32_t mapFree() const;
    SectorRole role(std::int32_t n) const;
};

// The VTOC of the disk; nullopt when sector 360 holds nothing that DOS 2 or MyDOS writes
// there (a code below 2, no usable sectors or more than the disk has, a disk too small for
// the root directory, sectors of neither 128 nor 256 bytes). Throws IoError when a map
// sector cannot be read.
std::optional<Vtoc> readVtoc(DiskImage& image);

// "DOS 2.0", "DOS 2.5", "MyDOS".
std::string_view dosName(DosVersion dos);

// The role of sector n by its number alone, where no VTOC tells more.
SectorRole fixedRole(std::int32_t n);

} // namespace plinth
