// Recognising disks without a DOS 2 file system, and reading a file whole for a copy.
#include "dos/dos2_filesystem.h"
#include "support/foreign_disks.h"
#include "support/image_fixture.h"
#include "support/raw_entry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plinth;
using diskwriter::Disk;

namespace {

// One parameter of the verdict suite: disk is a builder run inside the test, so every case gets a
// freshly made image, and verdict is the whole-disk answer dos2Verdict must give.
struct VerdictCase {
    const char* name;
    std::function<Disk()> disk;
    Dos2Verdict verdict;
};

// Fresh single-density disk with the given raw entries written into sector 361, slot 0 upward in
// list order; all other slots stay as the fresh disk has them.
Disk withEntries(std::initializer_list<std::vector<std::uint8_t>> entries) {
    Disk disk = Disk::singleDensity();
    int slot = 0;
    for (const auto& raw : entries)
        disk.setEntry(361, slot++, raw);
    return disk;
}

// Stores count little-endian at bytes 3 and 4 of sector 360, the field the free-count cases vary;
// 720 becomes 0xD0 then 0x02.
Disk freeCount(int count) {
    Disk disk = Disk::singleDensity();
    disk.sector(360)[3] = static_cast<std::uint8_t>(count);
    disk.sector(360)[4] = static_cast<std::uint8_t>(count >> 8);
    return disk;
}

// Only the Plausible cases may pass looksLikeDos2; VtocBeyondDisk comes from counts in sector 360
// larger than the disk, NotADirectory from directory entries the judge cannot accept.
const VerdictCase VERDICTS[] = {
    {"FreshDisk", [] { return Disk::singleDensity(); }, Dos2Verdict::Plausible},
    {"MyDosWithSubDirectories",
     [] {
         // Double density, a subdirectory holding a file, a name without extension and flags 0x62
         // and 0x43 must all count as normal DOS 2 content.
         Disk disk = Disk::doubleDensity();
         disk.addFile("DOS.SYS", std::string(3000, 'd'));
         disk.addFile("README", "no extension");
         const int games = disk.addDirectory("GAMES");
         disk.addFile("PACMAN.COM", "code", 0x62, games);
         disk.addFile("OPEN.DAT", "half", 0x43);
         return disk;
     },
     Dos2Verdict::Plausible},
    {"WideLinksAndDeletedEntries",
     [] {
         // Wide-link flags beside deleted entries whose fields point far past the disk: the judge
         // skips deleted entries, so their junk costs nothing.
         return withEntries(
             {rawEntry(0x46, 2, 400, "LONG    DAT"), rawEntry(0x84, 900, 9000, "gone.      "),
              rawEntry(0x80, 0x6162, 0x6364, "abcdefghijk"), rawEntry(0x66, 1, 20, "LOCKED  COM")});
     },
     Dos2Verdict::Plausible},
    // Damage in single fields: a broken DOS 2 disk lists what it still can.
    {"BrokenEntriesBesideAGoodOne",
     [] {
         // Each broken entry is wrong in one field only (first sector 900, a subdirectory starting
         // at 2000, a name with lowercase and control bytes), so each is Damaged rather than
         // Impossible.
         return withEntries(
             {rawEntry(0x42, 1, 4, "GOOD    TXT"), rawEntry(0x42, 3, 900, "BROKEN  DAT"),
              rawEntry(0x10, 8, 2000, "LOST       "), rawEntry(0x42, 1, 5, "a\x01 b    x  ")});
     },
     Dos2Verdict::Plausible},
    {"OnlyEntryPointsBeyondTheDisk",
     [] { return withEntries({rawEntry(0x10, 8, 4096, "FAR        ")}); }, Dos2Verdict::Plausible},
    {"CommentEntries",
     [] {
         // Entries with zero sectors and first sector 0 are taken as comment lines, whatever
         // characters their names hold.
         return withEntries(
             {rawEntry(0x42, 0, 0, "-----------"), rawEntry(0x42, 0, 0, "  MENU  ---")});
     },
     Dos2Verdict::Plausible},
    {"FreeCountOfTheWholeDisk", [] { return freeCount(720); }, Dos2Verdict::Plausible},
    {"FreeCountBeyondTheDisk", [] { return freeCount(29285); }, Dos2Verdict::VtocBeyondDisk},
    {"TotalCountBeyondTheDisk",
     [] {
         // The total count is read little-endian from bytes 1 and 2 of sector 360.
         Disk disk = Disk::singleDensity();
         disk.sector(360)[1] = 0xE8;
         disk.sector(360)[2] = 0x03; // 1000 sectors on a disk of 720
         return disk;
     },
     Dos2Verdict::VtocBeyondDisk},
    {"FlagsNoDosWrites",
     [] {
         // Two of the three entries carry flags the judge rates Impossible; the one good entry
         // beside them does not keep the sector a directory.
         return withEntries({rawEntry(0x41, 1, 4, "FILE    DAT"),
                             rawEntry(0x54, 1, 5, "FILE    DAT"),
                             rawEntry(0x42, 1, 6, "FILE    DAT")});
     },
     Dos2Verdict::NotADirectory},
    {"EntriesWrongInTwoFields",
     [] {
         // Both entries have a wrong sector count and first sector as well as an odd name or flag,
         // so each has at least two bad fields and is Impossible.
         return withEntries({rawEntry(0x42, 0x6568, 0x6C6C, "o world,   "),
                             rawEntry(0x62, 0x2020, 0x2020, "ABC     DEF")});
     },
     Dos2Verdict::NotADirectory},
    {"BootDisk", [] { return testsupport::bootDisk(); }, Dos2Verdict::NotADirectory},
    {"AtariDos3Disk", [] { return testsupport::dos3Disk(); }, Dos2Verdict::VtocBeyondDisk},
};

// ImageTest supplies load, fileSystem and the session s; the parameter supplies the disk and its
// expected verdict.
class Verdict : public ImageTest, public ::testing::WithParamInterface<VerdictCase> {};

} // namespace

// The disk is turned into an ATR and loaded as an image file, so the verdict is checked through
// the same loading path the program uses.
TEST_P(Verdict, TellsADos2DiskFromOtherData) {
    ASSERT_EQ(load("disk.atr", GetParam().disk().atr()), FormatCheck::Accepted);
    const Dos2FileSystem fs = fileSystem(s);
    EXPECT_EQ(fs.dos2Verdict(), GetParam().verdict);
    // looksLikeDos2 must be exactly the yes or no form of the verdict.
    EXPECT_EQ(fs.looksLikeDos2(), GetParam().verdict == Dos2Verdict::Plausible);
}

INSTANTIATE_TEST_SUITE_P(Disks, Verdict, ::testing::ValuesIn(VERDICTS),
                         [](const auto& info) { return std::string(info.param.name); });

// An image too short for the VTOC is left to the listing, which reports the missing sector.
TEST_F(ImageTest, ShortImageIsLeftToTheListing) {
    // 300 sectors of 128 bytes leave no sector 360, yet the verdict stays Plausible rather than
    // VtocBeyondDisk.
    ASSERT_EQ(load("short.atr", Disk(300, 128).atr()), FormatCheck::Accepted);
    EXPECT_EQ(fileSystem(s).dos2Verdict(), Dos2Verdict::Plausible);
}

TEST_F(ImageTest, EntriesAreJudgedFieldByField) {
    ASSERT_EQ(load("disk.atr", Disk::singleDensity().atr()), FormatCheck::Accepted);
    const Dos2FileSystem fs = fileSystem(s);
    // Builds an entry from its four fields and asks the judge alone, without a directory around
    // it; name is copied character by character, so it must not be longer than the entry's name
    // field.
    const auto judge = [&](std::uint8_t flag, int sectors, int first, std::string_view name) {
        DirectoryEntry e;
        e.flag = flag;
        e.sectors = static_cast<std::uint16_t>(sectors);
        e.first = static_cast<std::uint16_t>(first);
        std::copy(name.begin(), name.end(), e.name.begin());
        return fs.judgeEntry(e);
    };
    // Sound fields, a subdirectory at 369 and a comment entry pass; first sector 0 is accepted
    // only together with a count of 0, compare the Damaged case below.
    EXPECT_EQ(judge(0x42, 3, 4, "DOS     SYS"), EntryVerdict::Plausible);
    EXPECT_EQ(judge(0x10, 8, 369, "GAMES      "), EntryVerdict::Plausible);
    EXPECT_EQ(judge(0x42, 0, 0, "-- MENU -- "), EntryVerdict::Plausible) << "a comment";
    // One bad field each: first sector 721 on a 720-sector disk, 800 sectors, a lowercase name, or
    // first sector 0 with a nonzero count.
    EXPECT_EQ(judge(0x42, 3, 721, "DOS     SYS"), EntryVerdict::Damaged);
    EXPECT_EQ(judge(0x42, 800, 4, "DOS     SYS"), EntryVerdict::Damaged);
    EXPECT_EQ(judge(0x42, 3, 4, "dos     sys"), EntryVerdict::Damaged);
    EXPECT_EQ(judge(0x42, 3, 0, "DOS     SYS"), EntryVerdict::Damaged);
    // Two bad fields together, or the flag 0x41, make an entry Impossible.
    EXPECT_EQ(judge(0x42, 800, 900, "DOS     SYS"), EntryVerdict::Impossible);
    EXPECT_EQ(judge(0x42, 3, 900, "dos     sys"), EntryVerdict::Impossible);
    EXPECT_EQ(judge(0x41, 3, 4, "DOS     SYS"), EntryVerdict::Impossible);
    // Flags 0x80 and 0xC3 are skipped whatever the fields hold, so even two bad fields do not
    // count.
    EXPECT_EQ(judge(0x80, 800, 900, "dos     sys"), EntryVerdict::Skipped);
    EXPECT_EQ(judge(0xC3, 3, 4, "DOS     SYS"), EntryVerdict::Skipped);
}

TEST_F(ImageTest, WholeFileIsReadPastTheBuffer) {
    // 40000 bytes is more than LESEFILE's 32768-byte buffer; adding i / 251 to i * 7 keeps the
    // pattern from repeating every 256 bytes, so a sector read out of place would show.
    std::vector<std::uint8_t> data(40000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    Disk disk = Disk::singleDensity();
    const int first = disk.addFile("BIG.COM", data);
    ASSERT_EQ(load("disk.atr", disk.atr()), FormatCheck::Accepted);
    // Flag 0x42 selects the narrow link format used to follow the chain.
    const auto whole = fileSystem(s).readWholeFile(first, 0x42);
    EXPECT_EQ(whole.bytes, data);
    EXPECT_FALSE(whole.looped);
}

// A chain that comes back to a sector it has passed ends there, each sector read once.
TEST_F(ImageTest, LoopingChainEndsWhereItComesBack) {
    Disk disk = Disk::singleDensity();
    // Three full sectors of 125 data bytes, which the test expects at first, first + 1 and first +
    // 2.
    const int first = disk.addFile("LOOP.DAT", std::string(3 * 125, 'x'));
    auto last = disk.sector(first + 2);
    // Points the third sector back at first: the top six bits of byte 125 are kept, its low two
    // take the high bits of the sector number, and byte 126 takes the low byte.
    last[125] = static_cast<std::uint8_t>((last[125] & 0xFC) | (first >> 8));
    last[126] = static_cast<std::uint8_t>(first);
    ASSERT_EQ(load("disk.atr", disk.atr()), FormatCheck::Accepted);
    const auto whole = fileSystem(s).readWholeFile(first, 0x42);
    // All 375 bytes arrive once and the loop is reported instead of reading on.
    EXPECT_EQ(whole.bytes.size(), 3u * 125);
    EXPECT_TRUE(whole.looped);

    // A sector linked to itself, with a count of 0: its one byte, then the loop.
    Disk self = Disk::singleDensity();
    const int one = self.addFile("SELF.DAT", std::string(1, 's'));
    // The link now names the sector itself and the count byte is zeroed.
    self.sector(one)[126] = static_cast<std::uint8_t>(one);
    self.sector(one)[127] = 0;
    ASSERT_EQ(load("self.atr", self.atr()), FormatCheck::Accepted);
    const auto selfLoop = fileSystem(s).readWholeFile(one, 0x42);
    EXPECT_EQ(selfLoop.bytes, std::vector<std::uint8_t>{'s'});
    EXPECT_TRUE(selfLoop.looped);
}
