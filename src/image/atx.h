// ATX ("VAPI") disk images: a floppy as it passed under the drive head, decoded into the
// plain sectors a DOS reads from it.
//
// The file is a 48-byte header (magic "AT8X", density at byte 18) and a row of records;
// each track record holds chunks: the sector list (one 8-byte entry per sector header the
// drive found, in rotation order: number, controller status, angle, data offset from the
// start of the record), the sector data, and weak-sector or long-sector notes. All numbers
// are little-endian.
//
// A sector is placed by the number in its header, never by its place in the list: number
// n on track t is sector t x per-track + n. A number of 0 or above the track's count and a
// track from 40 on name no sector and are skipped. Of several entries for one sector the
// first clean one wins (status without $04 lost data, $08 CRC error, $10 no data, $20
// deleted mark), else the first that has data at all; without one the sector reads as
// zeros. Weak bytes are taken as stored, one reading of the disk.
#pragma once

#include "image/geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plinth {

// What the drive met on an ATX disk, each a count of logical sectors.
struct AtxCounts {
    std::int32_t missing = 0;   // no entry with data: read as zeros
    std::int32_t duplicate = 0; // more than one entry
    std::int32_t crcError = 0;  // an entry with data and a CRC error
    std::int32_t deleted = 0;   // an entry with data and a deleted-data mark
    std::int32_t weak = 0;      // an entry with a weak-sector chunk

    bool operator==(const AtxCounts&) const = default;
};

// Why an ATX file is refused.
enum class AtxProblem {
    None,
    CutHeader,       // shorter than the 48-byte header
    Density,         // a density byte other than 0, 1, 2
    Start,           // the first record lies outside the file
    CutRecord,       // a record header cut off by the end of the file
    RecordTooSmall,  // a record below the 8 bytes of its own header
    RecordPastEnd,   // a record reaching past the end of the file
    TrackHeader,     // a track record shorter than its 32-byte header
    ChunkSize,       // a chunk shorter than its own 8-byte header
    ChunkPastRecord, // a chunk reaching past its track record
    SectorList,      // a sector list longer than its chunk
    DataPastRecord,  // a sector's data reaching past its track record
    NoTrack,         // no track record at all
};

struct AtxDisk {
    AtxProblem problem = AtxProblem::None;
    std::int64_t problemOffset = 0; // where in the file the problem lies
    Geometry geometry;
    std::vector<std::uint8_t> data; // every sector as laid out by geometry
    AtxCounts counts;
};

// True when the file starts with the magic "AT8X".
bool isAtx(std::span<const std::uint8_t> start);

// The sectors of an ATX file, or the problem that refuses it (data is then empty).
AtxDisk decodeAtx(std::span<const std::uint8_t> file);

// The message for a refused ATX file in the language SPX, with the byte where the fault lies.
std::string atxProblemText(AtxProblem problem, std::int64_t offset, int SPX);

// "ATX: 14 missing, 2 duplicate, 1 CRC error, 0 deleted, 0 weak" in the language SPX.
std::string atxSummary(const AtxCounts& counts, int SPX);

} // namespace plinth
