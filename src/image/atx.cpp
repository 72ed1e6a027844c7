/*
 * Decodes an ATX file into the flat sector data of a 40-track disk. decodeAtx checks the 48-byte
 * header and takes the density. readRecords then walks the records from the start offset and hands
 * each track record to TrackReader, which checks its chunks and sector list and files every
 * sector-list entry under its logical sector number. placeSectors picks one copy per sector with
 * chosenCopy, copies its bytes into the geometry's layout and tallies the odd cases with count.
 * The first structural fault stops decoding and comes back as an AtxProblem with the file offset
 * where it lies.
 */
#include "image/atx.h"

#include "core/strings.h"

#include <algorithm>
#include <array>

namespace plinth {

namespace {

constexpr std::size_t fileHeaderSize = 48;
constexpr std::size_t recordHeaderSize = 8;
constexpr std::size_t trackHeaderSize = 32;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t entrySize = 8;
constexpr std::int32_t diskTracks = 40;

constexpr std::uint16_t trackRecord = 0x0000;
constexpr std::uint8_t sectorListChunk = 0x01;
constexpr std::uint8_t weakSectorChunk = 0x10;

// Controller status bits of a sector list entry.
constexpr std::uint8_t lostData = 0x04;    // longer than the drive reads: data is its start
constexpr std::uint8_t crcError = 0x08;    // data there, but flawed
constexpr std::uint8_t dataMissing = 0x10; // a header without data behind it
constexpr std::uint8_t deletedMark = 0x20;
// A copy is clean only when none of these four bits is set. A copy with any of them set is passed
// over as long as a clean copy of the same sector exists.
constexpr std::uint8_t notClean = lostData | crcError | dataMissing | deletedMark;

struct Density {
    std::int32_t perTrack;
    std::int32_t sectorSize;
};

// Indexed by the header's density byte, so the order matters; decodeAtx refuses a byte of 3 or
// more before indexing.
constexpr std::array<Density, 3> densities = {{
    {18, 128}, // $00 single
    {26, 128}, // $01 enhanced ("medium")
    {18, 256}, // $02 double
}};

// Both readers index the span directly, so every caller first checks that the bytes lie inside it.
std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// One sector header the drive found for a logical sector.
struct Copy {
    std::uint8_t status;
    // The list stores the offset from the record's start; readList adds the record's base to make
    // it a file offset.
    std::size_t data; // where its bytes start in the file
    bool weak;
};

struct Fault {
    AtxProblem problem = AtxProblem::None;
    std::int64_t offset = 0;
};

// The entries of a track's sector list that a weak-sector chunk names, by list position
// (a chunk's sector index is one byte).
using WeakMarks = std::array<bool, 256>;

// Gathers the copies of every logical sector, in file order, while checking the file.
class TrackReader {
  public:
    // There is one slot per logical sector plus slot 0, which no entry can reach because sector
    // numbers start at 1. On single density that is 40 x 18 + 1 = 721 slots.
    TrackReader(std::span<const std::uint8_t> file, const Density& density)
        : file_(file), density_(density),
          copies_(static_cast<std::size_t>(diskTracks * density.perTrack) + 1) {}

    const std::vector<std::vector<Copy>>& copies() const { return copies_; }

    // The track record of size bytes at base (within the file).
    Fault read(std::size_t base, std::size_t size) {
        if (size < trackHeaderSize) return {AtxProblem::TrackHeader, toOffset(base)};
        const std::span<const std::uint8_t> record = file_.subspan(base, size);
        // Bytes 20..23 give the first chunk's offset within the record. An offset equal to size
        // means there are no chunks, and the track then adds no sectors.
        const std::size_t first = le32(record, 20);
        if (first > size) return {AtxProblem::ChunkPastRecord, toOffset(base + 20)};
        std::size_t list = 0;
        bool listFound = false;
        WeakMarks weak{};
        // Chunks run back to back, each starting with its 4-byte size. The size checks come before
        // any other byte of the chunk is read, so nothing is read past the record.
        for (std::size_t at = first; at < size;) {
            if (size - at < chunkHeaderSize)
                return {AtxProblem::ChunkPastRecord, toOffset(base + at)};
            const std::size_t chunk = le32(record, at);
            // A chunk size of zero ends the chunk list.
            if (chunk == 0) break;
            if (chunk < chunkHeaderSize) return {AtxProblem::ChunkSize, toOffset(base + at)};
            if (chunk > size - at) return {AtxProblem::ChunkPastRecord, toOffset(base + at)};
            const std::uint8_t type = record[at + 4];
            // Only the first sector-list chunk counts, and later ones are stepped over. Its entry
            // count comes from bytes 10-11 of the track header, and all entries must fit in the
            // chunk: 18 entries need 8 + 18 x 8 = 152 bytes.
            if (type == sectorListChunk && !listFound) {
                if (chunkHeaderSize + entrySize * le16(record, 10) > chunk)
                    return {AtxProblem::SectorList, toOffset(base + at)};
                list = at + chunkHeaderSize;
                listFound = true;
            } else if (type == weakSectorChunk) {
                // Byte 5 of a weak-sector chunk is the list position it marks. As one byte it
                // always falls within the 256 marks.
                weak[record[at + 5]] = true;
            }
            at += chunk;
        }
        // A track record without a sector list adds no sectors and is not a fault.
        if (!listFound) return {};
        return readList(base, record, list, weak);
    }

  private:
    Fault readList(std::size_t base, std::span<const std::uint8_t> record, std::size_t list,
                   const WeakMarks& weak) {
        // Byte 8 of the track header is the track number.
        const std::int32_t track = record[8];
        const std::size_t count = le16(record, 10);
        const auto sectorSize = static_cast<std::size_t>(density_.sectorSize);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = list + i * entrySize;
            const std::int32_t number = record[entry];
            const std::uint8_t status = record[entry + 1];
            const std::size_t data = le32(record, entry + 4);
            const bool hasData = (status & dataMissing) == 0;
            // Every entry that has data must hold a whole sector's bytes inside the record. This
            // is checked before the track and number are tested, so a bad offset refuses the file
            // even for an entry that would be skipped.
            if (hasData && (data > record.size() || record.size() - data < sectorSize))
                return {AtxProblem::DataPastRecord, toOffset(base + entry + 4)};
            // For example, sector 5 on single-density track 2 goes to slot 2 x 18 + 5 = 41. Track
            // 40, or a number of 0 or 19, lands nowhere.
            if (track >= diskTracks || number < 1 || number > density_.perTrack) continue;
            copies_[static_cast<std::size_t>(track * density_.perTrack + number)].push_back(
                {status, base + data, i < weak.size() && weak[i]});
        }
        return {};
    }

    static std::int64_t toOffset(std::size_t at) { return static_cast<std::int64_t>(at); }

    std::span<const std::uint8_t> file_;
    Density density_;
    std::vector<std::vector<Copy>> copies_; // by logical sector, from 1
};

// Walks the records from start to the end of the file (the header's end field is not to
// be trusted) and reads every track record.
Fault readRecords(std::span<const std::uint8_t> file, std::size_t start, TrackReader& tracks) {
    // Each record's 4-byte size moves the walk on. A partial header left before the end of the
    // file is refused rather than ignored.
    bool trackFound = false;
    for (std::size_t at = start; at < file.size();) {
        const auto offset = static_cast<std::int64_t>(at);
        if (file.size() - at < recordHeaderSize) return {AtxProblem::CutRecord, offset};
        const std::size_t size = le32(file, at);
        if (size < recordHeaderSize) return {AtxProblem::RecordTooSmall, offset};
        if (size > file.size() - at) return {AtxProblem::RecordPastEnd, offset};
        // Bytes 4-5 give the record type; records of other types are stepped over unread.
        if (le16(file, at + 4) == trackRecord) {
            trackFound = true;
            if (const Fault fault = tracks.read(at, size); fault.problem != AtxProblem::None)
                return fault;
        }
        at += size;
    }
    // A start offset equal to the file size also ends here, since no record was seen.
    if (!trackFound) return {AtxProblem::NoTrack, static_cast<std::int64_t>(start)};
    return {};
}

// The copy whose bytes the sector gets: the first clean one, else the first with data.
const Copy* chosenCopy(const std::vector<Copy>& copies) {
    // For example, copies with status $10, $08, $00 give the third. Copies with $10 and $08 give
    // the second, and $10 entries alone give none.
    const auto clean = [](const Copy& c) { return (c.status & notClean) == 0; };
    const auto withData = [](const Copy& c) { return (c.status & dataMissing) == 0; };
    if (const auto c = std::find_if(copies.begin(), copies.end(), clean); c != copies.end())
        return &*c;
    if (const auto c = std::find_if(copies.begin(), copies.end(), withData); c != copies.end())
        return &*c;
    return nullptr;
}

// Each test adds at most one per logical sector, however many copies match, because a bool
// converts to 0 or 1.
void count(AtxCounts& counts, const std::vector<Copy>& copies, bool missing) {
    const auto any = [&copies](auto test) {
        return std::any_of(copies.begin(), copies.end(), test);
    };
    // A copy marked dataMissing is left out even when the flag bit is also set on it.
    const auto flawed = [](std::uint8_t flag) {
        return [flag](const Copy& c) { return (c.status & dataMissing) == 0 && (c.status & flag); };
    };
    counts.missing += missing;
    counts.duplicate += copies.size() > 1;
    counts.crcError += any(flawed(crcError));
    counts.deleted += any(flawed(deletedMark));
    counts.weak += any([](const Copy& c) { return c.weak; });
}

void placeSectors(std::span<const std::uint8_t> file, const TrackReader& tracks, AtxDisk& disk) {
    const Geometry& g = disk.geometry;
    // The buffer starts zeroed, so a sector with no usable copy reads as zeros.
    disk.data.assign(static_cast<std::size_t>(g.dataBytes()), 0);
    for (std::int32_t n = 1; n <= g.sectors; ++n) {
        const std::vector<Copy>& copies = tracks.copies()[static_cast<std::size_t>(n)];
        const Copy* chosen = chosenCopy(copies);
        count(disk.counts, copies, chosen == nullptr);
        if (!chosen) continue;
        const auto from = file.begin() + static_cast<std::ptrdiff_t>(chosen->data);
        // Only the geometry's stored size is copied, and readList has already checked that this
        // lies within the record. With short boot sectors, that is the start of a 256-byte stored
        // boot sector.
        std::copy_n(from, g.storedSize(n), disk.data.begin() + g.offset(n));
    }
}

// A refused disk keeps an empty data vector and default geometry and counts.
AtxDisk refused(Fault fault) {
    AtxDisk disk;
    disk.problem = fault.problem;
    disk.problemOffset = fault.offset;
    return disk;
}

} // namespace

bool isAtx(std::span<const std::uint8_t> start) {
    return start.size() >= 4 && start[0] == 'A' && start[1] == 'T' && start[2] == '8' &&
           start[3] == 'X';
}

AtxDisk decodeAtx(std::span<const std::uint8_t> file) {
    // The density sits at byte 18, and the first record's offset at bytes 28..31.
    if (file.size() < fileHeaderSize) return refused({AtxProblem::CutHeader, 0});
    if (file[18] >= densities.size()) return refused({AtxProblem::Density, 18});
    const Density& density = densities[file[18]];
    const std::size_t start = le32(file, 28);
    if (start > file.size()) return refused({AtxProblem::Start, 28});
    TrackReader tracks(file, density);
    if (const Fault fault = readRecords(file, start, tracks); fault.problem != AtxProblem::None)
        return refused(fault);
    AtxDisk disk;
    // Double-density boot sectors are stored whole here, but shown and saved as an ATR
    // keeps them: their first 128 bytes.
    disk.geometry = {diskTracks * density.perTrack, density.sectorSize, density.sectorSize == 256};
    placeSectors(file, tracks, disk);
    return disk;
}

std::string atxProblemText(AtxProblem problem, std::int64_t offset, int SPX) {
    // The message is looked up in ATX_MSG by the problem's enum value, so the order of AtxProblem
    // selects the text.
    return std::string(TX(ATX_MSG, static_cast<int>(problem), SPX)) + " (byte " +
           std::to_string(offset) + ")";
}

std::string atxSummary(const AtxCounts& counts, int SPX) {
    // Entry 1 of ATX_STA is the heading, and entries 2..6 label the five counts in the order of
    // values. The first count follows ": " and the rest follow ", ".
    std::string text(TX(ATX_STA, 1, SPX));
    const std::array<std::int32_t, 5> values = {counts.missing, counts.duplicate, counts.crcError,
                                                counts.deleted, counts.weak};
    for (std::size_t k = 0; k < values.size(); ++k)
        text += (k == 0 ? ": " : ", ") + std::to_string(values[k]) + ' ' +
                std::string(TX(ATX_STA, static_cast<int>(k) + 2, SPX));
    return text;
}

} // namespace plinth
