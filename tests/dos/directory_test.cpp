/*
 * Tests the directory listing. Each ImageTest loads an image built with the disk writer, ATLISTE
 * fills s.ALISTE, and the entries' names, sizes, start sectors, flags and list numbers are then
 * checked. The flag byte decides what is listed, a zero flag ends the walk, and each sector yields
 * 8 entries at any density, up to 128 in all. SortTest fills ALISTE by hand to check ATSORT's
 * orders and APUFFERCLEAR.
 */
#include "support/image_fixture.h"

using namespace plinth;
using diskwriter::Disk;

namespace {

// A raw 16-byte entry: the flag in byte 0, 1 in byte 1 and 4 in byte 3 with bytes 2 and 4 left at
// 0, and the 11 name bytes, without a dot, from byte 5 on.
std::array<std::uint8_t, 16> entry(std::uint8_t flag, const char* name11) {
    std::array<std::uint8_t, 16> e{};
    e[0] = flag;
    e[1] = 1;
    e[3] = 4;
    std::copy_n(name11, 11, e.begin() + 5);
    return e;
}

} // namespace

TEST_F(ImageTest, ListsFilesAndSubdirectoriesWithTheirNames) {
    Disk disk = Disk::singleDensity();
    disk.addFile("AUTORUN.SYS", std::string(300, 'x'));
    disk.addDirectory("GAMES");
    disk.addFile("READ.ME", "hi");
    // loadAndList gives the index of the last listed entry, so 2 means three entries.
    ASSERT_EQ(loadAndList(disk), 2);
    EXPECT_EQ(s.ALISTE[0].NAME, "AUTORUN .SYS");
    // 300 bytes at 125 data bytes per sector take 3 sectors, and the directory GAMES shows ">" in
    // place of an extension.
    EXPECT_EQ(s.ALISTE[0].SIZE, 3);
    EXPECT_EQ(s.ALISTE[0].SECT, 4);
    EXPECT_EQ(s.ALISTE[0].ATTR, 0x42);
    EXPECT_EQ(s.ALISTE[1].NAME, "GAMES      >");
    EXPECT_EQ(s.ALISTE[1].SIZE, 8);
    EXPECT_EQ(s.ALISTE[2].NAME, "READ    .ME ");
    EXPECT_EQ(s.ALISTE[2].NR, 2);
}

TEST_F(ImageTest, FlagsDecideWhatIsListed) {
    Disk disk = Disk::singleDensity();
    const std::uint8_t flags[] = {0x42, 0x80, 0x62, 0x43, 0x03, 0x23, 0x41, 0x10};
    for (int i = 0; i < 8; ++i)
        disk.setEntry(361, i, entry(flags[i], "FILE    DAT"));
    ASSERT_EQ(loadAndList(disk), 5);
    // NR counts listed entries, so the entry after the skipped deleted one gets 1, not its slot
    // number 2.
    EXPECT_EQ(s.ALISTE[1].ATTR, 0x62) << "the deleted entry is skipped";
    EXPECT_EQ(s.ALISTE[1].NR, 1);
    EXPECT_EQ(s.ALISTE[5].ATTR, 0x10);
}

// MyDOS marks files with 16-bit sector links by bit 0x04: listed like 0x42 and 0x62.
TEST_F(ImageTest, MyDosWideLinkFilesAreListed) {
    Disk disk = Disk::enhancedDensity();
    const std::uint8_t flags[] = {0x46, 0x66, 0x84, 0x42};
    for (int i = 0; i < 4; ++i)
        disk.setEntry(361, i, entry(flags[i], "FILE    DAT"));
    // The 0x84 entry is not listed, which leaves three entries.
    ASSERT_EQ(loadAndList(disk), 2);
    EXPECT_EQ(s.ALISTE[0].ATTR, 0x46);
    EXPECT_EQ(s.ALISTE[0].NAME, "FILE    .DAT");
    EXPECT_EQ(s.ALISTE[1].ATTR, 0x66);
    EXPECT_EQ(s.ALISTE[2].ATTR, 0x42);
}

TEST_F(ImageTest, ZeroFlagEndsTheWholeWalk) {
    Disk disk = Disk::singleDensity();
    disk.setEntry(361, 0, entry(0x42, "A       COM"));
    disk.setEntry(361, 2, entry(0x42, "B       COM")); // behind the zero flag of slot 1
    disk.setEntry(362, 0, entry(0x42, "C       COM"));
    // Slot 1 is zero, so neither B in slot 2 nor C in the next sector is read, and 0 means A
    // alone. A zero first slot gives -1.
    EXPECT_EQ(loadAndList(disk), 0);

    Disk empty = Disk::singleDensity();
    empty.setEntry(362, 0, entry(0x42, "C       COM"));
    EXPECT_EQ(loadAndList(empty), -1);
}

TEST_F(ImageTest, DoubleDensityKeepsEightEntriesPerSector) {
    // The unused second half of a double-density directory sector is not an end mark.
    Disk disk = Disk::doubleDensity();
    for (int i = 0; i < 20; ++i)
        disk.setEntry(361, i, entry(0x42, "FILE    DAT"));
    // Slot 8 is the first entry of sector 362, and zeroing it below ends the walk after 8 entries,
    // at index 7.
    EXPECT_EQ(loadAndList(disk), 19);
    EXPECT_EQ(disk.sector(361)[128], 0);
    disk.sector(362)[128] = 0x42; // garbage in the unused half is never read either
    EXPECT_EQ(loadAndList(disk), 19);
    disk.setEntry(361, 8, entry(0x00, "           "));
    EXPECT_EQ(loadAndList(disk), 7);
}

TEST_F(ImageTest, NamesAreMadePrintable) {
    Disk disk = Disk::singleDensity();
    disk.setEntry(361, 0, entry(0x42, "\xC1UTO\x1B   {}~"));
    disk.setEntry(361, 1, entry(0x42, " BLANKSTART"));
    ASSERT_EQ(loadAndList(disk), 1);
    // A name that starts with a blank is shown unsplit: its 11 bytes followed by a blank.
    EXPECT_EQ(s.ALISTE[0].NAME, "AUTO.   ....");
    EXPECT_EQ(s.ALISTE[1].NAME, " BLANKSTART ");
}

TEST_F(ImageTest, StopsAtOneHundredTwentyEightEntries) {
    Disk disk = Disk::singleDensity();
    for (int i = 0; i < 136; ++i)
        disk.setEntry(361, i, entry(0x42, "FILE    DAT"));
    ASSERT_EQ(load("long.atr", disk.atr()), FormatCheck::Accepted);
    s.STX = 1;
    // The hand-made stack entry gives the directory 17 sectors, room for all 136 entries at 8 per
    // sector, so only the limit of 128 ends the walk at index 127.
    s.STAPEL[1] = {"LONG", 17, 361, 0, 0};
    EXPECT_EQ(ATLISTE(s), 127);
}

TEST_F(ImageTest, DirectoryBeyondTheImageThrows) {
    Disk disk(300, 128);
    ASSERT_EQ(load("small.atr", disk.atr()), FormatCheck::Accepted);
    s.STAPEL[0] = {"", 8, 361, 0, 0};
    // The 300-sector image holds neither the directory at 361 nor the VTOC at 360, so both reads
    // throw.
    EXPECT_THROW(ATLISTE(s), IoError);
    EXPECT_THROW(ATFREI(s), IoError);
}

TEST_F(ImageTest, FreeSectorsFromVtoc) {
    Disk disk = Disk::singleDensity();
    disk.sector(360)[3] = 0xC3;
    disk.sector(360)[4] = 0x02;
    loadAndList(disk);
    // Bytes 3 and 4 of sector 360 form the free count, low byte first: 0xC3 + 0x02 * 256 = 195 +
    // 512 = 707.
    EXPECT_EQ(ATFREI(s), 707);
}

class SortTest : public ::testing::Test {
  protected:
    // NR follows the order of the given names, so order() shows where each entry ended up.
    void fill(std::initializer_list<const char*> names) {
        std::uint8_t nr = 0;
        for (const char* n : names) {
            s.ALISTE[nr] = {nr, 1, 4, 0x42, n};
            ++nr;
        }
    }
    std::string order(int max) {
        std::string out;
        for (int i = 0; i <= max; ++i)
            out += std::to_string(s.ALISTE[static_cast<std::size_t>(i)].NR);
        return out;
    }
    Session s;
};

TEST_F(SortTest, ByExtensionMovesEqualKeysAsTheExchangeLeavesThem) {
    fill({"A       .COM", "B       .COM", "C       .BAS"});
    s.SRT = 2;
    ATSORT(s, 2);
    // The second argument is the last index sorted. The two .COM entries come out as B before A,
    // so equal keys do not keep their first order.
    EXPECT_EQ(order(2), "210");
}

TEST_F(SortTest, ByNameThenBackToDirectoryOrder) {
    fill({"ZED     .COM", "ALPHA   .BAS", "\xE4X      .DAT", "MID     .TXT"});
    s.SRT = 1;
    ATSORT(s, 3);
    // 0xE4 compares above 'Z', so the order is ALPHA, MID, ZED, then that name.
    EXPECT_EQ(order(3), "1302") << "bytes compare unsigned";
    s.SRT = 0;
    ATSORT(s, 3);
    EXPECT_EQ(order(3), "0123");
    s.SRT = 7;
    fill({"B", "A"});
    ATSORT(s, 1);
    // SRT 0 restores the order of NR, and an unknown SRT such as 7 leaves the list as it stands.
    EXPECT_EQ(order(1), "01");
}

TEST(AtariBuffer, ClearKeepsSizesAndSectors) {
    Session s;
    s.ALISTE[5] = {5, 12, 99, 0x42, "X       .COM"};
    APUFFERCLEAR(s);
    // Only NR and NAME are cleared; SIZE and SECT keep their values.
    EXPECT_EQ(s.ALISTE[5].NR, 0);
    EXPECT_EQ(s.ALISTE[5].NAME, "");
    EXPECT_EQ(s.ALISTE[5].SIZE, 12);
    EXPECT_EQ(s.ALISTE[5].SECT, 99);
}
