/*
 * Builds ATX disk images from a Disk. atxTracks cuts the disk's sectors into 40 tracks of clean
 * entries, and protectLastTrack can then rewrite the last track's entries. atxFile writes a file
 * header followed by one track record per track, each built by trackRecord. The density sets both
 * the sectors per track and the sector size; atx passes the same density to atxTracks and atxFile.
 */
#include "diskwriter/atx_writer.h"

#include <algorithm>

namespace diskwriter {

namespace {

constexpr std::size_t fileHeaderSize = 48;
constexpr std::size_t trackHeaderSize = 32;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t entrySize = 8;
constexpr int tracksPerDisk = 40;
constexpr int turn = 26042; // one rotation in 8 us steps
constexpr std::uint8_t extendedData = 0x40;
constexpr std::uint8_t sectorListChunk = 0x01;
constexpr std::uint8_t sectorDataChunk = 0x00;
constexpr std::uint8_t weakSectorChunk = 0x10;
constexpr std::uint16_t hostDataRecord = 0x0100;

// Little-endian; bits above the low 16 are dropped.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

int perTrack(AtxDensity density) {
    return density == AtxDensity::Enhanced ? 26 : 18;
}

std::size_t sectorSize(AtxDensity density) {
    return density == AtxDensity::Double ? 256 : 128;
}

// Chunk header: a 32-bit chunk size that includes these eight bytes, then the type, a sector index
// and a 16-bit value. Only weak-sector chunks set the index and value here.
void putChunkHeader(Bytes& b, std::size_t at, std::size_t size, std::uint8_t type,
                    std::size_t index = 0, std::uint32_t value = 0) {
    put32(b, at, static_cast<std::uint32_t>(size));
    b[at + 4] = type;
    b[at + 5] = static_cast<std::uint8_t>(index);
    put16(b, at + 6, value);
}

// Sizes everything first so the record is allocated once; the closing chunk and any short data
// stay zero from that allocation. Example: 18 clean single-density sectors give 32 + (8 + 18×8) +
// (8 + 18×128) + 8 = 2504 bytes.
Bytes trackRecord(const AtxTrack& track, AtxDensity density) {
    const std::vector<AtxSector>& list = track.sectors;
    const std::size_t size = sectorSize(density);
    const auto withData = static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(), [](const AtxSector& s) { return !(s.status & atxNoData); }));
    const auto weak = static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const AtxSector& s) { return s.weakFrom; }));
    const std::size_t listChunk = chunkHeaderSize + entrySize * list.size();
    const std::size_t dataChunk = chunkHeaderSize + size * withData;
    const std::size_t total =
        trackHeaderSize + listChunk + dataChunk + chunkHeaderSize * weak + chunkHeaderSize;
    Bytes r(total, 0);
    put32(r, 0, static_cast<std::uint32_t>(total));
    // Header fields: byte 8 holds the track number, 10 the entry count, 16 the MFM flag, and 20
    // the offset of the first chunk.
    r[8] = static_cast<std::uint8_t>(track.number);
    put16(r, 10, static_cast<std::uint32_t>(list.size()));
    put32(r, 16, density == AtxDensity::Single ? 0 : 0x02); // recorded in MFM
    put32(r, 20, trackHeaderSize);
    putChunkHeader(r, trackHeaderSize, listChunk, sectorListChunk);
    const std::size_t dataStart = trackHeaderSize + listChunk;
    putChunkHeader(r, dataStart, dataChunk, sectorDataChunk);
    std::size_t data = dataStart + chunkHeaderSize;
    std::size_t weakAt = dataStart + dataChunk;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AtxSector& s = list[i];
        const std::size_t entry = trackHeaderSize + chunkHeaderSize + i * entrySize;
        r[entry] = static_cast<std::uint8_t>(s.number);
        // Entries with a weak chunk also carry the extended-data flag in their status.
        r[entry + 1] = static_cast<std::uint8_t>(s.status | (s.weakFrom ? extendedData : 0));
        // Entries are spread evenly over one rotation by their list position, not by sector
        // number. With 18 entries, entry 1 sits at 26042 × 1 / 19 = 1370.
        put16(r, entry + 2, static_cast<std::uint32_t>(turn * i / (list.size() + 1)));
        if (s.weakFrom) {
            // A weak chunk names its entry by list position and holds the first weak byte; these
            // chunks follow the data chunk in list order.
            putChunkHeader(r, weakAt, chunkHeaderSize, weakSectorChunk, i, *s.weakFrom);
            weakAt += chunkHeaderSize;
        }
        // An entry without data keeps data offset 0 and takes no room in the data chunk.
        if (s.status & atxNoData) continue;
        // The offset counts from the start of the record. Data longer than a sector is cut;
        // shorter data stays zero-padded.
        put32(r, entry + 4, static_cast<std::uint32_t>(data));
        std::copy_n(s.data.begin(), std::min(s.data.size(), size), r.begin() + data);
        data += size;
    }
    return r;
}

} // namespace

AtxDensity atxDensity(const Disk& disk) {
    // 256-byte sectors mean Double; otherwise 1040 sectors mean Enhanced, and any other count
    // means Single.
    if (disk.sectorSize() == 256) return AtxDensity::Double;
    return disk.sectorCount() == 1040 ? AtxDensity::Enhanced : AtxDensity::Single;
}

std::vector<AtxTrack> atxTracks(const Disk& disk) {
    const AtxDensity density = atxDensity(disk);
    const int count = perTrack(density);
    const Bytes bytes = disk.data();
    const auto size = static_cast<std::size_t>(disk.sectorSize());
    std::vector<AtxTrack> tracks;
    for (int t = 0; t < tracksPerDisk; ++t) {
        AtxTrack track{t, {}};
        // Odd sector numbers are listed first, then even ones.
        for (int first : {1, 2}) {
            for (int n = first; n <= count; n += 2) {
                // Sector n of track t is disk sector t × count + n, counted from 1. For example,
                // track 1, sector 1 of a single-density disk starts at byte 18 × 128 = 2304.
                const auto at = static_cast<std::size_t>(t * count + n - 1) * size;
                track.sectors.push_back(
                    {n, 0,
                     Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + size)),
                     std::nullopt});
            }
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

Bytes atxFile(const std::vector<AtxTrack>& tracks, AtxDensity density, bool hostRecord) {
    Bytes file(fileHeaderSize, 0);
    const char magic[] = "AT8X";
    std::copy_n(magic, 4, file.begin());
    // Header fields: version and minimum version at 4 and 6, creator at 8, density at 18,
    // first-record offset at 28, end field at 32.
    put16(file, 4, 1);    // version
    put16(file, 6, 1);    // minimum version
    put16(file, 8, 0x03); // creator: converted from an ATR
    file[18] = static_cast<std::uint8_t>(density);
    put32(file, 28, fileHeaderSize);
    for (const AtxTrack& track : tracks) {
        const Bytes record = trackRecord(track, density);
        file.insert(file.end(), record.begin(), record.end());
    }
    // The end field is set after the tracks but before any host record, so a host record lies
    // beyond it.
    put32(file, 32, static_cast<std::uint32_t>(file.size()));
    if (hostRecord) {
        // The host record is 24 bytes: its size, type $0100 and a zero word, then 16 bytes of $A5
        // filler.
        Bytes record(24, 0xA5);
        put32(record, 0, static_cast<std::uint32_t>(record.size()));
        put16(record, 4, hostDataRecord);
        put16(record, 6, 0);
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

Bytes atx(const Disk& disk) {
    return atxFile(atxTracks(disk), atxDensity(disk));
}

void protectLastTrack(std::vector<AtxTrack>& tracks) {
    // Needs at least one track; every entry gets 128 bytes whatever the density.
    const auto filled = [](int value) { return Bytes(128, static_cast<std::uint8_t>(value)); };
    AtxTrack& track = tracks.back();
    track.sectors = {
        {1, 0, filled(0x11), {}},           {1, 0, filled(0x11), {}},
        {2, 0, filled(0x22), {}},           {4, atxNoData, {}, {}},
        {5, atxCrcError, filled(0x55), {}}, {6, atxDeleted, filled(0xDD), {}},
        {6, 0, filled(0x66), {}},           {7, 0, filled(0x77), 32},
        {1, 0, filled(0x11), {}},           {2, 0, filled(0xBF), {}},
    };
    // The clean sectors 8..18 are appended after the marked entries; sector 8, for example, holds
    // $88.
    for (int n = 8; n <= 18; ++n)
        track.sectors.push_back({n, 0, filled(n * 0x11), {}});
}

} // namespace diskwriter
