/*
 * Checks the image layer through one ImageTest session s. SEKFORMAT recognises XFD files by size
 * and ATR files by their header. READATSEKTOR and WRITEATSEKTOR work on the loaded copy, while
 * openImageInPlace must give the same sectors and never write the file. The local helpers build
 * zero-filled files, hand-made ATR headers and a dump of every sector for comparison. Further
 * tests cover the SpartaDOS flag, the status texts of IO_FEHLER with their errno mapping, and the
 * work path taken from HOME.
 */
#include "support/case_name.h"
#include "support/image_fixture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace plinth;
using diskwriter::Bytes;
using diskwriter::Disk;

namespace {

// All-zero file of the given size; the XFD cases use only its size.
Bytes sized(std::size_t size) {
    return Bytes(size, 0);
}

// Builds a 16-byte header followed by dataSize zero bytes. The paragraph count goes little-endian
// into bytes 2 and 3, with its third byte in byte 6; the sector size goes into bytes 4 and 5.
// Example: 5760 = 0x1680 gives b[2] = 0x80, b[3] = 0x16, b[6] = 0, and 5760 * 16 = 92160 data
// bytes.
Bytes atrHeader(std::uint32_t paragraphs, std::uint16_t sectorSize, std::size_t dataSize) {
    Bytes b(16 + dataSize, 0);
    b[0] = 0x96;
    b[1] = 0x02;
    b[2] = static_cast<std::uint8_t>(paragraphs);
    b[3] = static_cast<std::uint8_t>(paragraphs >> 8);
    b[4] = static_cast<std::uint8_t>(sectorSize);
    b[5] = static_cast<std::uint8_t>(sectorSize >> 8);
    b[6] = static_cast<std::uint8_t>(paragraphs >> 16);
    return b;
}

// Every sector from 0 to one past the last as READATSEKTOR gives it; empty where it throws.
std::vector<Bytes> everySector(Session& s) {
    std::vector<Bytes> sectors;
    // Starts at 0 and ends one past SEK_MAX, so both out-of-range reads take part in the
    // comparison as empty entries.
    for (std::int32_t n = 0; n <= s.SEK_MAX + 1; ++n) {
        try {
            const int size = READATSEKTOR(s, n);
            sectors.emplace_back(s.APUFFER.begin(), s.APUFFER.begin() + size);
        } catch (const IoError&) {
            sectors.emplace_back();
        }
    }
    return sectors;
}

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened yields an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

struct FormatCase {
    const char* name;
    Bytes file;
    FormatCheck result;
    std::int32_t sectorSize;
    std::int32_t sectors;
};

class FormatTest : public ImageTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, RecognisesGeometry) {
    const FormatCase& c = GetParam();
    put(c.name, c.file);
    EXPECT_EQ(SEKFORMAT(s, c.name), c.result);
    if (c.result == FormatCheck::Accepted) {
        EXPECT_EQ(s.SEK_LN, c.sectorSize);
        EXPECT_EQ(s.SEK_MAX, c.sectors);
        // Accepting also sets DD exactly for 256-byte sectors, and MSK to 255 above 1040 sectors,
        // else 3. huge.atr with 2048 sectors is the only 255 case.
        EXPECT_EQ(s.DD, c.sectorSize == 256);
        EXPECT_EQ(s.MSK, c.sectors > 1040 ? 255 : 3);
    }
}

// XFD sizes are whole disks, e.g. 184320 = 720 * 256. The same 92160 bytes named .atr are Unknown,
// and 92176 bytes named .XFD are Corrupt. ATR sizes come from paragraphs * 16: 5000 gives 625
// sectors of 128, and 11496 gives 183936 = 3 * 128 + 717 * 256, still 720 sectors. A count of
// exactly twice the data (11520 over 92160 bytes) still reads as 720 sectors, while 20000 is
// Corrupt.
INSTANTIATE_TEST_SUITE_P(
    Images, FormatTest,
    ::testing::Values(
        FormatCase{"a.xfd", sized(92160), FormatCheck::Accepted, 128, 720},
        FormatCase{"a.Xfd", sized(92160), FormatCheck::Accepted, 128, 720},
        FormatCase{"a.XFD", sized(133120), FormatCheck::Accepted, 128, 1040},
        FormatCase{"a.XFD", sized(184320), FormatCheck::Accepted, 256, 720},
        FormatCase{"a.XFD", sized(368640), FormatCheck::Accepted, 256, 1440},
        FormatCase{"a.atr", sized(92160), FormatCheck::Unknown, 0, 0},
        FormatCase{"a.XFD", sized(92176), FormatCheck::Corrupt, 0, 0},
        FormatCase{"true.atr", atrHeader(5760, 128, 92160), FormatCheck::Accepted, 128, 720},
        FormatCase{"halved.atr", atrHeader(11520, 128, 92160), FormatCheck::Accepted, 128, 720},
        FormatCase{"short.atr", atrHeader(5000, 128, 92160), FormatCheck::Accepted, 128, 625},
        FormatCase{"toolong.atr", atrHeader(20000, 128, 92160), FormatCheck::Corrupt, 0, 0},
        FormatCase{"dd.atr", atrHeader(11520, 256, 184320), FormatCheck::Accepted, 256, 720},
        FormatCase{"ddboot.atr", atrHeader(11496, 256, 183936), FormatCheck::Accepted, 256, 720},
        FormatCase{"ed.atr", atrHeader(8320, 128, 133120), FormatCheck::Accepted, 128, 1040},
        FormatCase{"big.atr", atrHeader(23040, 256, 368640), FormatCheck::Accepted, 256, 1440},
        FormatCase{"huge.atr", atrHeader(32768, 256, 524288), FormatCheck::Accepted, 256, 2048},
        FormatCase{"s512.atr", atrHeader(5760, 512, 92160), FormatCheck::Accepted, 512, 180},
        FormatCase{"zero.atr", atrHeader(5760, 0, 92160), FormatCheck::Corrupt, 0, 0},
        FormatCase{"tiny.atr", Bytes{0x96}, FormatCheck::Unknown, 0, 0}),
    [](const auto& info) {
        // Name plus file size, since several cases share the name a.XFD.
        return testsupport::caseName(info.param.name) + "_" +
               std::to_string(info.param.file.size());
    });

// A missing file reports NotOpened with a positive IOSTA and MSK 3.
TEST_F(ImageTest, MissingFileIsRefusedSilently) {
    EXPECT_EQ(SEKFORMAT(s, "none.atr"), FormatCheck::NotOpened);
    EXPECT_GT(s.IOSTA, 0);
    EXPECT_EQ(s.MSK, 3);
}

TEST_F(ImageTest, SectorsAreReadPastTheHeaderWhateverFollowsTheImage) {
    Disk disk = Disk::singleDensity();
    disk.sector(1)[0] = 0xAB;
    disk.sector(720)[127] = 0xCD;
    Bytes file = disk.atr();
    file.insert(file.end(), {1, 2, 3, 4, 5}); // bytes after the image belong to no sector
    ASSERT_EQ(load("a.atr", file), FormatCheck::Accepted);
    EXPECT_EQ(s.IOSTA, 0);
    // dataBytes counts 720 * 128 = 92160, so the five trailing bytes are not part of it.
    EXPECT_EQ(s.image->geometry().dataBytes(), 92160);
    EXPECT_EQ(READATSEKTOR(s, 1), 128);
    EXPECT_EQ(s.APUFFER[0], 0xAB);
    READATSEKTOR(s, 720);
    EXPECT_EQ(s.APUFFER[127], 0xCD);
    EXPECT_FALSE(s.SPARTA);
}

TEST_F(ImageTest, SectorBeyondTheImageThrows) {
    ASSERT_EQ(load("a.xfd", Disk::singleDensity().xfd()), FormatCheck::Accepted);
    EXPECT_NO_THROW(READATSEKTOR(s, 720));
    EXPECT_THROW(READATSEKTOR(s, 721), IoError);
    EXPECT_THROW(READATSEKTOR(s, 0), IoError);
    EXPECT_THROW(WRITEATSEKTOR(s, 721), IoError);
    EXPECT_FALSE(s.image->modified()) << "a failed write must not change the image";
}

TEST_F(ImageTest, WriteSectorChangesOnlyThatRecord) {
    ASSERT_EQ(load("a.atr", Disk::doubleDensity().atr()), FormatCheck::Accepted);
    std::fill(s.APUFFER.begin(), s.APUFFER.begin() + 256, 0x5A);
    WRITEATSEKTOR(s, 10);
    // The buffer is cleared before reading back, so 0x5A can only come from the image.
    s.APUFFER.assign(s.APUFFER.size(), 0);
    EXPECT_EQ(READATSEKTOR(s, 10), 256);
    EXPECT_EQ(s.APUFFER[0], 0x5A);
    EXPECT_EQ(s.APUFFER[255], 0x5A);
    READATSEKTOR(s, 11);
    EXPECT_EQ(s.APUFFER[0], 0);
}

TEST_F(ImageTest, ShortBootSectorsArePaddedSoEverySectorSitsAtItsPlace) {
    Disk disk = Disk::doubleDensity();
    disk.sector(3)[0] = 0x33;
    disk.sector(720)[255] = 0x72;
    disk.addFile("FILE.TXT", std::string(600, 'f')); // from sector 4 on
    const Bytes file = disk.atrShortBootSectors();
    // 183952 = 16-byte header + 3 * 128 + 717 * 256: the first three sectors are stored at half
    // length.
    ASSERT_EQ(file.size(), 183952u);
    EXPECT_EQ(loadAndList(disk), 0) << "a full-size image of the same disk";
    ASSERT_EQ(load("dd.atr", file), FormatCheck::Accepted);
    EXPECT_TRUE(s.shortBootSectors);
    EXPECT_EQ(s.SEK_MAX, 720);
    READATSEKTOR(s, 3);
    EXPECT_EQ(s.APUFFER[0], 0x33);
    READATSEKTOR(s, 4);
    EXPECT_EQ(s.APUFFER[0], 'f');
    READATSEKTOR(s, 720);
    EXPECT_EQ(s.APUFFER[255], 0x72);
    EXPECT_EQ(ATLISTE(s), 0);
    EXPECT_EQ(s.ALISTE[0].NAME, "FILE    .TXT");

    ASSERT_EQ(load("full.atr", disk.atr()), FormatCheck::Accepted);
    EXPECT_FALSE(s.shortBootSectors) << "the layout is forgotten with the next image";
}

// A command that only reads takes the sectors from the image file as it lies: each one must
// read as from the work copy, and the image must never be written.
TEST_F(ImageTest, ImageReadInPlaceGivesTheSectorsOfTheLoadedCopy) {
    Disk sd = Disk::singleDensity();
    sd.sector(1)[0] = 0xAB;
    sd.sector(720)[127] = 0xCD;
    sd.addFile("A.TXT", std::string(300, 'a'));
    Bytes partialBlock = sd.atr();
    partialBlock.insert(partialBlock.end(), {1, 2, 3, 4, 5});
    Disk dd = Disk::doubleDensity();
    dd.sector(3)[0] = 0x33;
    dd.sector(720)[255] = 0x72;
    dd.addFile("FILE.TXT", std::string(600, 'f'));
    Disk sparta = Disk::singleDensity();
    sparta.sector(1)[7] = 0x80;
    const std::pair<const char*, Bytes> images[] = {
        {"sd.atr", partialBlock},     {"sd.xfd", sd.xfd()},
        {"dd.atr", dd.atr()},         {"short.atr", dd.atrShortBootSectors()},
        {"sparta.atr", sparta.atr()},
    };
    for (const auto& [name, file] : images) {
        ASSERT_EQ(load(name, file), FormatCheck::Accepted) << name;
        // The sectors of the loaded copy are recorded first. The in-place open must give the same
        // list, including the throws at 0 and past the end.
        const std::vector<Bytes> copied = everySector(s);
        const bool spartaMark = s.SPARTA;
        // SPARTA is inverted before the in-place open, so the check that follows passes only if
        // the open sets it again from the file.
        s.SPARTA = !spartaMark;
        openImageInPlace(s, name);
        EXPECT_EQ(s.IOSTA, 0) << name;
        EXPECT_EQ(s.SPARTA, spartaMark) << name;
        EXPECT_EQ(everySector(s), copied) << name;
        // Writing does not throw, yet the file on disk must stay byte for byte as it was written.
        EXPECT_NO_THROW(WRITEATSEKTOR(s, 1)) << name;
        EXPECT_EQ(fileBytes(dir.file(name)), file) << name << ": a write reached the file";
    }
    // After a normal load, a write to sector 5 likewise leaves copied.atr unchanged on disk.
    ASSERT_EQ(load("copied.atr", dd.atr()), FormatCheck::Accepted);
    EXPECT_NO_THROW(WRITEATSEKTOR(s, 5)) << "the next copy is the work file again";
    EXPECT_EQ(fileBytes(dir.file("copied.atr")), dd.atr());
}

TEST_F(ImageTest, SpartaDosMarkIsByteSevenOfSectorOne) {
    Disk disk = Disk::singleDensity();
    disk.sector(1)[7] = 0x80;
    ASSERT_EQ(load("sparta.atr", disk.atr()), FormatCheck::Accepted);
    EXPECT_TRUE(s.SPARTA);
}

// DOS 2 knows 128- and 256-byte sectors only; a 512-byte image (SpartaDOS X, often without
// the mark) is refused like a SpartaDOS disk.
TEST_F(ImageTest, FiveHundredTwelveByteSectorsAreNoDos2Disk) {
    // This header has 512-byte sectors over zero data with no mark set, and still sets SPARTA; the
    // next DOS 2 load clears it.
    ASSERT_EQ(load("sdx.atr", atrHeader(5760, 512, 92160)), FormatCheck::Accepted);
    EXPECT_TRUE(s.SPARTA);
    ASSERT_EQ(load("dos2.atr", Disk::singleDensity().atr()), FormatCheck::Accepted);
    EXPECT_FALSE(s.SPARTA);
}

// The header decides, not the name: an ATR file called "*.img" or "*.dsk" is read as ATR.
TEST_F(ImageTest, AtrUnderAnotherExtensionDropsItsHeader) {
    Disk disk = Disk::singleDensity();
    disk.addFile("HELLO.TXT", "hello");
    for (const char* name : {"disk.img", "disk.dsk", "DISK.Atr"}) {
        ASSERT_EQ(load(name, disk.atr()), FormatCheck::Accepted) << name;
        openRootDirectory(s);
        // The same single-entry directory and free count must appear under every name, mixed-case
        // .Atr included.
        ASSERT_EQ(s.SRT_MAX, 0) << name;
        EXPECT_EQ(s.ALISTE[0].NAME, "HELLO   .TXT") << name;
        EXPECT_EQ(s.FREI, disk.freeSectors()) << name;
    }
}

TEST(IoText, StatusNumbersAndFallback) {
    EXPECT_EQ(IO_FEHLER(5), "File RO - access denied");
    EXPECT_EQ(IO_FEHLER(101), "Disk full");
    EXPECT_EQ(IO_FEHLER(157), "Unknown disk size");
    EXPECT_EQ(IO_FEHLER(42), "I/O-Error #42");
}

// A device error must not read as a refused access, whatever the operation.
TEST(IoText, ErrnoMapsToStatusText) {
    struct Case {
        int err;
        int fallback;
        const char* text;
    };
    // EACCES and EPERM give the access text, ENOSPC the disk-full text and EROFS Disk RO, whatever
    // the fallback. EIO and EISDIR take the fallback's text, so the same EIO reads as unreadable
    // or full depending on the operation.
    const Case cases[] = {
        {EACCES, io::NotReadable, "File RO - access denied"},
        {EPERM, io::DiskFull, "File RO - access denied"},
        {ENOSPC, io::NotReadable, "Disk full"},
        {EROFS, io::DiskFull, "Disk RO"},
        {EIO, io::NotReadable, "File not readable"},
        {EIO, io::DiskFull, "Disk full"},
        {EISDIR, io::NotReadable, "File not readable"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IO_FEHLER(ioStatusFromErrno(c.err, c.fallback)), c.text) << std::strerror(c.err);
    EXPECT_EQ(ioStatusFromErrno(ENOENT, io::NotReadable), io::NotFound);
}

TEST(WorkPath, HomeDirectoryWithTrailingSlash) {
    testsupport::TempDir home;
    const std::string old = std::getenv("HOME") ? std::getenv("HOME") : "";
    // HOME points at a temporary folder only around TMPPFAD and is set back before the checks, so
    // later tests see the old value.
    setenv("HOME", home.path().c_str(), 1);
    Session s;
    TMPPFAD(s);
    setenv("HOME", old.c_str(), 1);
    EXPECT_EQ(s.STAMMPFAD, home.path() + "/");
    EXPECT_EQ(s.IOSTA, 0);
    EXPECT_FALSE(std::filesystem::exists(home.file("atari.tmp"))) << "no shared work file";
}
