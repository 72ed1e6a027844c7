// The disk check and the sector map on small disks written by the test's image writer: a
// clean disk of each DOS layout, and one disk for each kind of damage.
#include "diskwriter/diskwriter.h"
#include "dos/disk_check.h"
#include "dos/dos2_filesystem.h"
#include "dos/sector_map.h"
#include "support/raw_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace plinth;
using diskwriter::Disk;
using diskwriter::Dos;

namespace {

// Wraps the writer's raw sector bytes as a decoded image: no header, so the file size is exactly
// sectorCount * sectorSize.
std::unique_ptr<DiskImage> imageOf(const Disk& disk) {
    ImageLayout layout;
    layout.geometry = {disk.sectorCount(), disk.sectorSize(), false};
    layout.fileSize = static_cast<std::int64_t>(disk.sectorCount()) * disk.sectorSize();
    return DiskImage::decoded(layout, disk.data());
}

// The three link bytes of a sector with a 10-bit link and a file number.
void setLink(Disk& disk, int sector, int next, int fileNumber) {
    // Only the two bytes before the last are touched, and the last byte keeps its value. The file
    // number fills the upper six bits and the top two bits of next sit below it. For setLink(disk,
    // 6, 900, 0): 900 is 0x384, so the bytes become 0x03 and 0x84. A file number above 63 or a
    // next above 1023 does not fit.
    auto s = disk.sector(sector);
    s[s.size() - 3] = static_cast<std::uint8_t>((fileNumber << 2) | (next >> 8));
    s[s.size() - 2] = static_cast<std::uint8_t>(next);
}

// The bitmap starts at byte 10 of sector 360, most significant bit first, and a set bit means
// free. Sector 7 is bit 0x01 of byte 10, and sector 600 is bit 0x80 of byte 85.
void setMapBit(Disk& disk, int n, bool free) {
    std::uint8_t& b = disk.sector(360)[static_cast<std::size_t>(10 + n / 8)];
    const auto bit = static_cast<std::uint8_t>(0x80 >> (n % 8));
    b = free ? (b | bit) : (b & ~bit);
}

// The count is stored low byte first. It is written apart from the bitmap, so a test can make the
// two agree or differ.
void setFreeCount(Disk& disk, int count) {
    disk.sector(360)[3] = static_cast<std::uint8_t>(count);
    disk.sector(360)[4] = static_cast<std::uint8_t>(count >> 8);
}

// A.DAT in sectors 4, 5, 6 (entry 0), B.DAT in 7, 8 (entry 1).
Disk twoFiles(Disk disk = Disk::singleDensity()) {
    disk.addFile("A.DAT", std::string(300, 'a'));
    disk.addFile("B.DAT", std::string(250, 'b'));
    return disk;
}

// make builds a fresh disk on each call. lines holds each problem in order, with the summary last.
struct CheckCase {
    const char* name;
    std::function<Disk()> make;
    std::vector<std::string> lines;
};

class DiskCheckLines : public ::testing::TestWithParam<CheckCase> {};

// Without a language argument, checkDisk writes English.
TEST_P(DiskCheckLines, ProblemsThenSummary) {
    const Disk disk = GetParam().make();
    const auto image = imageOf(disk);
    EXPECT_EQ(checkDisk(*image).lines(), GetParam().lines);
}

// The 702 free of the clean single-density disk are 720 sectors less 3 boot sectors, the VTOC, 8
// directory sectors, sector 720 and the 5 file sectors. At 253 data bytes per sector, 1000 bytes
// take 4 sectors and 300 take 2, hence 6 used and 701 free. On the enhanced disk, 40000 and 60000
// bytes take 320 and 480 sectors. Directory sectors are not counted as used, as the MyDOS case
// with two subdirectories shows: 4 + 2 + 1 = 7.
const CheckCase checkCases[] = {
    {"cleanDos20", [] { return twoFiles(); }, {"2 files, 5 sectors used, 702 free, 0 problems"}},
    {"cleanDoubleDensity",
     [] {
         Disk disk = Disk::doubleDensity();
         disk.addFile("A.DAT", std::string(1000, 'a'));
         disk.addFile("B.DAT", std::string(300, 'b'));
         return disk;
     },
     {"2 files, 6 sectors used, 701 free, 0 problems"}},
    // The second file runs from below sector 720 past it, into the second VTOC's part.
    {"cleanDos25Enhanced",
     [] {
         Disk disk = Disk::enhancedDensity();
         disk.addFile("A.DAT", std::string(40000, 'a'));
         disk.addFile("B.DAT", std::string(60000, 'b'));
         return disk;
     },
     {"2 files, 800 sectors used, 210 free, 0 problems"}},
    {"cleanMyDosSubdirectories",
     [] {
         Disk disk(720, 256, Dos::MyDos);
         disk.addFile("A.DAT", std::string(1000, 'a'));
         const int games = disk.addDirectory("GAMES");
         disk.addFile("B.TXT", std::string(300, 'b'), 0x42, games);
         const int arcade = disk.addDirectory("ARCADE", games);
         disk.addFile("C.DAT", "c", 0x42, arcade);
         return disk;
     },
     {"3 files, 7 sectors used, 685 free, 0 problems"}},
    // 16-bit links without file numbers, the map on from sector 360 into 359, files
    // above sector 1023.
    {"cleanMyDosWideLinks",
     [] {
         Disk disk(1040, 128, Dos::MyDos);
         disk.addFile("BIG.DAT", std::string(990 * 125, 'g'), 0x46);
         disk.addFile("C.DAT", std::string(3000, 'c'), 0x66);
         return disk;
     },
     {"2 files, 1014 sectors used, 13 free, 0 problems"}},
    {"linkPastTheEnd",
     [] {
         Disk disk = twoFiles();
         // A.DAT's last sector now points to 900 on a 720-sector disk.
         setLink(disk, 6, 900, 0);
         return disk;
     },
     {"A.DAT: sector 6 links to 900, past the end of the disk",
      "2 files, 5 sectors used, 702 free, 1 problem"}},
    {"chainLoops",
     [] {
         Disk disk = twoFiles();
         // The chain becomes 4, 5, 6, 4, and the repeat is reported at sector 4.
         setLink(disk, 6, 4, 0);
         return disk;
     },
     {"A.DAT: sector 4 comes twice in its chain", "2 files, 5 sectors used, 702 free, 1 problem"}},
    {"wrongFileNumber",
     [] {
         Disk disk = twoFiles();
         setLink(disk, 5, 6, 5);
         return disk;
     },
     {"A.DAT: sector 5 carries file number 5, entry 0 expected",
      "2 files, 5 sectors used, 702 free, 1 problem"}},
    {"lengthDiffers",
     [] {
         Disk disk = twoFiles();
         // The entry keeps start sector 4 but claims 12 sectors, while the chain holds 3.
         disk.setEntry(361, 0, rawEntry(0x42, 12, 4, "A       DAT"));
         return disk;
     },
     {"A.DAT: the directory says 12 sectors, the chain has 3",
      "2 files, 5 sectors used, 702 free, 1 problem"}},
    // B.DAT's entry points into A.DAT's chain: its own sectors are lost.
    {"sharedSectors",
     [] {
         Disk disk = twoFiles();
         // The chain of B.DAT now runs 5, 6 and carries file number 0. The first wrong sector is
         // named and the rest are counted, sectors 7-8 become lost, and used drops to 3, the union
         // of 4, 5 and 6.
         disk.setEntry(361, 1, rawEntry(0x42, 2, 5, "B       DAT"));
         return disk;
     },
     {"B.DAT: sector 5 carries file number 0 (A.DAT), entry 1 expected (1 more sector of its "
      "chain carries a wrong number)",
      "sectors 5-6 are used by A.DAT and B.DAT",
      "sectors 7-8 are marked used but no file uses them",
      "2 files, 3 sectors used, 702 free, 3 problems"}},
    {"usedButMarkedFree",
     [] {
         Disk disk = twoFiles();
         // The free count is raised along with the bit, so the map and the count agree and only
         // one problem remains.
         setMapBit(disk, 7, true);
         setFreeCount(disk, 703);
         return disk;
     },
     {"sector 7 is used by B.DAT but marked free", "2 files, 5 sectors used, 703 free, 1 problem"}},
    {"lostSector",
     [] {
         Disk disk = twoFiles();
         // The count drops to 701 with the cleared bit for the same reason.
         setMapBit(disk, 600, false);
         setFreeCount(disk, 701);
         return disk;
     },
     {"sector 600 is marked used but no file uses it",
      "2 files, 5 sectors used, 701 free, 1 problem"}},
    {"freeCountDiffers",
     [] {
         Disk disk = twoFiles();
         // Only the count changes, so the map still gives 702.
         setFreeCount(disk, 700);
         return disk;
     },
     {"the VTOC counts 700 free sectors, the map 702",
      "2 files, 5 sectors used, 702 free, 1 problem"}},
    {"leftOpenForWriting",
     [] {
         Disk disk = Disk::singleDensity();
         disk.addFile("A.DAT", std::string(300, 'a'));
         // Flag 0x43 is reported on its own and printed in hex with a "$".
         disk.addFile("B.DAT", std::string(250, 'b'), 0x43);
         return disk;
     },
     {"B.DAT: left open for writing (flag $43)", "2 files, 5 sectors used, 702 free, 1 problem"}},
    // A write that never finished: the entry keeps 0 sectors, its chain runs through the
    // sectors of a deleted file, free in the VTOC.
    {"openEntryRunsIntoADeletedFile",
     [] {
         Disk disk = twoFiles();
         // Deleting frees sectors 7 and 8 in the VTOC, giving 704, while their link bytes still
         // carry file number 1. That is why the message names the deleted B.DAT.
         disk.deleteFile("B.DAT");
         disk.setEntry(361, 2, rawEntry(0x43, 0, 7, "T       PIC"));
         return disk;
     },
     {"T.PIC: left open for writing (flag $43)",
      "T.PIC: sector 7 carries file number 1 (the deleted B.DAT), entry 2 expected (1 more "
      "sector of its chain carries a wrong number)",
      "T.PIC: the directory says 0 sectors, the chain has 2",
      "sectors 7-8 are used by T.PIC but marked free",
      "2 files, 5 sectors used, 704 free, 4 problems"}},
    // DOS 2.0 never gives out sector 720.
    {"sectorKeptOutOfUse",
     [] {
         Disk disk = twoFiles();
         // B.DAT's chain now runs 7, 8, 720. Sector 720 is not marked free, so the only map
         // problem is the reserved sector.
         setLink(disk, 8, 720, 1);
         setLink(disk, 720, 0, 1);
         return disk;
     },
     {"B.DAT: the directory says 2 sectors, the chain has 3",
      "sector 720 is used by B.DAT but DOS 2.0 keeps it out of use",
      "2 files, 6 sectors used, 702 free, 2 problems"}},
    {"noVtoc",
     [] {
         Disk disk = twoFiles();
         // Zeroing the first five bytes leaves nothing to recognise a VTOC by. Free is then
         // reported as 0, while the files are still walked.
         std::fill_n(disk.sector(360).begin(), 5, 0);
         return disk;
     },
     {"sector 360 holds no VTOC of DOS 2.0, 2.5 or MyDOS",
      "2 files, 5 sectors used, 0 free, 1 problem"}},
    {"subdirectoryIsTheRoot",
     [] {
         Disk disk = twoFiles(Disk(720, 128, Dos::MyDos));
         // A 0x10 entry covering 8 sectors from 361 overlaps the root directory, which counts as
         // one sharing problem. A MyDOS single-density disk also maps sector 720, so free is 703
         // here.
         disk.setEntry(361, 2, rawEntry(0x10, 8, 361, "LOOP       "));
         return disk;
     },
     {"sectors 361-368 are used by the root directory and the directory LOOP",
      "2 files, 5 sectors used, 703 free, 1 problem"}},
    {"subdirectoryPastTheEnd",
     [] {
         Disk disk = twoFiles(Disk(720, 128, Dos::MyDos));
         disk.setEntry(361, 2, rawEntry(0x10, 8, 2000, "LOST       "));
         return disk;
     },
     {"LOST: its directory sector 2000 lies past the end of the disk",
      "2 files, 5 sectors used, 703 free, 1 problem"}},
};

// Case names become test names and so must be distinct identifiers.
INSTANTIATE_TEST_SUITE_P(Disks, DiskCheckLines, ::testing::ValuesIn(checkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same disks checked in German: every sentence, its one and many forms, and the owners
// as they follow "von".
struct GermanCase {
    // Must match a name in checkCases, whose disk is built again for the German run.
    const char* name; // of a check case
    std::vector<std::string> lines;
};

const GermanCase germanCases[] = {
    {"cleanDos20", {"2 Files, 5 Sektoren belegt, 702 frei, 0 Probleme"}},
    {"linkPastTheEnd",
     {"A.DAT: Sektor 6 verweist auf 900, hinter dem Ende der Diskette",
      "2 Files, 5 Sektoren belegt, 702 frei, 1 Problem"}},
    {"chainLoops",
     {"A.DAT: Sektor 4 kommt zweimal in seiner Kette vor",
      "2 Files, 5 Sektoren belegt, 702 frei, 1 Problem"}},
    {"wrongFileNumber",
     {"A.DAT: Sektor 5 trägt die File-Nummer 5, Eintrag 0 erwartet",
      "2 Files, 5 Sektoren belegt, 702 frei, 1 Problem"}},
    {"sharedSectors",
     {"B.DAT: Sektor 5 trägt die File-Nummer 0 (A.DAT), Eintrag 1 erwartet (1 weiterer Sektor "
      "seiner Kette trägt eine falsche Nummer)",
      "Sektoren 5-6 werden von A.DAT und B.DAT benutzt",
      "Sektoren 7-8 sind als belegt markiert, aber kein File benutzt sie",
      "2 Files, 3 Sektoren belegt, 702 frei, 3 Probleme"}},
    {"usedButMarkedFree",
     {"Sektor 7 wird von B.DAT benutzt, ist aber als frei markiert",
      "2 Files, 5 Sektoren belegt, 703 frei, 1 Problem"}},
    {"lostSector",
     {"Sektor 600 ist als belegt markiert, aber kein File benutzt ihn",
      "2 Files, 5 Sektoren belegt, 701 frei, 1 Problem"}},
    {"freeCountDiffers",
     {"die VTOC zählt 700 freie Sektoren, die Karte 702",
      "2 Files, 5 Sektoren belegt, 702 frei, 1 Problem"}},
    {"openEntryRunsIntoADeletedFile",
     {"T.PIC: zum Schreiben offen geblieben (Flag $43)",
      "T.PIC: Sektor 7 trägt die File-Nummer 1 (das gelöschte B.DAT), Eintrag 2 erwartet (1 "
      "weiterer Sektor seiner Kette trägt eine falsche Nummer)",
      "T.PIC: das Verzeichnis nennt 0 Sektoren, die Kette hat 2",
      "Sektoren 7-8 werden von T.PIC benutzt, sind aber als frei markiert",
      "2 Files, 5 Sektoren belegt, 704 frei, 4 Probleme"}},
    {"sectorKeptOutOfUse",
     {"B.DAT: das Verzeichnis nennt 2 Sektoren, die Kette hat 3",
      "Sektor 720 wird von B.DAT benutzt, obwohl DOS 2.0 ihn nicht vergibt",
      "2 Files, 6 Sektoren belegt, 702 frei, 2 Probleme"}},
    {"noVtoc",
     {"Sektor 360 enthält keine VTOC von DOS 2.0, 2.5 oder MyDOS",
      "2 Files, 5 Sektoren belegt, 0 frei, 1 Problem"}},
    {"subdirectoryIsTheRoot",
     {"Sektoren 361-368 werden von dem Hauptverzeichnis und dem Verzeichnis LOOP benutzt",
      "2 Files, 5 Sektoren belegt, 703 frei, 1 Problem"}},
    {"subdirectoryPastTheEnd",
     {"LOST: sein Verzeichnissektor 2000 liegt hinter dem Ende der Diskette",
      "2 Files, 5 Sektoren belegt, 703 frei, 1 Problem"}},
};

class DiskCheckGerman : public ::testing::TestWithParam<GermanCase> {};

TEST_P(DiskCheckGerman, SaysTheSameInGerman) {
    const auto found =
        std::find_if(std::begin(checkCases), std::end(checkCases),
                     [](const CheckCase& c) { return c.name == std::string(GetParam().name); });
    // A German case whose name matches no check case fails here rather than dereferencing the end.
    ASSERT_NE(found, std::end(checkCases));
    const auto image = imageOf(found->make());
    // Language 1 gives German text.
    EXPECT_EQ(checkDisk(*image, 1).lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskCheckGerman, ::testing::ValuesIn(germanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sharing problem lists its sectors and all its users, and the lost one lists no file.
TEST(DiskCheck, ProblemsNameTheirSectorsAndFiles) {
    Disk disk = twoFiles();
    disk.setEntry(361, 1, rawEntry(0x42, 2, 5, "B       DAT"));
    const DiskCheck check = checkDisk(*imageOf(disk));
    ASSERT_EQ(check.problems.size(), 3u);
    EXPECT_EQ(check.problems[1].kind, ProblemKind::Shared);
    EXPECT_EQ(check.problems[1].sectors, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(check.problems[1].files, (std::vector<std::string>{"A.DAT", "B.DAT"}));
    EXPECT_EQ(check.problems[2].kind, ProblemKind::Lost);
    EXPECT_TRUE(check.problems[2].files.empty());
    EXPECT_EQ(check.dos, DosVersion::Dos20);
}

// mapSectors are the VTOC sectors in the order the map runs through them, and lastMapped is the
// highest sector the map covers.
struct LayoutCase {
    const char* name;
    Disk disk;
    DosVersion dos;
    std::vector<std::int32_t> mapSectors;
    std::int32_t lastMapped;
};

class VtocLayouts : public ::testing::TestWithParam<LayoutCase> {};

// The bitmap and the stored count must both equal the writer's free count on a clean disk.
TEST_P(VtocLayouts, TheDiskTellsItsDos) {
    const auto image = imageOf(GetParam().disk);
    const std::optional<Vtoc> vtoc = readVtoc(*image);
    ASSERT_TRUE(vtoc);
    EXPECT_EQ(vtoc->dos, GetParam().dos);
    EXPECT_EQ(vtoc->sectors, GetParam().mapSectors);
    EXPECT_EQ(vtoc->lastMapped, GetParam().lastMapped);
    EXPECT_EQ(vtoc->mapFree(), GetParam().disk.freeSectors());
    EXPECT_EQ(vtoc->countedFree, GetParam().disk.freeSectors());
}

// DOS 2.0 maps up to 719 even on a 1040-sector disk, while DOS 2.5 adds sector 1024 and maps up to
// 1023. MyDOS maps every sector and adds map sectors downward from 360, nine of them for 16384
// sectors of 256 bytes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, VtocLayouts,
    ::testing::Values(
        LayoutCase{"dos20", Disk::singleDensity(), DosVersion::Dos20, {360}, 719},
        LayoutCase{"dos20OnEnhanced", Disk(1040, 128, Dos::Dos20), DosVersion::Dos20, {360}, 719},
        LayoutCase{"dos25", Disk::enhancedDensity(), DosVersion::Dos25, {360, 1024}, 1023},
        LayoutCase{"mydosSingle", Disk(720, 128, Dos::MyDos), DosVersion::MyDos, {360}, 720},
        LayoutCase{
            "mydosEnhanced", Disk(1040, 128, Dos::MyDos), DosVersion::MyDos, {360, 359}, 1040},
        LayoutCase{"mydosLarge",
                   Disk(16384, 256, Dos::MyDos),
                   DosVersion::MyDos,
                   {360, 359, 358, 357, 356, 355, 354, 353, 352},
                   16384}),
    [](const auto& info) { return std::string(info.param.name); });

// On DOS 2.5, 720 and 1025 are reserved and 721 holds data. On MyDOS, 720 holds data and 359 is
// part of the VTOC.
TEST(SectorRoles, TheDosDecidesWhatIsKeptOutOfUse) {
    const auto dos25 = imageOf(Disk::enhancedDensity());
    const Dos2FileSystem fs(*dos25);
    EXPECT_EQ(fs.role(2), SectorRole::Boot);
    EXPECT_EQ(fs.role(360), SectorRole::Vtoc);
    EXPECT_EQ(fs.role(1024), SectorRole::Vtoc);
    EXPECT_EQ(fs.role(368), SectorRole::Directory);
    EXPECT_EQ(fs.role(720), SectorRole::Reserved);
    EXPECT_EQ(fs.role(1025), SectorRole::Reserved);
    EXPECT_EQ(fs.role(721), SectorRole::Data);
    const auto mydos = imageOf(Disk(1040, 128, Dos::MyDos));
    EXPECT_EQ(Dos2FileSystem(*mydos).role(359), SectorRole::Vtoc);
    EXPECT_EQ(Dos2FileSystem(*mydos).role(720), SectorRole::Data);
}

TEST(SectorMap, RunsOfOneKindOnALine) {
    Disk disk(720, 128, Dos::MyDos);
    disk.addFile("A.DAT", std::string(200, 'a'));
    const int games = disk.addDirectory("GAMES");
    disk.addFile("B.TXT", "b", 0x42, games);
    disk.addFile("OLD.TXT", "old");
    disk.deleteFile("OLD.TXT");
    setMapBit(disk, 700, false);
    const auto image = imageOf(disk);
    const SectorMap map = SectorMap::of(*image);
    EXPECT_EQ(map.lines(), (std::vector<std::string>{
                               "1-3         boot",
                               "4-5         file A.DAT 1-2 of 2",
                               "6-13        directory GAMES",
                               "14          file GAMES>B.TXT 1 of 1",
                               "15-359      free",
                               "360         VTOC",
                               "361-368     root directory",
                               "369-699     free",
                               "700         lost",
                               "701-720     free",
                           }));
    EXPECT_EQ(map.describe(5), "file A.DAT 2 of 2");
    // The optional second argument replaces the " of " between part number and total.
    EXPECT_EQ(map.describe(5, " von "), "file A.DAT 2 von 2");
    EXPECT_EQ(map.describe(700), "lost");

    // Language 1 gives German labels, with the same runs.
    const SectorMap german = SectorMap::of(*image, 1);
    EXPECT_EQ(german.lines(), (std::vector<std::string>{
                                  "1-3         Boot",
                                  "4-5         File A.DAT 1-2 von 2",
                                  "6-13        Verzeichnis GAMES",
                                  "14          File GAMES>B.TXT 1 von 1",
                                  "15-359      frei",
                                  "360         VTOC",
                                  "361-368     Hauptverzeichnis",
                                  "369-699     frei",
                                  "700         verloren",
                                  "701-720     frei",
                              }));
}

TEST(SectorMap, ASharedSectorNamesEveryUser) {
    Disk disk = twoFiles();
    disk.setEntry(361, 1, rawEntry(0x42, 2, 5, "B       DAT"));
    const SectorMap map = SectorMap::of(*imageOf(disk));
    // A sector with several users names each of them, joined by ", ".
    EXPECT_EQ(map.describe(6), "file A.DAT 3 of 3, file B.DAT 2 of 2");
    // On DOS 2.0, sector 720 is shown as reserved.
    EXPECT_EQ(map.describe(720), "reserved");
}

} // namespace
