// A small writer of ATX disk images, for tests, fuzz seeds and the sample disk.
//
// It writes what an imaging program writes: a 48-byte header (magic "AT8X", density at byte
// 18, the first record at 48, the end field), then one track record per track: a 32-byte
// header, a sector-list chunk (8 bytes per entry: number, status, angle, data offset from
// the start of the record), one sector-data chunk with the bytes of every entry that has
// data, a weak-sector chunk per weak entry, and the closing chunk of 8 zero bytes.
#pragma once

#include "diskwriter/diskwriter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace diskwriter {

// Controller status bits of a sector-list entry.
constexpr std::uint8_t atxCrcError = 0x08;
constexpr std::uint8_t atxNoData = 0x10;
constexpr std::uint8_t atxDeleted = 0x20;

// The density byte of the header: its sectors per track and their size.
enum class AtxDensity : std::uint8_t {
    Single = 0,   // 18 x 128
    Enhanced = 1, // 26 x 128
    Double = 2,   // 18 x 256
};

// One sector header the drive found, and the bytes behind it.
struct AtxSector {
    int number = 0;          // the number in the sector's ID
    std::uint8_t status = 0; // the controller's status after reading it
    Bytes data;              // written unless status has atxNoData; padded to the sector size
    std::optional<std::uint16_t> weakFrom; // a weak-sector chunk: the first weak byte
};

struct AtxTrack {
    int number = 0;
    std::vector<AtxSector> sectors; // in the order of the track's sector list
};

// The density of a disk of 720 x 128, 1040 x 128 or 720 x 256 sectors.
AtxDensity atxDensity(const Disk& disk);

// The tracks of the disk as a drive reads them without a fault: each sector once and
// clean, listed odd numbers first, then even ones (as an interleave puts them).
std::vector<AtxTrack> atxTracks(const Disk& disk);

// The ATX file of these tracks, in this order. With hostRecord, a host-data record follows
// the tracks, left out of the header's end field as one imaging program does.
Bytes atxFile(const std::vector<AtxTrack>& tracks, AtxDensity density, bool hostRecord = false);

// atxFile of atxTracks: the disk as a clean ATX.
Bytes atx(const Disk& disk);

// Gives the last track of single-density tracks (sectors 703..720, which the files of a small
// disk never reach) the marks of a copy-protected disk: number 1 three times alike, 2 twice
// with other bytes ($22 first, then $BF), 3 absent, 4 a header without data, 5 a CRC error
// alone, 6 a deleted mark before a clean copy, 7 weak from byte 32; 8..18 clean. Sector n
// holds n x $11 wherever one copy is kept. A reader counts 2 missing, 3 duplicate, 1 CRC
// error, 1 deleted and 1 weak sector.
void protectLastTrack(std::vector<AtxTrack>& tracks);

} // namespace diskwriter
