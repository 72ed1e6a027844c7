/*
 * Checks VERZEICHNIS, which walks a disk image's directory tree from the state the main window
 * keeps. It returns the listing lines, a font hint, a cut flag and an I/O status. Sub-directories
 * are listed depth first under their parent, with "+- " marks indented five more columns per
 * level, followed by a blank line and the free-sector line. The walk must hand the main window's
 * state back unchanged, enter each directory sector at most once, stop after sixteen levels and
 * stop at DIRECTORY_VIEW_MAX_LINES lines.
 */
#include "views/directory_view.h"

#include "support/image_fixture.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace plinth;
using diskwriter::Disk;

namespace {

// A file holding n sectors' worth of data at 125 bytes each, so sectors(3) is listed with a count
// of 3.
std::string sectors(int n) {
    return std::string(static_cast<std::size_t>(n) * 125, 'x');
}

class DirectoryViewTest : public ImageTest {
  protected:
    // SPX at 2 gives the free line in English, "sectors free", while the sorted test's SPX at 1
    // gives "Sektoren frei".
    DirectoryListing walk(const Disk& disk) {
        loadAndList(disk);
        s.SPX = 2;
        return VERZEICHNIS(s);
    }

    std::string freeLine(const Disk& disk) { return ZKZAHL(disk.freeSectors()) + " sectors free"; }
};

TEST_F(DirectoryViewTest, ListsSubDirectoriesDepthFirstInOneColumn) {
    Disk disk = Disk::singleDensity();
    disk.addFile("DOS.SYS", sectors(3));
    const int games = disk.addDirectory("GAMES");
    disk.addFile("README.TXT", sectors(1));
    disk.addFile("PACMAN.COM", sectors(10), 0x42, games);
    const int deep = disk.addDirectory("DEEP", games);
    disk.addFile("X.TXT", sectors(1), 0x42, deep);
    // X.TXT, two levels down, is indented seven columns, and README.TXT follows only after the
    // whole GAMES subtree.
    const std::vector<std::string> expected = {
        "DOS.SYS               3 ",
        "GAMES              <DIR>",
        "  +- PACMAN.COM      10 ",
        "  +- DEEP          <DIR>",
        "       +- X.TXT       1 ",
        "README.TXT            1 ",
        "",
        freeLine(disk),
    };
    const DirectoryListing listing = walk(disk);
    EXPECT_EQ(listing.lines, expected);
    EXPECT_FALSE(listing.smallFont);
    EXPECT_EQ(listing.ioStatus, 0);
}

TEST_F(DirectoryViewTest, FlatDirectoryInTheMainWindowsSortOrder) {
    Disk disk = Disk::singleDensity();
    disk.addFile("ZED.COM", sectors(12345 / 125));
    disk.addFile("ABC.BAS", sectors(2));
    loadAndList(disk);
    // With SRT at 1 the entries come out by name, although ZED.COM was added first. 12345 / 125
    // rounds down to 98 sectors.
    s.SRT = 1;
    s.SPX = 1;
    const std::vector<std::string> expected = {
        "ABC.BAS       2 ",
        "ZED.COM      98 ",
        "",
        ZKZAHL(disk.freeSectors()) + " Sektoren frei",
    };
    EXPECT_EQ(VERZEICHNIS(s).lines, expected);
}

TEST_F(DirectoryViewTest, GivesTheMainWindowItsStateBack) {
    Disk disk = Disk::singleDensity();
    const int games = disk.addDirectory("GAMES");
    disk.addFile("PACMAN.COM", sectors(1), 0x42, games);
    disk.addFile("README.TXT", sectors(1));
    // The main window shows the sub-directory GAMES.
    loadAndList(disk);
    s.STAPEL[1] = {"GAMES      >", 8, games, 0, 0};
    s.STX = 1;
    ATLISTE(s);
    s.I_AKT = 0;
    // The walk runs through the same state the main window uses, so the stack depth STX, the
    // selection I_AKT, the stacked sector and the entry names in ALISTE must all read as before.
    const auto before = s.ALISTE;
    VERZEICHNIS(s);
    EXPECT_EQ(s.STX, 1);
    EXPECT_EQ(s.I_AKT, 0);
    EXPECT_EQ(s.STAPEL[1].SECT, games);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(s.ALISTE[i].NAME, before[i].NAME);
}

TEST_F(DirectoryViewTest, DoesNotEnterADirectoryAlreadyOnTheStack) {
    Disk disk = Disk::singleDensity();
    const int games = disk.addDirectory("GAMES");
    disk.addFile("A.COM", sectors(1), 0x42, games);
    // A sub-directory entry of GAMES that points back at the root directory.
    const std::uint8_t loop[16] = {0x10, 8,   0,   0x69, 0x01, 'L', 'O', 'O',
                                   'P',  ' ', ' ', ' ',  ' ',  ' ', ' ', ' '};
    // Entering LOOP would lead from GAMES back to the root and on to GAMES again. LOOP is listed
    // as a directory but not entered.
    disk.setEntry(games, 1, loop);
    const std::vector<std::string> expected = {"GAMES         <DIR>", "  +- A.COM       1 ",
                                               "  +- LOOP     <DIR>", "", freeLine(disk)};
    EXPECT_EQ(walk(disk).lines, expected);
}

TEST_F(DirectoryViewTest, StopsDescendingAtTheSixteenthLevel) {
    Disk disk = Disk::singleDensity();
    int dir = ROOT_DIR_SECTOR;
    for (int depth = 0; depth < 20; ++depth)
        dir = disk.addDirectory("D", dir);
    // Each of the 20 nested directories would add one line, but only levels 0 to 15 appear, plus
    // the blank and free lines. The level-15 mark starts at 2 + 14 × 5 = 72, and this depth
    // switches smallFont on.
    const DirectoryListing listing = walk(disk);
    // Levels 0..15 are read; the sub-directory listed on level 15 is not entered.
    ASSERT_EQ(listing.lines.size(), 16u + 2u);
    EXPECT_TRUE(listing.smallFont);
    EXPECT_EQ(listing.lines[15].find("+- D"), 14u * 5 + 2);
}

// A raw sub-directory entry of a one-sector directory at sector first.
std::array<std::uint8_t, 16> subDirectory(int first, int size = 1) {
    // Bytes 3 and 4 hold the first sector, low byte first. Byte 1 holds only the low byte of the
    // size.
    return {0x10, static_cast<std::uint8_t>(size), 0, static_cast<std::uint8_t>(first),
            static_cast<std::uint8_t>(first >> 8), 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
            ' ', ' '};
}

// Eight entries on every level point at the next level: each directory is entered once, the
// other seven entries that point at it are listed only, so the walk cannot fan out.
TEST_F(DirectoryViewTest, EntersEveryDirectorySectorOnceInTheWholeWalk) {
    Disk disk = Disk::singleDensity();
    const int levels[] = {ROOT_DIR_SECTOR, 400, 401, 402};
    for (int level = 0; level < 3; ++level)
        for (int slot = 0; slot < 8; ++slot)
            disk.setEntry(levels[level], slot, subDirectory(levels[level + 1]));
    // 24 entry lines: the root's eight, sector 400's eight under the first of them, sector 401's
    // eight under its first, and sector 402 empty. Entering every entry would list 8 + 64 + 512
    // lines instead.
    const DirectoryListing listing = walk(disk);
    ASSERT_EQ(listing.lines.size(), 3u * 8 + 2);
    EXPECT_EQ(listing.lines[0].find("D"), 0u);
    EXPECT_EQ(listing.lines[1].find("+- D"), 2u);
    EXPECT_EQ(listing.lines[2].find("+- D"), 7u);
    EXPECT_EQ(listing.lines[3].find("+- D"), 7u) << "listed, not entered again";
    EXPECT_FALSE(listing.cut);
}

// Distinct directories can still hold more entries than any real disk; the view stops at its
// bound and says so.
TEST_F(DirectoryViewTest, StopsAtTheLineBound) {
    Disk disk(10000, 128);
    std::array<std::uint8_t, 16> file = subDirectory(4);
    file[0] = 0x42;
    int next = 600;
    // Each of the 64 root entries leads to a middle directory of 128 entries. Eight of these lead
    // to leaves of 128 file entries, and 120 point back at the root and are listed only. The
    // distinct directories alone give 64 × (1 + 128 + 8 × 128) = 73792 lines.
    for (int outer = 0; outer < 64; ++outer) {
        const int middle = next;
        next += 16;
        disk.setEntry(ROOT_DIR_SECTOR, outer, subDirectory(middle, 16));
        for (int slot = 0; slot < 128; ++slot) {
            if (slot < 8) {
                disk.setEntry(middle, slot, subDirectory(next, 16));
                for (int leaf = 0; leaf < 128; ++leaf)
                    disk.setEntry(next, leaf, file);
                next += 16;
            } else {
                disk.setEntry(middle, slot, subDirectory(ROOT_DIR_SECTOR, 8));
            }
        }
    }
    // Directories take sixteen sectors each from 600 up, so 64 × 144 sectors end at 9816, below
    // the 10000 passed to the disk.
    ASSERT_LT(next, 10000);
    const DirectoryListing listing = walk(disk);
    EXPECT_TRUE(listing.cut);
    // The bound counts entry lines; the blank and free lines come on top of it.
    EXPECT_EQ(listing.lines.size(), DIRECTORY_VIEW_MAX_LINES + 2);
}

TEST_F(DirectoryViewTest, UnreadableSubDirectoryIsListedEmpty) {
    Disk disk = Disk::singleDensity();
    const std::uint8_t broken[16] = {0x10, 8,   0,   0x88, 0x13, 'B', 'A', 'D',
                                     ' ',  ' ', ' ', ' ',  ' ',  ' ', ' ', ' '};
    // The walk cannot read BAD's sector, so BAD is listed with no children. The walk still goes on
    // to OK.TXT, and the failure shows only in ioStatus.
    disk.setEntry(ROOT_DIR_SECTOR, 0, broken);
    disk.addFile("OK.TXT", sectors(1));
    const DirectoryListing listing = walk(disk);
    const std::vector<std::string> expected = {"BAD       <DIR>", "OK.TXT       1 ", "",
                                               freeLine(disk)};
    EXPECT_EQ(listing.lines, expected);
    EXPECT_EQ(listing.ioStatus, io::NotReadable);
}

} // namespace
