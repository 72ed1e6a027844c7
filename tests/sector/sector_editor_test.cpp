/*
 * Exercises SectorEditor on images built with diskwriter and loaded into a Session: disk mode
 * steps through physical sectors, file mode walks a file's link chain, and cell edits stay in the
 * editor's buffer until write puts them into the work file, from which restore and readAgain bring
 * back older or current content. EditorTest sets MODE, SEK_NR and, for files, I_AKT in the session
 * before each open(). workByte reads the work file directly to tell written bytes from buffered
 * ones, and derived fixtures pass looping, MyDOS and short-boot disks.
 */
#include "core/text.h"
#include "image/image.h"
#include "sector/sector_editor.h"
#include "support/loaded_disk.h"

#include <gtest/gtest.h>

#include <string>

using namespace plinth;
using diskwriter::Disk;
using testsupport::LoadedDisk;

namespace {

std::string bytesOf(int count, char c) {
    return std::string(static_cast<std::size_t>(count), c);
}

// The byte at index of the work file's sector n, as the file readers see it.
std::uint8_t workByte(Session& s, std::int32_t n, int index) {
    // READATSEKTOR loads sector n into APUFFER, so the check sees the work file rather than the
    // editor's buffer.
    READATSEKTOR(s, n);
    return s.APUFFER[static_cast<std::size_t>(index)];
}

// A single-density disk with the 3-sector file THREE.DAT (300 bytes) and a short file.
Disk threeSectorDisk() {
    // Sector 1's first byte is marked 0x11 so the boot sector is recognisable; THREE.DAT's 300
    // bytes fill 125 + 125 + 50 data bytes of three sectors, and ONE.DAT fits in one.
    Disk disk = Disk::singleDensity();
    disk.sector(1)[0] = 0x11;
    disk.addFile("THREE.DAT", bytesOf(300, 'T'));
    disk.addFile("ONE.DAT", bytesOf(10, 'O'));
    return disk;
}

class EditorTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so loaded and its session exist before editor
    // is built on s.
    explicit EditorTest(const Disk& disk = threeSectorDisk()) : loaded(disk), editor(s) {}

    void openDisk() {
        s.MODE = 0;
        s.SEK_NR = 1;
        editor.open();
    }

    // File mode starts at the entry's first sector as ALISTE records it.
    void openFile(int entry) {
        s.MODE = 1;
        s.I_AKT = entry;
        s.SEK_NR = s.ALISTE[static_cast<std::size_t>(entry)].SECT;
        editor.open();
    }

    // F_Sek is the chain position, k, the separator and n.
    std::string position() const { return editor.status(" von ").F_Sek; }

    LoadedDisk loaded;
    Session& s = loaded.s;
    SectorEditor editor;
};

} // namespace

TEST_F(EditorTest, DiskModeStartsAtSectorOneWithOnlyIncrementAndGoto) {
    s.SEK_NR = 99;
    openDisk();
    EXPECT_EQ(editor.sector(), 1);
    EXPECT_EQ(editor.bytes().size(), 128u);
    EXPECT_EQ(editor.cellText(0, 0), "11");
    // A 128-byte sector fills rows 0 to 7; row 8 and the separator column 16 hold no byte and take
    // no edit.
    EXPECT_EQ(editor.cellText(0, 8), ""); // a 128-byte sector fills 8 rows
    EXPECT_FALSE(editor.cellEditable(0, 8));
    EXPECT_FALSE(editor.cellEditable(16, 0));
    const NavigationEnabling e = editor.enabling();
    // At sector 1 of a disk only increment and goto apply; the chain steps belong to file mode,
    // and nothing has been saved yet.
    EXPECT_TRUE(e.InkrementSektor);
    EXPECT_FALSE(e.DekrementSektor);
    EXPECT_TRUE(e.GotoSektor);
    EXPECT_FALSE(e.naechsterSektor);
    EXPECT_FALSE(e.vorherigerSektor);
    EXPECT_FALSE(editor.SPEICHERN());
    const EditorStatus st = editor.status(" von ");
    // Disk mode shows no file name or position; the next sector and directory number come from
    // sector 1's link bytes.
    EXPECT_EQ(st.D_Sek, "$0001");
    EXPECT_EQ(st.F_Name, "---");
    EXPECT_EQ(st.F_Sek, "---");
    EXPECT_EQ(st.N_Sek, "$0000");
    EXPECT_EQ(st.Dir_Nr, "$00");
}

struct GotoCase {
    const char* name;
    const char* typed;
    std::int32_t sector;
    bool increment;
    bool decrement;
};

class GotoTest : public EditorTest, public ::testing::WithParamInterface<GotoCase> {};

// EINGSEKTOR reads the typed text as hex against SEK_MAX, and the enabling then follows where the
// sector lies.
TEST_P(GotoTest, InputIsParsedClampedAndSetsTheEnabling) {
    openDisk();
    editor.gotoSector(EINGSEKTOR(GetParam().typed, s.SEK_MAX));
    EXPECT_EQ(editor.sector(), GetParam().sector);
    EXPECT_EQ(editor.enabling().InkrementSektor, GetParam().increment);
    EXPECT_EQ(editor.enabling().DekrementSektor, GetParam().decrement);
}

// "$2D0" is 720, the last sector, so only decrement is open; "168" without $ is still hex, 0x168 =
// 360; "$00100" keeps four digits, 0x0010 = 16; zero, empty and non-hex text give sector 1.
INSTANTIATE_TEST_SUITE_P(
    Typed, GotoTest,
    ::testing::Values(GotoCase{"dollarHex", "$2D0", 720, false, true},
                      GotoCase{"zeroIsRaisedToOne", "0", 1, true, false},
                      GotoCase{"beyondIsLoweredToLast", "FFFF", 720, false, true},
                      GotoCase{"plainHex", "168", 0x168, true, true},
                      GotoCase{"nonHexIsOne", "zz", 1, true, false},
                      GotoCase{"emptyIsOne", "", 1, true, false},
                      GotoCase{"onlyFourDigitsCount", "$00100", 0x10, true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(EditorTest, PhysicalStepsStopAtBothEnds) {
    openDisk();
    // Stepping below 1 or above 720 leaves the sector where it is.
    editor.increment();
    EXPECT_EQ(editor.sector(), 2);
    EXPECT_TRUE(editor.enabling().DekrementSektor);
    editor.decrement();
    editor.decrement();
    EXPECT_EQ(editor.sector(), 1);
    editor.gotoSector(719);
    editor.increment();
    editor.increment();
    EXPECT_EQ(editor.sector(), 720);
    EXPECT_FALSE(editor.enabling().InkrementSektor);
}

TEST_F(EditorTest, ChainIsWalkedForwardAndBackWithItsPosition) {
    openFile(0);
    const std::int32_t first = editor.sector();
    EXPECT_EQ(editor.status(" von ").F_Name, "THREE.DAT");
    EXPECT_EQ(position(), "1 von 3");
    EXPECT_TRUE(editor.enabling().naechsterSektor);
    EXPECT_FALSE(editor.enabling().vorherigerSektor);
    // In file mode the physical steps and goto are off.
    EXPECT_FALSE(editor.enabling().InkrementSektor);
    EXPECT_FALSE(editor.enabling().GotoSektor);

    ASSERT_TRUE(editor.next());
    EXPECT_EQ(position(), "2 von 3");
    ASSERT_TRUE(editor.next());
    EXPECT_EQ(position(), "3 von 3");
    // The last sector links to $0000, so next() fails there without moving.
    EXPECT_EQ(editor.status(" von ").N_Sek, "$0000");
    EXPECT_FALSE(editor.enabling().naechsterSektor);
    EXPECT_FALSE(editor.next());
    EXPECT_EQ(position(), "3 von 3");

    ASSERT_TRUE(editor.previous());
    ASSERT_TRUE(editor.previous());
    EXPECT_EQ(position(), "1 von 3");
    EXPECT_EQ(editor.sector(), first);
    EXPECT_FALSE(editor.enabling().vorherigerSektor);
    EXPECT_FALSE(editor.previous());
}

TEST_F(EditorTest, OpeningAgainRestartsTheWalk) {
    openFile(0);
    editor.next();
    editor.next();
    openFile(0);
    EXPECT_EQ(position(), "1 von 3");
    EXPECT_FALSE(editor.enabling().vorherigerSektor);
}

TEST_F(EditorTest, StatusShowsTheFileNumberOfTheLink) {
    // ONE.DAT is entry 1, and its link carries that file number, $01.
    openFile(1);
    const EditorStatus st = editor.status(" of ");
    EXPECT_EQ(st.F_Sek, "1 of 1");
    EXPECT_EQ(st.Dir_Nr, "$01");
    EXPECT_EQ(st.N_Sek, "$0000");
}

// The status says what the sector is on the disk, and knows it again after a write that
// changes a link.
TEST_F(EditorTest, StatusTellsWhatTheSectorIs) {
    openDisk();
    // THREE.DAT takes sectors 4 to 6; clearing byte 126, the low byte of sector 5's next-sector
    // link, ends the file there, so it counts two sectors and sector 6 belongs to no chain.
    EXPECT_EQ(editor.sectorUse(" von "), "boot");
    editor.gotoSector(5);
    EXPECT_EQ(editor.sectorUse(" von "), "file THREE.DAT 2 von 3");
    editor.options.LinkBytesRO = false;
    ASSERT_TRUE(editor.setByte(126, 0));
    editor.write();
    EXPECT_EQ(editor.sectorUse(" of "), "file THREE.DAT 2 of 2");
    editor.gotoSector(6);
    EXPECT_EQ(editor.sectorUse(" of "), "lost");
    editor.gotoSector(360);
    EXPECT_EQ(editor.sectorUse(" of "), "VTOC");
}

TEST_F(EditorTest, EditsReachTheBufferButNotTheWorkFileBeforeWrite) {
    openDisk();
    // "g7" is taken as 0, shown as a space in the character cell at column 17; a lone digit is
    // refused and leaves the byte alone; column 18 is byte 1, so "A" stores 0x41.
    EXPECT_TRUE(editor.EditFeldSetEditText(0, 0, "g7"));
    EXPECT_EQ(editor.cellText(0, 0), "00");
    EXPECT_EQ(editor.cellText(17, 0), " ");
    EXPECT_FALSE(editor.EditFeldSetEditText(1, 0, "4"));
    EXPECT_EQ(editor.cellText(1, 0), "00");
    EXPECT_TRUE(editor.EditFeldSetEditText(18, 0, "A"));
    EXPECT_EQ(editor.cellText(1, 0), "41");
    EXPECT_FALSE(editor.EditFeldSetEditText(0, 9, "FF")); // row 9 lies beyond the sector
    EXPECT_FALSE(editor.EditFeldSetEditText(16, 0, "FF"));

    // With ASCIIEdit off the character cells take nothing.
    editor.options.ASCIIEdit = false;
    EXPECT_FALSE(editor.EditFeldSetEditText(19, 0, "B"));
    EXPECT_EQ(editor.cellText(2, 0), "00");

    EXPECT_EQ(editor.link().next, 0);
    SectorEditor other(s);
    // None of the edits have reached the work file, whose sector 1 still starts with 0x11.
    EXPECT_EQ(workByte(s, 1, 0), 0x11);
}

TEST_F(EditorTest, WriteKeepsOrWritesTheLinkBytesByTheOption) {
    openFile(1);
    const std::int32_t n = editor.sector();
    editor.EditFeldSetEditText(0, 0, "AA");
    editor.EditFeldSetEditText(14, 7, "05"); // byte 126: low byte of the next sector
    EXPECT_EQ(editor.link().next, 5);
    // With the link bytes read-only as opened, the buffer's link says 5 but write keeps the byte
    // as read, 0; with LinkBytesRO off the second write stores it.
    editor.write();
    EXPECT_TRUE(editor.SPEICHERN());
    EXPECT_EQ(workByte(s, n, 0), 0xAA);
    EXPECT_EQ(workByte(s, n, 126), 0x00);

    openFile(1);
    editor.options.LinkBytesRO = false;
    editor.EditFeldSetEditText(14, 7, "05");
    editor.write();
    EXPECT_EQ(workByte(s, n, 126), 0x05);
}

TEST_F(EditorTest, RestoreAfterWriteShowsTheOldContentAndWritesItBack) {
    openDisk();
    editor.EditFeldSetEditText(0, 0, "22");
    editor.write();
    // readAgain shows the written 0x22; restore then shows the content from before the write,
    // 0x11, without writing it.
    editor.readAgain();
    EXPECT_EQ(editor.cellText(0, 0), "22");
    editor.restore();
    EXPECT_EQ(editor.cellText(0, 0), "11");
    EXPECT_EQ(workByte(s, 1, 0), 0x22);
    openDisk(); // reads the work file again, so the buffer must be restored first
    editor.restore();
    editor.EditFeldSetEditText(0, 0, "11");
    editor.write();
    EXPECT_EQ(workByte(s, 1, 0), 0x11);
}

TEST_F(EditorTest, ReadAgainDropsUnwrittenEdits) {
    openDisk();
    editor.EditFeldSetEditText(0, 0, "99");
    editor.readAgain();
    EXPECT_EQ(editor.cellText(0, 0), "11");
}

TEST_F(EditorTest, WalkFollowsAnEditedLinkOnlyInsideTheDisk) {
    openFile(1);
    editor.options.LinkBytesRO = false;
    EXPECT_FALSE(editor.next());             // its link ends the file
    editor.EditFeldSetEditText(13, 7, "03"); // byte 125: high bits 3 -> sector $3xx
    editor.EditFeldSetEditText(14, 7, "FF");
    // The write and readAgain make the edited link the one read when the file is opened again.
    editor.write();
    editor.readAgain();
    openFile(1);
    EXPECT_FALSE(editor.enabling().naechsterSektor); // $3FF lies beyond 720 sectors
    EXPECT_FALSE(editor.next());
}

TEST_F(EditorTest, SectorBeyondTheWorkFileThrowsAndLeavesTheEditorWhereItWas) {
    openDisk();
    editor.gotoSector(5);
    s.SEK_MAX = 800; // the geometry promises more than the work file holds
    // The failed read leaves the editor on sector 5.
    EXPECT_THROW(editor.gotoSector(790), IoError);
    EXPECT_EQ(editor.sector(), 5);
}

TEST_F(EditorTest, SpartaDosImageShowsOnlyTheDiskSector) {
    // With SPARTA set the sector shows no link fields, so next sector and directory number show
    // "---".
    s.SPARTA = true;
    openDisk();
    const EditorStatus st = editor.status(" von ");
    EXPECT_EQ(st.D_Sek, "$0001");
    EXPECT_EQ(st.N_Sek, "---");
    EXPECT_EQ(st.Dir_Nr, "---");
}

namespace {

// A chain that links 10 -> 11 -> 10 forever.
Disk loopingDisk() {
    // LOOP.DAT's 200 bytes fill sectors 4 and 5; sector 5's link is then pointed back to sector 4
    // with a full count of 125, so the chain never ends.
    Disk disk = Disk::singleDensity();
    disk.addFile("LOOP.DAT", bytesOf(200, 'L'));
    const int first = 4;
    disk.sector(first + 1)[126] = static_cast<std::uint8_t>(first);
    disk.sector(first + 1)[127] = 125;
    return disk;
}

class LoopTest : public EditorTest {
  protected:
    LoopTest() : EditorTest(loopingDisk()) {}
};

} // namespace

TEST_F(LoopTest, WalkStopsAfterFourHundredAndOneSectors) {
    openFile(0);
    int steps = 0;
    // next() stops once the sector list is full: one position is taken at open and SEKTLISTE_SIZE
    // - 1 steps fill the rest, showing position 401 against the file's 2 sectors.
    while (editor.next())
        ++steps;
    EXPECT_EQ(steps, SEKTLISTE_SIZE - 1);
    EXPECT_EQ(position(), "401 von 2");
    EXPECT_FALSE(editor.enabling().naechsterSektor);
    EXPECT_TRUE(editor.previous());
    EXPECT_EQ(position(), "400 von 2");
}

namespace {

// A MyDOS file on a single-density disk whose links are 16-bit: sector 4 -> $0105 -> end.
Disk mydosLongLinkDisk() {
    // setEntry puts LONG into the first slot of sector 361 with attribute 0x46, the wide link
    // format; sector 4's link bytes 0x01 0x05 then read as next $0105, whose zero link ends the
    // file.
    Disk disk = Disk::singleDensity();
    const std::uint8_t entry[16] = {0x46, 2,   0,   4,   0,   'L', 'O', 'N',
                                    'G',  ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    disk.setEntry(361, 0, entry);
    disk.sector(4)[125] = 0x01;
    disk.sector(4)[126] = 0x05;
    disk.sector(4)[127] = 125;
    disk.sector(0x105)[127] = 10;
    return disk;
}

class MydosTest : public EditorTest {
  protected:
    MydosTest() : EditorTest(mydosLongLinkDisk()) {}
};

} // namespace

TEST_F(MydosTest, LongLinksAreFollowedAsSixteenBits) {
    s.ALISTE[0].ATTR = 0x46; // as the directory lists such an entry
    s.ALISTE[0].SECT = 4;
    s.ALISTE[0].SIZE = 2;
    openFile(0);
    // A wide link holds no file number, so Dir_Nr shows "---".
    EXPECT_EQ(editor.status(" of ").Dir_Nr, "---");
    ASSERT_TRUE(editor.next());
    EXPECT_EQ(editor.sector(), 0x105);
    EXPECT_EQ(position(), "2 von 2");
}

TEST_F(EditorTest, UnwrittenFollowsEditsWritesAndReads) {
    openDisk();
    // unwritten compares the buffer with what was last read or written: typing back the stored
    // value clears it, restore sets it, and readAgain or moving to another sector clears it.
    EXPECT_FALSE(editor.unwritten());
    editor.EditFeldSetEditText(0, 0, "22");
    EXPECT_TRUE(editor.unwritten());
    editor.EditFeldSetEditText(0, 0, "11"); // typed back to what the image holds
    EXPECT_FALSE(editor.unwritten());
    editor.EditFeldSetEditText(0, 0, "22");
    editor.write();
    EXPECT_FALSE(editor.unwritten());
    editor.restore(); // the old content, shown but not written
    EXPECT_TRUE(editor.unwritten());
    editor.readAgain();
    EXPECT_FALSE(editor.unwritten());
    editor.EditFeldSetEditText(0, 0, "33");
    editor.increment(); // a sector shown anew has nothing unwritten
    EXPECT_FALSE(editor.unwritten());
}

namespace {

// A double-density disk whose file stores the boot sectors with 128 bytes each; every
// sector's first byte is its number.
class ShortBootTest : public ::testing::Test {
  protected:
    // The boot sectors of dd.atr are stored with 128 bytes each while later sectors have 256, and
    // each sector's first byte is its number; the editor opens in disk mode.
    ShortBootTest() : editor(s) {
        Disk disk = Disk::doubleDensity();
        for (int n = 1; n <= 4; ++n)
            disk.sector(n)[0] = static_cast<std::uint8_t>(n);
        diskwriter::writeFile(dir.file("dd.atr"), disk.atrShortBootSectors());
        s.pcDirectory = dir.path();
        SEKFORMAT(s, "dd.atr");
        LESEPCFILE(s, "dd.atr");
        s.MODE = 0;
        editor.open();
    }

    testsupport::TempDir dir;
    Session s;
    SectorEditor editor;
};

} // namespace

// Bytes 128..255 of a short boot sector cannot be saved, so they are neither shown nor taken.
TEST_F(ShortBootTest, BootSectorShowsAndTakesOnlyItsStoredBytes) {
    // Cell (15, 7) is byte 127, the last stored one; row 8 would start at byte 128.
    for (const std::int32_t n : {1, 2, 3}) {
        editor.gotoSector(n);
        EXPECT_EQ(editor.bytes().size(), 128u) << n;
        EXPECT_EQ(editor.cellText(0, 0), DEZTOHEX(static_cast<std::uint16_t>(n), 2));
        EXPECT_TRUE(editor.cellEditable(15, 7));
        EXPECT_FALSE(editor.cellEditable(0, 8));
        EXPECT_FALSE(editor.cellEditable(17, 8));
        EXPECT_EQ(editor.cellText(0, 8), "");
        EXPECT_FALSE(editor.EditFeldSetEditText(0, 8, "AA"));
        EXPECT_FALSE(editor.setByte(128, 0xAA));
    }
    // Sector 4 is a full 256-byte sector, editable down to row 15.
    editor.increment();
    EXPECT_EQ(editor.sector(), 4);
    EXPECT_EQ(editor.bytes().size(), 256u);
    EXPECT_TRUE(editor.cellEditable(15, 15));
}

// The link bytes of a short boot sector are its own last three, not the padding after them.
TEST_F(ShortBootTest, LinkBytesOfABootSectorAreItsLastThree) {
    // Byte 125 lies in the link bytes of a 128-byte boot sector, so with the link read-only it is
    // written back as read, 0, while byte 0 takes its edit.
    editor.options.LinkBytesRO = true;
    editor.EditFeldSetEditText(13, 7, "AA"); // byte 125
    editor.EditFeldSetEditText(0, 0, "BB");
    editor.write();
    READATSEKTOR(s, 1);
    EXPECT_EQ(s.APUFFER[0], 0xBB);
    EXPECT_EQ(s.APUFFER[125], 0x00);
    EXPECT_FALSE(editor.unwritten());
}

// An ATR header may state any sector size; a sector shorter than the three link bytes has
// none, and the editor neither reads nor keeps bytes before the sector for them.
TEST(TinySectors, SectorShorterThanItsLinkBytesHasNoLink) {
    testsupport::TempDir dir;
    Disk disk = Disk::singleDensity();
    disk.sector(1)[0] = 0x12;
    disk.sector(1)[1] = 0x34;
    // The header states 2-byte sectors, so sector 1 holds only 0x12 and 0x34.
    diskwriter::writeFile(dir.file("tiny.atr"), disk.atr({}, 2));
    Session s;
    s.pcDirectory = dir.path();
    ASSERT_EQ(SEKFORMAT(s, "tiny.atr"), FormatCheck::Accepted);
    LESEPCFILE(s, "tiny.atr");
    SectorEditor editor(s);
    s.MODE = 0;
    editor.open();
    ASSERT_EQ(editor.bytes().size(), 2u);
    // Two bytes cannot hold the three link bytes, so there is no next sector.
    EXPECT_EQ(editor.link().next, 0);
    EXPECT_FALSE(editor.enabling().naechsterSektor);
    editor.setByte(1, 0xAB);
    editor.write(); // the link bytes are kept as read: there are none
    // Only byte 1 changed; byte 0 is written back as it was.
    EXPECT_EQ(workByte(s, 1, 0), 0x12);
    EXPECT_EQ(workByte(s, 1, 1), 0xAB);
}
