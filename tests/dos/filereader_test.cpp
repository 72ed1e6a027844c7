/*
 * Tests the reader that follows a file's sector chain into the session buffer APUFFER. LESEFILE
 * copies the data bytes of each sector and returns the index of the last byte written. LESETEXT
 * reads the same way and then expands packed text and converts bytes for display. readLink and
 * linkFormat decode a sector's three trailing bytes into next sector, file number and count,
 * choosing narrow or wide links by the entry flag and a second value. Each test builds a disk with
 * diskwriter, loads it through the ImageTest fixture and calls the reader on session s, whose
 * SEK_MAX, PUFF_MAX and EOLC bound or steer the result; SAVEFILE writes buffer bytes back to a
 * file.
 */
#include "dos/filereader.h"
#include "dos/sector_link.h"
#include "support/image_fixture.h"

#include <fstream>
#include <iterator>

using namespace plinth;
using diskwriter::Disk;

namespace {

// Buffer contents up to and including index last, the value the readers return; a last of -1 gives
// an empty string.
std::string buffer(const Session& s, std::int32_t last) {
    return std::string(s.APUFFER.begin(), s.APUFFER.begin() + (last + 1));
}

// A one-sector file at sector 4 whose bytes, count and link are given directly.
void rawSector(Disk& disk, int n, std::string_view data, int count, int next) {
    // The data goes to the start of sector n; the last three bytes become link high byte, link low
    // byte and count, so next 0x3FF gives 0x03 and 0xFF. The whole high byte is written, so no
    // file number is added.
    auto sec = disk.sector(n);
    std::copy(data.begin(), data.end(), sec.begin());
    sec[sec.size() - 3] = static_cast<std::uint8_t>(next >> 8);
    sec[sec.size() - 2] = static_cast<std::uint8_t>(next);
    sec[sec.size() - 1] = static_cast<std::uint8_t>(count);
}

// Puts the six identifying bytes LESETEXT looks for in front of body; with only the first five the
// file is treated as plain text, see the five id bytes case.
std::string packed(std::string_view body) {
    return std::string("\xFF\xF0\xE1\xE3\xEB\xFE", 6) + std::string(body);
}

} // namespace

TEST_F(ImageTest, ReadsAChainAcrossSectors) {
    Disk disk = Disk::singleDensity();
    std::string data;
    // 1000 bytes span eight 125-byte sectors, so seven links are followed and the return is 999,
    // the last index.
    for (int i = 0; i < 1000; ++i)
        data += static_cast<char>(i * 7);
    const int first = disk.addFile("DATA.BIN", data);
    loadAndList(disk);
    const std::int32_t last = LESEFILE(s, first);
    EXPECT_EQ(last, 999);
    EXPECT_EQ(buffer(s, last), data);
}

// MyDOS writes 16-bit links (flag bit 0x04) on disks above 1023 sectors: a chain through
// sectors 1024 and up reads whole, and the high link byte is not taken for a file number.
TEST_F(ImageTest, MyDosWideLinksReachTheTopOfAnEnhancedDisk) {
    Disk disk(1040, 128, diskwriter::Dos::MyDos);
    // 1010 full sectors of filler push the next file above sector 1000, so its chain uses sectors
    // past 1023.
    disk.addFile("FILLER.DAT", std::string(1010 * 125, 'f'), 0x46);
    std::string data;
    for (int i = 0; i < 2000; ++i)
        data += static_cast<char>('a' + i % 26);
    const int first = disk.addFile("TOP.TXT", data, 0x66);
    ASSERT_GT(first, 1000);
    loadAndList(disk);
    // The filler is entry 0; names are listed as eight characters, a dot and the extension.
    ASSERT_EQ(s.ALISTE[1].NAME, "TOP     .TXT");
    selectEntry(s, 1);
    EXPECT_EQ(s.SEK_NR, first);
    const std::int32_t last = LESEFILE(s, s.SEK_NR);
    EXPECT_EQ(buffer(s, last), data);
    // Plain letters pass text conversion unchanged, so the text read also ends at index 1999.
    EXPECT_EQ(LESETEXT(s, s.SEK_NR), 1999);
}

TEST(SectorLink, FileNumberOrWideByFlagAndDisk) {
    std::uint8_t sector[128] = {};
    sector[125] = 0x17; // file number 5, high bits 3
    sector[126] = 0x10;
    sector[127] = 99;
    // Narrow format: the low two bits of byte 125 with byte 126 give 0x310, the top six bits give
    // file number 5, and byte 127 is the count.
    const SectorLink narrow = readLink(sector, linkFormat(0x42, 3));
    EXPECT_EQ(narrow.next, 0x310);
    EXPECT_EQ(narrow.fileNumber, 5);
    EXPECT_EQ(narrow.count, 99);
    // Flag 0x46, flag 0x66 or a second argument of 255 each select wide links: byte 125 is taken
    // whole as the high byte, giving 0x1710, and the file number is -1.
    for (const LinkFormat wide :
         {linkFormat(0x46, 3), linkFormat(0x66, 3), linkFormat(0x42, 255)}) {
        const SectorLink link = readLink(sector, wide);
        EXPECT_EQ(link.next, 0x1710);
        EXPECT_EQ(link.fileNumber, -1);
    }
}

TEST_F(ImageTest, CountZeroStillDeliversTheFirstByte) {
    Disk disk = Disk::singleDensity();
    // Sector 4 claims a count of 0 but holds Q; sector 5 with count 40 is the control.
    rawSector(disk, 4, "Q", 0, 0);
    rawSector(disk, 5, std::string(40, 'z'), 40, 0);
    loadAndList(disk);
    // A return of 0 means one byte was delivered.
    EXPECT_EQ(LESEFILE(s, 4), 0);
    EXPECT_EQ(s.APUFFER[0], 'Q');
    EXPECT_EQ(LESEFILE(s, 5), 39);
}

TEST_F(ImageTest, LinkToLastSectorOrBeyondEndsTheFile) {
    Disk disk = Disk::singleDensity();
    // Both links end the chain: 720 is this disk's last sector and 0x3FF lies past it, so each
    // read gives only its own two bytes and returns 1; the CD in sector 720 is never read.
    rawSector(disk, 4, "AB", 2, 720);
    rawSector(disk, 720, "CD", 2, 0);
    rawSector(disk, 5, "EF", 2, 0x3FF);
    loadAndList(disk);
    EXPECT_EQ(LESEFILE(s, 4), 1);
    EXPECT_EQ(LESEFILE(s, 5), 1);
}

TEST_F(ImageTest, LoopingChainStopsAtBufferLimit) {
    Disk disk = Disk::singleDensity();
    // Sector 4 links to itself and LESEFILE has no loop check: it reads until the 32768-byte
    // buffer is full, or until PUFF_MAX bytes, here 100, returning 99.
    rawSector(disk, 4, std::string(125, 'L'), 125, 4);
    loadAndList(disk);
    EXPECT_EQ(LESEFILE(s, 4), 32767);
    s.PUFF_MAX = 100;
    EXPECT_EQ(LESEFILE(s, 4), 99);
}

TEST_F(ImageTest, LongFileIsCutAt32768Bytes) {
    Disk disk = Disk::singleDensity();
    // 37500 bytes span 300 sectors; only the first 32768 reach the buffer.
    const int first = disk.addFile("LONG.DAT", std::string(37500, 'x'));
    loadAndList(disk);
    EXPECT_EQ(LESEFILE(s, first), 32767);
}

TEST_F(ImageTest, CountAboveDataAreaNeverDeliversLinkBytes) {
    Disk disk = Disk::singleDensity();
    // A count of 255 is clamped to the 125 data bytes, so the three link bytes never enter the
    // buffer.
    rawSector(disk, 4, std::string(125, 'd'), 255, 0);
    loadAndList(disk);
    const std::int32_t last = LESEFILE(s, 4);
    EXPECT_EQ(last, 124);
    EXPECT_EQ(buffer(s, last), std::string(125, 'd'));
}

// The image's own geometry bounds a chain, whatever the session's fields say.
TEST_F(ImageTest, ChainPastTheImageEndsTheFile) {
    Disk disk(400, 128);
    // The disk has 400 sectors, but the image file is cut to a 16-byte header plus 380 sectors, so
    // the linked sector 390 is not in it.
    rawSector(disk, 4, "AB", 2, 390);
    diskwriter::Bytes file = disk.atr(380 * 128 / 16);
    file.resize(16 + 380 * 128);
    ASSERT_EQ(load("a.atr", file), FormatCheck::Accepted);
    // SEK_MAX is raised to 400 to show that the reader checks the loaded image, not this field;
    // reading sector 390 directly throws.
    s.SEK_MAX = 400;
    EXPECT_EQ(LESEFILE(s, 4), 1);
    EXPECT_THROW(READATSEKTOR(s, 390), IoError);
}

TEST_F(ImageTest, LinkHighBitsFollowTheMask) {
    // The same link bytes mean sector 0x0510 on a big disk and 0x110 with file number 1
    // on a small one.
    for (const int sectors : {1440, 720}) {
        Disk disk(sectors, 256);
        // Link bytes 0x05 0x10: on 1440 sectors 0x05 is all high byte, giving 0x0510; on 720 its
        // top six bits are file number 1 and its low two bits 01 give 0x110.
        const int target = sectors > 1040 ? 0x0510 : 0x0110;
        rawSector(disk, 4, "A", 1, 0x0510);
        rawSector(disk, target, "B", 1, 0);
        loadAndList(disk);
        const std::int32_t last = LESEFILE(s, 4);
        EXPECT_EQ(buffer(s, last), "AB") << sectors;
    }
}

// One text case: what names the test, stored is the file's bytes, text is the buffer LESETEXT must
// leave.
struct TextCase {
    const char* what;
    std::string stored;
    std::string text;
};

class TextTest : public ImageTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextTest, ReadsAndConverts) {
    Disk disk = Disk::singleDensity();
    const int first = disk.addFile("T.TXT", GetParam().stored);
    loadAndList(disk);
    EXPECT_EQ(buffer(s, LESETEXT(s, first)), GetParam().text);
}

// In packed text 0x7E takes a length and a distance and copies that many bytes from that far back
// in the output, overlap allowed (length 5, distance 1 after X gives six X); 0x7F takes a count
// and a byte and repeats it. A zero after either code emits the code byte itself, a distance of 0
// or one reaching before the start adds nothing, and a code cut off by the file's end is dropped
// or left as text.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextTest,
    ::testing::Values(
        TextCase{"copy", packed("AB\x7E\x02\x02"), "ABAB"},
        TextCase{"overlapping copy", packed("X\x7E\x05\x01"), "XXXXXX"},
        TextCase{"run", packed(std::string("\x7F\x05-", 3)), "-----"},
        TextCase{"literal 7E", packed(std::string("\x7E\x00", 2)), "."},
        TextCase{"literal 7F", packed(std::string("a\x7F\x00z", 4)), "a\tz"},
        TextCase{"copy repeats run codes", packed(std::string("\x7F\x03*\x7E\x03\x03", 6)),
                 "******"},
        TextCase{"copy before start adds nothing", packed("A\x7E\x02\x09Z"), "AZ"},
        TextCase{"copy distance zero adds nothing", packed(std::string("A\x7E\x02\x00Z", 5)), "AZ"},
        TextCase{"cut-off copy code", packed("AB\x7E\x02"), "AB"},
        TextCase{"cut-off run code", packed("AB\x7F\x05"), "AB\t."},
        TextCase{"five id bytes only",
                 "\xFF\xF0\xE1\xE3\xEB"
                 "A\x7E\x02\x02",
                 ".....A..."},
        TextCase{"umlauts", "\x0A\x0B\x0C\x0F\x10\x7B", "\x81\x84\x99\x94\x9A\x8E"},
        TextCase{"end of line and inverse", "AB\x9B\xC1\x1B}\x7F\x80\x09", "AB\r..\x0C\t.\t"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // what becomes an underscore.
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(ImageTest, EndOfLineByteIsConfigurable) {
    Disk disk = Disk::singleDensity();
    const int first = disk.addFile("T.TXT", "a\x0A"
                                            "b\x9B");
    loadAndList(disk);
    // With EOLC 10 the byte 0x0A ends a line and becomes a carriage return, while 0x9B is no
    // longer special and shows as a dot.
    s.EOLC = 10;
    EXPECT_EQ(buffer(s, LESETEXT(s, first)), "a\rb.");
}

TEST_F(ImageTest, PackedTextIsLimitedToTheBuffer) {
    Disk disk = Disk::singleDensity();
    std::string body;
    // Each run triple expands to 255 dashes, 51000 in all, far past the buffer; expansion stops at
    // 32768 bytes.
    for (int i = 0; i < 200; ++i)
        body += std::string("\x7F\xFF-", 3);
    const int first = disk.addFile("BIG.TXT", packed(body));
    loadAndList(disk);
    EXPECT_EQ(LESETEXT(s, first), 32767);
}

TEST_F(ImageTest, SaveFileWritesTheBufferUnconverted) {
    // Bytes 0 to 299 hold 0 to 255 and then 0 to 43, so every byte value appears and any
    // conversion would show.
    for (int i = 0; i < 300; ++i)
        s.APUFFER[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::string target = dir.file("out.bin");
    // SAVEFILE returns 0 on success and a nonzero status when the target directory does not exist;
    // the count is the last index, so 299 writes 300 bytes.
    EXPECT_EQ(SAVEFILE(s, target, 299), 0);
    std::ifstream in(target, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(saved, buffer(s, 299));
    EXPECT_NE(SAVEFILE(s, dir.file("missing/out.bin"), 10), 0);
}
