// One loaded image over every layout the program reads: sectors where they belong, writes
// kept in the image until saved, and a save that gives back the file's own layout.
#include "diskwriter/diskwriter.h"
#include "dos/directory.h"
#include "image/disk_image.h"
#include "image/image.h"
#include "support/marked_disk.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using testsupport::readAll;

namespace {

using diskwriter::Bytes;
using diskwriter::Disk;
using namespace plinth;
using testsupport::markedDisk;

// Saves the session's image to path through saveAs and returns its io status, which each test
// asserts is io::Ok.
int save(Session& session, const std::string& path) {
    return session.image->saveAs(path);
}

// One layout: the test name, the file name, the exact file bytes, the geometry the loader must
// report, and dataOffset. dataOffset is where the first sector's data starts in the file: 16 after
// an ATR header, 0 for headerless xfd.
struct Layout {
    const char* name;
    const char* file;
    Bytes bytes;
    Geometry geometry;
    std::int64_t dataOffset;
};

// Where the file keeps sector n.
std::int64_t fileOffset(const Layout& c, std::int32_t n) {
    // Adds the header size to Geometry::offset(n), so positions after short boot sectors come from
    // the image's own geometry rather than from a fixed sector size.
    return c.dataOffset + c.geometry.offset(n);
}

// Only the short-boot entry sets the geometry's third field to true. disk.img carries an ATR
// header under another name, so its data starts at 16.
const Layout layouts[] = {
    {"singleDensity", "sd.atr", markedDisk(720, 128).atr(), {720, 128, false}, 16},
    {"enhancedDensity", "ed.atr", markedDisk(1040, 128).atr(), {1040, 128, false}, 16},
    {"doubleDensityShortBoot",
     "dd.atr",
     markedDisk(720, 256).atrShortBootSectors(),
     {720, 256, true},
     16},
    {"doubleDensityFullBoot", "ddfull.atr", markedDisk(720, 256).atr(), {720, 256, false}, 16},
    {"sectorsOf512", "hd.atr", markedDisk(720, 512).atr(), {720, 512, false}, 16},
    {"xfd", "sd.xfd", markedDisk(720, 128).xfd(), {720, 128, false}, 0},
    {"atrUnderAnotherName", "disk.img", markedDisk(720, 128).atr(), {720, 128, false}, 16},
};

class DiskImageLayout : public ::testing::TestWithParam<Layout> {
  protected:
    DiskImageLayout() { s.pcDirectory = dir.path(); }

    // Writes the original bytes afresh on each call, so each pass of the in-memory/in-place loops
    // starts unsaved even after an earlier pass saved over the file. A failing ASSERT here only
    // leaves this helper, not the test.
    void load(bool inPlace) {
        const Layout& c = GetParam();
        diskwriter::writeFile(dir.file(c.file), c.bytes);
        ASSERT_EQ(SEKFORMAT(s, c.file), FormatCheck::Accepted);
        inPlace ? openImageInPlace(s, c.file) : LESEPCFILE(s, c.file);
        ASSERT_EQ(s.IOSTA, io::Ok);
        ASSERT_TRUE(s.image);
    }

    testsupport::TempDir dir;
    Session s;
};

TEST_P(DiskImageLayout, GeometryAndEverySectorAtItsPlace) {
    const Layout& c = GetParam();
    for (const bool inPlace : {false, true}) {
        load(inPlace);
        ASSERT_EQ(s.image->geometry(), c.geometry);
        EXPECT_EQ(s.SEK_LN, c.geometry.sectorSize);
        EXPECT_EQ(s.SEK_MAX, c.geometry.sectors);
        for (std::int32_t n = 1; n <= c.geometry.sectors; ++n) {
            const auto sector = s.image->read(n);
            ASSERT_EQ(sector.size(), static_cast<std::size_t>(c.geometry.sectorSize));
            const auto at = static_cast<std::size_t>(fileOffset(c, n));
            // storedSize can be less than sectorSize (128 of 256 for a short boot sector). Only
            // that many bytes come from the file, and the rest must read as zero.
            const auto stored = static_cast<std::size_t>(c.geometry.storedSize(n));
            ASSERT_TRUE(std::equal(sector.begin(), sector.begin() + stored, c.bytes.begin() + at))
                << "sector " << n << (inPlace ? " in place" : " in memory");
            ASSERT_TRUE(std::all_of(sector.begin() + stored, sector.end(),
                                    [](std::uint8_t b) { return b == 0; }));
        }
        EXPECT_THROW(s.image->read(0), IoError);
        EXPECT_THROW(s.image->read(c.geometry.sectors + 1), IoError);
    }
}

TEST_P(DiskImageLayout, SavingUnchangedGivesTheSameFile) {
    const Layout& c = GetParam();
    for (const bool inPlace : {false, true}) {
        load(inPlace);
        // Saves over the file it was loaded from; the result must equal the original, header
        // included.
        ASSERT_EQ(save(s, dir.file(c.file)), io::Ok);
        EXPECT_EQ(readAll(dir.file(c.file)), c.bytes);
    }
}

TEST_P(DiskImageLayout, WrittenByteChangesExactlyThatByteOfTheSavedFile) {
    const Layout& c = GetParam();
    for (const bool inPlace : {false, true}) {
        diskwriter::writeFile(dir.file(c.file), c.bytes);
        load(inPlace);
        // The next-to-last sector lies past any short boot sectors, so its expected position
        // exercises the whole offset computation.
        const std::int32_t n = c.geometry.sectors - 1;
        READATSEKTOR(s, n);
        s.APUFFER[5] ^= 0xFF;
        // The write changes only the image, which modified() reports until the save clears it; the
        // saved file then differs in this one byte.
        WRITEATSEKTOR(s, n);
        EXPECT_TRUE(s.image->modified());
        ASSERT_EQ(save(s, dir.file(c.file)), io::Ok);
        EXPECT_FALSE(s.image->modified());
        Bytes expected = c.bytes;
        expected[static_cast<std::size_t>(fileOffset(c, n) + 5)] ^= 0xFF;
        EXPECT_EQ(readAll(dir.file(c.file)), expected) << (inPlace ? "in place" : "in memory");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DiskImageLayout, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return info.param.name; });

class DiskImageTest : public ::testing::Test {
  protected:
    DiskImageTest() { s.pcDirectory = dir.path(); }

    // Works on any session and sets its pcDirectory each time, so a freshly made Session can
    // reload a file the test has just saved.
    void load(Session& session, const std::string& name, bool inPlace = false) {
        session.pcDirectory = dir.path();
        ASSERT_EQ(SEKFORMAT(session, name), FormatCheck::Accepted);
        inPlace ? openImageInPlace(session, name) : LESEPCFILE(session, name);
        ASSERT_EQ(session.IOSTA, io::Ok);
    }

    testsupport::TempDir dir;
    Session s;
};

// The 512-byte image of a SpartaDOS hard disk was once saved as a quarter of itself.
TEST_F(DiskImageTest, SectorsOf512BytesAreSavedWholeWithTheirHeader) {
    // Expected size is 16 + 720 * 512 = 368656: the header unchanged and every sector at full
    // length. Byte 16 is sector 1's first byte, where 0x42 was written. A fresh session must read
    // the copy back as 720 sectors of 512.
    const Bytes file = markedDisk(720, 512).atr();
    diskwriter::writeFile(dir.file("hd.atr"), file);
    load(s, "hd.atr", true);
    READATSEKTOR(s, 1);
    s.APUFFER[0] = 0x42;
    WRITEATSEKTOR(s, 1);
    ASSERT_EQ(save(s, dir.file("out.atr")), io::Ok);
    const Bytes out = readAll(dir.file("out.atr"));
    ASSERT_EQ(out.size(), 368656u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 16), Bytes(file.begin(), file.begin() + 16));
    EXPECT_EQ(out[16], 0x42);
    Session again;
    load(again, "out.atr");
    EXPECT_EQ(again.SEK_MAX, 720);
    EXPECT_EQ(again.SEK_LN, 512);
}

// Only the first 128 bytes of a short boot sector are stored: what reads back is what a
// save keeps.
TEST_F(DiskImageTest, ShortBootSectorKeepsItsFirst128Bytes) {
    diskwriter::writeFile(dir.file("dd.atr"), markedDisk(720, 256).atrShortBootSectors());
    load(s, "dd.atr");
    EXPECT_EQ(s.image->geometry().storedSize(1), 128);
    EXPECT_EQ(s.image->geometry().storedSize(4), 256);
    std::fill(s.APUFFER.begin(), s.APUFFER.begin() + 256, 0xAA);
    // 256 bytes of 0xAA go into sector 2, yet only byte 127 comes back set and byte 128 reads
    // zero: a short boot sector keeps only its stored part.
    WRITEATSEKTOR(s, 2);
    const auto sector = s.image->read(2);
    EXPECT_EQ(sector[127], 0xAA);
    EXPECT_EQ(sector[128], 0x00);
}

// The header counts the data in 16-byte paragraphs. For a sector size that is not a multiple
// of 16 the count is rounded up, or the copy would reload one sector short. Read in place, a
// sector larger than a page is read whole too.
TEST_F(DiskImageTest, OddSectorSizeSurvivesACopy) {
    for (const int size : {100, 130, 257, 5000})
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (inPlace ? " in place" : " in memory"));
            const Disk disk = markedDisk(9, size);
            // For size 100 the nine sectors hold 900 bytes, giving (900 + 15) / 16 = 57 paragraphs
            // or 912 bytes. For 5000 it is 45015 / 16 = 2813 paragraphs.
            const auto paragraphs = static_cast<std::uint32_t>((9 * size + 15) / 16);
            diskwriter::writeFile(dir.file("odd.atr"), disk.atr(paragraphs));
            load(s, "odd.atr", inPlace);
            ASSERT_EQ(s.image->geometry().sectors, 9);
            EXPECT_EQ(s.image->read(9)[std::size_t(size - 1)], 0);
            EXPECT_EQ(s.image->read(8)[0], 8);
            ASSERT_EQ(save(s, dir.file("copy.atr")), io::Ok);
            EXPECT_EQ(readAll(dir.file("copy.atr")), disk.atr(paragraphs));
            Session again;
            load(again, "copy.atr");
            EXPECT_EQ(again.image->geometry().sectors, 9);
            EXPECT_EQ(again.image->read(9)[0], 9);
        }
}

// Saving over the very file keeps what follows the counted image; a copy elsewhere holds the
// image alone.
TEST_F(DiskImageTest, BytesAfterTheImageSurviveASaveOverTheFile) {
    // 5000 paragraphs are 80000 bytes, or 625 sectors of 128. The other 95 sectors and the three
    // extra bytes lie outside the counted image.
    Bytes file = markedDisk(720, 128).atr(5000); // the header counts 625 of 720 sectors
    file.insert(file.end(), {1, 2, 3});
    for (const bool inPlace : {false, true}) {
        diskwriter::writeFile(dir.file("short.atr"), file);
        load(s, "short.atr", inPlace);
        READATSEKTOR(s, 7);
        s.APUFFER[1] = 0x77;
        WRITEATSEKTOR(s, 7);
        ASSERT_EQ(save(s, dir.file("short.atr")), io::Ok);
        Bytes expected = file;
        // Sector 7, byte 1 sits at 16 + 6 * 128 + 1 = 785; every other byte, the trailing ones
        // included, must stay as it was.
        expected[16 + 6 * 128 + 1] = 0x77;
        EXPECT_EQ(readAll(dir.file("short.atr")), expected);
        ASSERT_EQ(save(s, dir.file("short.atr")), io::Ok) << "a second save";
        EXPECT_EQ(readAll(dir.file("short.atr")), expected);
        ASSERT_EQ(save(s, dir.file("copy.atr")), io::Ok);
        // A copy holds only the header and the counted sectors: 16 + 80000 = 80016 bytes.
        EXPECT_EQ(readAll(dir.file("copy.atr")).size(), 16u + 625 * 128);
    }
}

// Two desktop programs on one home folder, each with its own session: a write and a save in
// one never reach the other's image or what it has loaded.
TEST_F(DiskImageTest, TwoProgramsNeverShareTheirImages) {
    Disk first = Disk::singleDensity();
    first.addFile("FIRST.TXT", std::string_view("one"));
    first.sector(700)[0] = 0xA7;
    Disk second = Disk::doubleDensity();
    second.addFile("SECOND.TXT", std::string_view("two"));
    diskwriter::writeFile(dir.file("first.atr"), first.atr());
    diskwriter::writeFile(dir.file("second.atr"), second.atr());
    Session a;
    Session b;
    load(a, "first.atr");
    load(b, "second.atr");
    openRootDirectory(a);
    openRootDirectory(b);

    // Byte 5 of sector 361 is the first letter of the second disk's first directory name, as the
    // later listing ZECOND shows.
    READATSEKTOR(b, 361);
    b.APUFFER[5] = 'Z';
    WRITEATSEKTOR(b, 361);
    ASSERT_EQ(save(b, dir.file("second.atr")), io::Ok);

    // Session a still reads its own marked byte and lists FIRST, and saving it gives back
    // first.atr exactly.
    READATSEKTOR(a, 700);
    EXPECT_EQ(a.APUFFER[0], 0xA7);
    openRootDirectory(a);
    EXPECT_EQ(a.ALISTE[0].NAME, "FIRST   .TXT");
    ASSERT_EQ(save(a, dir.file("first.atr")), io::Ok);
    EXPECT_EQ(readAll(dir.file("first.atr")), first.atr());
    openRootDirectory(b);
    EXPECT_EQ(b.ALISTE[0].NAME, "ZECOND  .TXT");
}

} // namespace
