// ATX images written by the test's own ATX writer: the same disk reads alike as ATR and as
// ATX, every odd kind of sector header gives the bytes and counts it should, a damaged file
// is refused with its fault, and an ATX is never written.
#include "diskwriter/atx_writer.h"
#include "diskwriter/diskwriter.h"
#include "dos/directory.h"
#include "image/atx.h"
#include "image/image.h"
#include "support/image_fixture.h"
#include "support/read_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using testsupport::readAll;

namespace {

using diskwriter::AtxSector;
using diskwriter::AtxTrack;
using diskwriter::Bytes;
using diskwriter::Disk;
using namespace plinth;

// Where the fields of the first track record lie in a file made by the writer.
constexpr std::size_t firstRecord = 48;
// The record begins with its length, and its 32-byte header holds the sector count at 10 and the
// offset of its first chunk at 20.
constexpr std::size_t firstChunkField = firstRecord + 20;
constexpr std::size_t sectorCountField = firstRecord + 10;
// The sector-list chunk follows the 32-byte record header; its own header is 8 bytes, so the first
// 8-byte entry starts 8 further on.
constexpr std::size_t listChunk = firstRecord + 32;
constexpr std::size_t firstEntry = listChunk + 8;
// One single-density track record: a 32-byte header, a list chunk of 8 + 18 * 8 = 152 bytes, a
// data chunk of 8 + 18 * 128 = 2312 bytes and 8 final bytes, 2504 in all; record k starts at 48 +
// 2504 * k.
constexpr std::size_t singleTrackRecord = 32 + (8 + 18 * 8) + (8 + 18 * 128) + 8;

// Little-endian store: 0x12345678 becomes 78 56 34 12 at at to at + 3.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A disk whose every sector starts with its number and its high byte, with files on it.
Disk markedDisk(int sectors, int size) {
    Disk disk(sectors, size);
    disk.addFile("README.TXT", std::string(700, 'r'));
    disk.addFile("BIG.DAT", std::string(9000, 'b'));
    const int sub = disk.addDirectory("SUB");
    disk.addFile("INNER.DAT", std::string(300, 'i'), 0x42, sub);
    // Marks go in after the files so they survive; sector 400 gets 0x90 and 0x01, and the last
    // sector's high byte tells 720 and 1040 apart.
    for (int n : {1, 2, 3, 4, 400, sectors}) {
        disk.sector(n)[0] = static_cast<std::uint8_t>(n);
        disk.sector(n)[1] = static_cast<std::uint8_t>(n >> 8);
    }
    disk.sector(2)[127] = 0x7F;                  // the last byte a short boot sector keeps
    if (size == 256) disk.sector(2)[200] = 0xEE; // dropped by a short boot sector
    return disk;
}

// Copies the sector the loaded image returns so two sessions' sectors can be compared by value.
std::vector<std::uint8_t> sectorBytes(Session& s, std::int32_t n) {
    const auto bytes = loadedImage(s).read(n);
    return {bytes.begin(), bytes.end()};
}

// Lists the root directory and collects ALISTE entries 0 through SRT_MAX, the last index,
// inclusive.
std::vector<std::string> rootNames(Session& s) {
    openRootDirectory(s);
    std::vector<std::string> names;
    for (std::int32_t k = 0; k <= s.SRT_MAX; ++k)
        names.push_back(s.ALISTE[static_cast<std::size_t>(k)].NAME);
    return names;
}

struct Density {
    const char* name;
    int sectors;
    int size;
};

class AtxMatchesAtr : public ImageTest, public ::testing::WithParamInterface<Density> {};

TEST_P(AtxMatchesAtr, SameSectorsDirectoryAndGeometry) {
    const Disk disk = markedDisk(GetParam().sectors, GetParam().size);
    // For 256-byte sectors the ATR is written with short boot sectors, so the comparison also
    // needs the ATX reader to drop the bytes such a sector loses.
    const Bytes atr = GetParam().size == 256 ? disk.atrShortBootSectors() : disk.atr();
    ASSERT_EQ(load("disk.atr", atr), FormatCheck::Accepted);
    // A second session in the same directory reads the ATX through the program's load path: format
    // check, then LESEPCFILE.
    Session atx;
    atx.pcDirectory = dir.path();
    put("disk.atx", diskwriter::atx(disk));
    ASSERT_EQ(SEKFORMAT(atx, "disk.atx"), FormatCheck::Accepted);
    LESEPCFILE(atx, "disk.atx");
    ASSERT_EQ(atx.IOSTA, io::Ok);

    EXPECT_EQ(loadedImage(atx).layout().format, ImageFormat::Atx);
    EXPECT_EQ(loadedImage(atx).geometry(), loadedImage(s).geometry());
    EXPECT_EQ(atx.SEK_MAX, s.SEK_MAX);
    EXPECT_EQ(atx.SEK_LN, s.SEK_LN);
    // The writer's own output has no odd sectors, so every count is zero.
    EXPECT_EQ(loadedImage(atx).atxCounts(), AtxCounts{});
    for (std::int32_t n = 1; n <= s.SEK_MAX; ++n)
        ASSERT_EQ(sectorBytes(atx, n), sectorBytes(s, n)) << "sector " << n;
    EXPECT_EQ(rootNames(atx), rootNames(s));
    EXPECT_EQ(atx.FREI, s.FREI);
}

INSTANTIATE_TEST_SUITE_P(Densities, AtxMatchesAtr,
                         ::testing::Values(Density{"single", 720, 128},
                                           Density{"enhanced", 1040, 128},
                                           Density{"double", 720, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

// One odd sector header on a single-density disk whose sector n is filled with n.
struct OddCase {
    // change edits the writer's track list before the file is made; sector and fill name the only
    // sector expected to differ; counts is in the order missing, duplicate, CRC error, deleted,
    // weak, as atxSummary prints them.
    const char* name;
    std::function<void(std::vector<AtxTrack>&)> change;
    std::int32_t sector;
    int fill; // the byte the sector reads as
    AtxCounts counts;
};

Bytes filled(int value) {
    return Bytes(128, static_cast<std::uint8_t>(value));
}

// A list entry with the given status and 128 bytes of fill, no weak offset.
AtxSector header(int number, std::uint8_t status, int fill) {
    return {number, status, filled(fill), std::nullopt};
}

// Entry of sector number n in a track's list.
AtxSector& entry(AtxTrack& track, int n) {
    for (AtxSector& s : track.sectors)
        if (s.number == n) return s;
    throw std::out_of_range("no such sector in the list");
}

// Inserts ahead of the first entry numbered n, or at the end when there is none.
void insertBefore(AtxTrack& track, int n, AtxSector inserted) {
    auto at = std::find_if(track.sectors.begin(), track.sectors.end(),
                           [n](const AtxSector& s) { return s.number == n; });
    track.sectors.insert(at, std::move(inserted));
}

// Removes every entry numbered n.
void removeEntry(AtxTrack& track, int n) {
    std::erase_if(track.sectors, [n](const AtxSector& s) { return s.number == n; });
}

// Single density has 18 sectors a track, so track t entry n is sector 18 * t + n: t[2] number 5 is
// 41, t[5] 8 is 98, t[3] 1 is 55, t[1] 18 is 36, t[5] 4 is 94.
const OddCase oddCases[] = {
    {"cleanDuplicateTakesTheFirst",
     [](auto& t) {
         // The entry already present gets 0xFF and a clean copy follows; the first one in the list
         // is used and the second counted as a duplicate.
         entry(t[2], 5).data = filled(0xFF);
         t[2].sectors.push_back(header(5, 0, 0xBF));
     },
     41,
     0xFF,
     {0, 1, 0, 0, 0}},
    {"deletedThenClean",
     [](auto& t) { insertBefore(t[2], 5, header(5, 0x20, 0xDD)); },
     41,
     41,
     {0, 1, 0, 1, 0}},
    {"crcErrorThenClean",
     [](auto& t) { insertBefore(t[2], 5, header(5, 0x08, 0xEE)); },
     41,
     41,
     {0, 1, 1, 0, 0}},
    {"crcErrorAloneIsRead",
     [](auto& t) { entry(t[5], 8) = header(8, 0x08, 0xEE); },
     98,
     0xEE,
     {0, 0, 1, 0, 0}},
    {"longSectorAloneIsRead",
     [](auto& t) { entry(t[5], 8) = header(8, 0x04, 0x44); },
     98,
     0x44,
     {0, 0, 0, 0, 0}},
    {"weakBytesAsStored", [](auto& t) { entry(t[3], 1).weakFrom = 64; }, 55, 55, {0, 0, 0, 0, 1}},
    {"headerWithoutDataReadsZeros",
     [](auto& t) { entry(t[1], 18).status = 0x10; },
     36,
     0,
     {1, 0, 0, 0, 0}},
    {"noDataThenClean",
     [](auto& t) {
         // An entry with status 0x10 and no data ahead of the clean one: the clean data is used
         // and only a duplicate counted, unlike the lone 0x10 case that reads zeros and counts one
         // missing.
         insertBefore(t[1], 18, {18, 0x10, {}, std::nullopt});
     },
     36,
     36,
     {0, 1, 0, 0, 0}},
    {"absentFromTheListReadsZeros", [](auto& t) { removeEntry(t[5], 4); }, 94, 0, {1, 0, 0, 0, 0}},
    {"numberPastTheTrackIsSkipped",
     [](auto& t) {
         // Numbers 19, 0 and 200 do not exist on an 18-sector track; they are dropped without a
         // count and sector 19 keeps its fill.
         t[0].sectors.push_back(header(19, 0, 0x99));
         t[0].sectors.push_back(header(0, 0, 0x99));
         t[0].sectors.push_back(header(200, 0, 0x99));
     },
     19,
     19,
     {0, 0, 0, 0, 0}},
    {"trackPastTheDiskIsSkipped",
     [](auto& t) {
         // A record for track 40 lies past the tracks numbered 0 to 39 and is ignored.
         t.push_back({40, {header(1, 0, 0x99)}});
     },
     1,
     1,
     {0, 0, 0, 0, 0}},
    {"trackTwiceAddsUp",
     [](auto& t) {
         // A second record for track 3 repeats number 4: sector 58 keeps the data from the first
         // record and one duplicate is counted.
         t.push_back({3, {header(4, 0, 0x99)}});
     },
     58,
     58,
     {0, 1, 0, 0, 0}},
    {"placedByNumberNotPosition",
     [](auto& t) { std::reverse(t[7].sectors.begin(), t[7].sectors.end()); },
     7 * 18 + 3,
     7 * 18 + 3,
     {0, 0, 0, 0, 0}},
};

class AtxOddSectors : public ::testing::TestWithParam<OddCase> {};

TEST_P(AtxOddSectors, ChosenBytesAndCounts) {
    Disk disk = Disk::singleDensity();
    // Every sector n is filled with n cut to a byte, so each placed sector can be told from its
    // neighbours.
    for (int n = 1; n <= 720; ++n)
        std::fill(disk.sector(n).begin(), disk.sector(n).end(), static_cast<std::uint8_t>(n));
    std::vector<AtxTrack> tracks = diskwriter::atxTracks(disk);
    GetParam().change(tracks);
    // decodeAtx is called directly on the bytes, with no session or file.
    const AtxDisk decoded = decodeAtx(diskwriter::atxFile(tracks, diskwriter::AtxDensity::Single));
    ASSERT_EQ(decoded.problem, AtxProblem::None);
    EXPECT_EQ(decoded.counts, GetParam().counts);
    const Geometry& g = decoded.geometry;
    for (std::int32_t n = 1; n <= g.sectors; ++n) {
        const auto at = decoded.data.begin() + g.offset(n);
        // n & 0xFF matches the fill: sector 300 holds 44.
        const int fill = n == GetParam().sector ? GetParam().fill : n & 0xFF;
        ASSERT_TRUE(std::all_of(at, at + 128, [fill](std::uint8_t b) { return b == fill; }))
            << "sector " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AtxOddSectors, ::testing::ValuesIn(oddCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged copy of a clean single-density ATX, and the fault it must be refused for.
struct DamageCase {
    // offset is the file byte at which the fault must be reported.
    const char* name;
    std::function<void(Bytes&)> damage;
    AtxProblem problem;
    std::int64_t offset;
};

// Offsets in the cases: 18 holds the density, 28 the start field, 48 is where the first record
// begins; the later ones are the record fields defined above.
const DamageCase damageCases[] = {
    {"headerCutOff", [](Bytes& b) { b.resize(40); }, AtxProblem::CutHeader, 0},
    {"unknownDensity", [](Bytes& b) { b[18] = 3; }, AtxProblem::Density, 18},
    {"startPastTheFile", [](Bytes& b) { put32(b, 28, static_cast<std::uint32_t>(b.size() + 1)); },
     AtxProblem::Start, 28},
    {"cutInTheMiddleOfATrack", [](Bytes& b) { b.resize(firstRecord + 1000); },
     AtxProblem::RecordPastEnd, firstRecord},
    {"recordHeaderCutOff", [](Bytes& b) { b.resize(firstRecord + 2 * singleTrackRecord + 5); },
     AtxProblem::CutRecord, firstRecord + 2 * singleTrackRecord},
    {"recordBelowItsHeader", [](Bytes& b) { put32(b, firstRecord, 7); }, AtxProblem::RecordTooSmall,
     firstRecord},
    {"recordPastTheEnd", [](Bytes& b) { put32(b, firstRecord, 0xFFFFFFFF); },
     AtxProblem::RecordPastEnd, firstRecord},
    {"trackRecordBelowItsHeader", [](Bytes& b) { put32(b, firstRecord, 16); },
     AtxProblem::TrackHeader, firstRecord},
    {"chunkInsideItself", [](Bytes& b) { put32(b, listChunk, 4); }, AtxProblem::ChunkSize,
     listChunk},
    {"chunkPastItsRecord", [](Bytes& b) { put32(b, listChunk, 5000); }, AtxProblem::ChunkPastRecord,
     listChunk},
    {"firstChunkPastTheRecord", [](Bytes& b) { put32(b, firstChunkField, 9999); },
     AtxProblem::ChunkPastRecord, firstChunkField},
    {"chunkHeaderCutByTheRecord",
     [](Bytes& b) { put32(b, firstChunkField, singleTrackRecord - 4); },
     AtxProblem::ChunkPastRecord, firstRecord + singleTrackRecord - 4},
    {"sectorListLongerThanItsChunk", [](Bytes& b) { b[sectorCountField] = 40; },
     AtxProblem::SectorList, listChunk},
    {"dataOffsetPastTheRecord", [](Bytes& b) { put32(b, firstEntry + 4, singleTrackRecord - 100); },
     AtxProblem::DataPastRecord, firstEntry + 4},
    {"dataOffsetNearTheTopOfTheRange", [](Bytes& b) { put32(b, firstEntry + 4, 0xFFFFFFF0); },
     AtxProblem::DataPastRecord, firstEntry + 4},
    {"headerOnly", [](Bytes& b) { b.resize(48); }, AtxProblem::NoTrack, 48},
    {"hostDataOnly",
     [](Bytes& b) {
         // A lone 16-byte record with byte 53 set to 1 and no track record; the file is refused as
         // having no track.
         b.resize(48 + 16, 0);
         put32(b, 48, 16);
         b[53] = 0x01;
     },
     AtxProblem::NoTrack, 48},
};

class AtxDamaged : public ImageTest, public ::testing::WithParamInterface<DamageCase> {};

// The fault must surface twice: from decodeAtx with empty data, and from loading in a session,
// which returns Corrupt with atxProblemText in the language chosen by SPX 2.
TEST_P(AtxDamaged, IsRefusedWithItsFault) {
    Bytes file = diskwriter::atx(Disk::singleDensity());
    GetParam().damage(file);
    const AtxDisk decoded = decodeAtx(file);
    EXPECT_EQ(decoded.problem, GetParam().problem);
    EXPECT_EQ(decoded.problemOffset, GetParam().offset);
    EXPECT_TRUE(decoded.data.empty());

    s.SPX = 2;
    EXPECT_EQ(load("damaged.atx", file), FormatCheck::Corrupt);
    EXPECT_EQ(s.formatProblem, atxProblemText(GetParam().problem, GetParam().offset, 2));
    EXPECT_NE(s.formatProblem.find("ATX file: "), std::string::npos) << s.formatProblem;
}

INSTANTIATE_TEST_SUITE_P(Cases, AtxDamaged, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtxCut, EveryCutInsideARecordIsRefused) {
    Disk disk = Disk::singleDensity();
    const Bytes whole = diskwriter::atx(disk);
    // Every length from 0 up to 9 bytes past the second record: only lengths ending exactly after
    // a whole record decode, 48 + 2504 = 2552 and 5056; a cut anywhere else, including inside the
    // 48-byte header, is refused.
    for (std::size_t size = 0; size < firstRecord + 2 * singleTrackRecord + 9; ++size) {
        const AtxDisk decoded = decodeAtx(std::span(whole).first(size));
        const bool onABoundary =
            size > firstRecord && (size - firstRecord) % singleTrackRecord == 0;
        EXPECT_EQ(decoded.problem == AtxProblem::None, onABoundary) << "cut at " << size;
    }
}

TEST(AtxFile, WhatTheHeaderMayGetWrongIsIgnored) {
    Disk disk = Disk::singleDensity();
    disk.sector(720)[0] = 0x72;
    std::vector<AtxTrack> tracks = diskwriter::atxTracks(disk);
    // A host-data record after the tracks, left out of the end field; an end field of 0.
    Bytes file = diskwriter::atxFile(tracks, diskwriter::AtxDensity::Single, true);
    // The end field at byte 32 is set to 0; decoding still succeeds and the marked byte of sector
    // 720 lands at 719 * 128.
    put32(file, 32, 0);
    const AtxDisk decoded = decodeAtx(file);
    ASSERT_EQ(decoded.problem, AtxProblem::None);
    EXPECT_EQ(decoded.data[719 * 128], 0x72);
}

TEST(AtxFile, EnhancedAndDoubleDensityPlaceByTheirTrackLength) {
    // Track 5 number 4: sector 134 in enhanced density (26 a track), 94 in double.
    for (const auto& [disk, sector] :
         {std::pair{Disk::enhancedDensity(), 134}, std::pair{Disk::doubleDensity(), 94}}) {
        std::vector<AtxTrack> tracks = diskwriter::atxTracks(disk);
        // Only that entry's data changes; the decoder must place it by the density's sectors per
        // track, not by 18.
        entry(tracks[5], 4).data = Bytes(static_cast<std::size_t>(disk.sectorSize()), 0x5A);
        const AtxDisk decoded =
            decodeAtx(diskwriter::atxFile(tracks, diskwriter::atxDensity(disk)));
        ASSERT_EQ(decoded.problem, AtxProblem::None);
        const Geometry& g = decoded.geometry;
        EXPECT_EQ(decoded.data[static_cast<std::size_t>(g.offset(sector))], 0x5A);
        EXPECT_EQ(decoded.data[static_cast<std::size_t>(g.offset(sector) + g.sectorSize - 1)],
                  0x5A);
        // The byte before the sector stays 0, so the data was not placed one sector early.
        EXPECT_EQ(decoded.data[static_cast<std::size_t>(g.offset(sector - 1))], 0);
    }
}

TEST(AtxText, SummaryInBothLanguages) {
    // Language 2 gives the English text and 1 the German; 2552 is where the second track record of
    // a single-density file begins.
    const AtxCounts counts{14, 2, 1, 0, 3};
    EXPECT_EQ(atxSummary(counts, 2),
              "ATX: 14 missing, 2 duplicate, 1 CRC error, 0 deleted, 3 weak");
    EXPECT_EQ(atxSummary(counts, 1),
              "ATX: 14 fehlend, 2 doppelt, 1 CRC-Fehler, 0 gelöscht, 3 schwach");
    EXPECT_EQ(atxProblemText(AtxProblem::RecordPastEnd, 2552, 2),
              "ATX file: record runs past the end of the file (byte 2552)");
}

class AtxRecognition : public ImageTest {};

TEST_F(AtxRecognition, ByItsMagicWhateverTheName) {
    // The ATX magic decides the format whatever the extension; 92160 zero bytes, 720 raw sectors
    // of 128, lack it and come back Unknown.
    const Bytes file = diskwriter::atx(Disk::singleDensity());
    for (const char* name : {"disk.atr", "DISK.XFD", "disk"}) {
        ASSERT_EQ(load(name, file), FormatCheck::Accepted) << name;
        EXPECT_EQ(loadedImage(s).layout().format, ImageFormat::Atx) << name;
    }
    // An .atx name without the magic is checked as an ATR.
    EXPECT_EQ(load("plain.atx", Bytes(92160, 0)), FormatCheck::Unknown);
}

TEST_F(AtxRecognition, CommandsReadItInPlaceAlike) {
    // openImageInPlace must read the ATX like a load does; sector 400 shows 0x90 then 0x01.
    Disk disk = markedDisk(720, 128);
    put("disk.atx", diskwriter::atx(disk));
    ASSERT_EQ(SEKFORMAT(s, "disk.atx"), FormatCheck::Accepted);
    openImageInPlace(s, "disk.atx");
    ASSERT_EQ(s.IOSTA, io::Ok);
    EXPECT_EQ(sectorBytes(s, 400)[0], 400 & 0xFF);
    EXPECT_EQ(sectorBytes(s, 400)[1], 400 >> 8);
}

class AtxSaving : public ImageTest {
  protected:
    // Loads the marked ATX and changes sector 5 to 0xC3 followed by zeros, so the image is
    // modified before each test.
    void SetUp() override {
        Disk disk = markedDisk(720, 128);
        original = diskwriter::atx(disk);
        ASSERT_EQ(load("game.atx", original), FormatCheck::Accepted);
        const std::uint8_t patch[128] = {0xC3};
        loadedImage(s).write(5, patch);
    }

    Bytes original;
};

TEST_F(AtxSaving, NeverOverTheAtxNorUnderAnAtxName) {
    // saveAs refuses with DiskReadOnly an .atx target in any letter case and a hard link to the
    // loaded ATX; the ATX stays byte for byte, no file is created and the image keeps its modified
    // flag.
    EXPECT_EQ(loadedImage(s).saveAs(dir.file("game.atx")), io::DiskReadOnly);
    EXPECT_EQ(readAll(dir.file("game.atx")), original);
    EXPECT_EQ(loadedImage(s).saveAs(dir.file("OTHER.ATX")), io::DiskReadOnly);
    EXPECT_FALSE(std::filesystem::exists(dir.file("OTHER.ATX")));
    std::filesystem::create_hard_link(dir.file("game.atx"), dir.file("link.img"));
    EXPECT_EQ(loadedImage(s).saveAs(dir.file("link.img")), io::DiskReadOnly);
    EXPECT_EQ(readAll(dir.file("game.atx")), original);
    EXPECT_TRUE(loadedImage(s).modified());
}

TEST_F(AtxSaving, AsAtrOrXfdWithTheChangedSector) {
    // Saving as ATR or XFD succeeds, and reloading the saved file in a new session shows the
    // changed sector 5 and the same sector 400.
    for (const char* name : {"game.atr", "game.xfd"}) {
        ASSERT_EQ(loadedImage(s).saveAs(dir.file(name)), io::Ok) << name;
        Session saved;
        saved.pcDirectory = dir.path();
        ASSERT_EQ(SEKFORMAT(saved, name), FormatCheck::Accepted) << name;
        LESEPCFILE(saved, name);
        EXPECT_EQ(sectorBytes(saved, 5)[0], 0xC3) << name;
        EXPECT_EQ(sectorBytes(saved, 400), sectorBytes(s, 400)) << name;
    }
    EXPECT_EQ(readAll(dir.file("game.atx")), original);
}

TEST(SavedImageName, AnAtxIsOfferedAsAnAtr) {
    // Only an .atx extension, in any letter case, becomes lowercase .atr; other names and the
    // empty name come back unchanged.
    EXPECT_EQ(savedImageName("game.atx"), "game.atr");
    EXPECT_EQ(savedImageName("GAME.ATX"), "GAME.ATR");
    EXPECT_EQ(savedImageName("Game.Atx"), "Game.atr");
    EXPECT_EQ(savedImageName("game.atr"), "game.atr");
    EXPECT_EQ(savedImageName("disk.xfd"), "disk.xfd");
    EXPECT_EQ(savedImageName(""), "");
}

} // namespace
