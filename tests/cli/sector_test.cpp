// plinth sector: a sector as the editor shows it, a file's chain, and patched copies of an
// image that load again with nothing changed but the patched bytes.
#include "cli/cli.h"
#include "diskwriter/diskwriter.h"
#include "image/image.h"
#include "run_plinth.h"
#include "support/marked_disk.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

using diskwriter::Bytes;
using diskwriter::Disk;
using testsupport::readAll;

namespace {

using Result = testsupport::PlinthResult;
using testsupport::markedDisk;
using testsupport::runPlinth;

// The offsets at which two files differ, as `cmp -l` lists them (files of equal size).
std::vector<std::size_t> differences(const Bytes& a, const Bytes& b) {
    // Compares only up to the shorter length, so bytes past the end of a longer file are not
    // reported; callers assert equal sizes first. For example {1,2,3} against {1,9,3} gives {1}.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) at.push_back(i);
    return at;
}

// Each test gets a fresh single-density image in its own temporary folder: sector 1 starts with
// 0x41 0x0A, and THREE.DAT holds 300 bytes, which the chain test expects in three sectors.
class SectorCommand : public ::testing::Test {
  protected:
    SectorCommand() {
        Disk disk = Disk::singleDensity();
        disk.sector(1)[0] = 0x41;
        disk.sector(1)[1] = 0x0A; // a line feed never reaches the terminal raw
        first = disk.addFile("THREE.DAT", std::string(300, 'T'));
        // The ATR form is written, so sector data in disk.atr starts after a 16-byte header; later
        // tests rely on this offset.
        diskwriter::writeFile(image(), disk.atr());
    }

    // Each call builds the same path, so the image can be named in commands and read back
    // afterwards.
    std::string image() const { return dir.file("disk.atr"); }

    testsupport::TempDir dir;
    int first = 0;
};

} // namespace

TEST_F(SectorCommand, ShowsTheSectorAsTheEditorDoes) {
    // Sector numbers count from 1, so this is the first sector of the image.
    const Result r = runPlinth({"sector", image(), "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    // A 128-byte sector shows as 8 rows of 16 bytes, followed by 3 lines for the sector number,
    // its link and its file number.
    ASSERT_EQ(got.size(), 8u + 3u);
    // Each row opens with its offset in hex, two spaces, then the bytes in uppercase hex.
    EXPECT_EQ(got[0].substr(0, 16), "00  41 0A 00 00 ");
    EXPECT_NE(got[0].find("A\xE2\x97\x99"), std::string::npos); // 'A' and the glyph of $0A
    EXPECT_EQ(got[8], "disk sector: $0001");
    EXPECT_EQ(got[9], "next sector: $0000");
    EXPECT_EQ(got[10], "file number: $00");
    // A leading $ marks hex, so "$1" must give exactly the same output as "1".
    EXPECT_EQ(runPlinth({"sector", image(), "$1"}).out, r.out);
    // $168 is 360 in decimal, so both forms must name the same sector.
    EXPECT_EQ(runPlinth({"sector", image(), "$168"}).out,
              runPlinth({"sector", image(), "360"}).out);
}

TEST_F(SectorCommand, ChainIsListedAsTheEditorWalksIt) {
    // The name is given in lower case but finds THREE.DAT, so lookup ignores case.
    const Result r = runPlinth({"sector", image(), "three.dat", "--chain"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Each line gives position, count, sector and link; the last link is $0000, which ends the
    // chain.
    EXPECT_EQ(r.out, "1 of 3  sector $0004  next $0005\n"
                     "2 of 3  sector $0005  next $0006\n"
                     "3 of 3  sector $0006  next $0000\n");
    // An unknown file exits 1 rather than 2, so a name that is not found is not treated as a usage
    // error.
    EXPECT_EQ(runPlinth({"sector", image(), "NONE.DAT", "--chain"}).code, 1);
}

TEST_F(SectorCommand, PatchedCopyLoadsWithOnlyThePatchedBytesChanged) {
    const std::string out = dir.file("out.atr");
    const Result r =
        runPlinth({"sector", image(), "2", "--set", "0=A9FF", "--set", "$10=01", "-o", out});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes before = readAll(image());
    const Bytes after = readAll(out);
    ASSERT_EQ(after.size(), before.size());
    // Sector 2 begins after the 16-byte ATR header and the 128 bytes of sector 1, at 144. The
    // three expected offsets are 144, 145 and 160.
    const std::size_t sector2 = 16 + 128;
    EXPECT_EQ(differences(before, after),
              (std::vector<std::size_t>{sector2, sector2 + 1, sector2 + 16}));

    // Loads the patched copy through the session routines rather than reading raw bytes. This
    // shows that the copy is still accepted as an image and that the patch lands in the sector the
    // editor reads.
    plinth::Session s;
    s.pcDirectory = dir.path();
    ASSERT_EQ(plinth::SEKFORMAT(s, "out.atr"), plinth::FormatCheck::Accepted);
    plinth::LESEPCFILE(s, "out.atr");
    plinth::READATSEKTOR(s, 2);
    EXPECT_EQ(s.APUFFER[0], 0xA9);
    EXPECT_EQ(s.APUFFER[1], 0xFF);
    EXPECT_EQ(s.APUFFER[16], 0x01);
}

TEST_F(SectorCommand, PatchesTheImageItselfAndFollowsTheExtension) {
    // $2D0 is 720, the last sector of a single-density disk, and 127 is its last byte. The output
    // is the input itself, so the image is patched in place.
    ASSERT_EQ(runPlinth({"sector", image(), "$2D0", "--set", "127=5A", "-o", image()}).code, 0);
    const Bytes patched = readAll(image());
    // 92176 = 16 + 720 × 128, so the patched byte is the very last byte of the file.
    ASSERT_EQ(patched.size(), 92176u);
    EXPECT_EQ(patched.back(), 0x5A);

    // The .XFD extension makes the copy a raw image with no header: 720 × 128 = 92160 bytes.
    const std::string xfd = dir.file("copy.XFD");
    ASSERT_EQ(runPlinth({"sector", image(), "1", "--set", "0=00", "-o", xfd}).code, 0);
    const Bytes plain = readAll(xfd);
    ASSERT_EQ(plain.size(), 92160u);
    EXPECT_EQ(plain[0], 0x00);
    // Byte 1 keeps the 0x0A set by the fixture, which shows that only the patched byte changed.
    EXPECT_EQ(plain[1], 0x0A);
}

TEST_F(SectorCommand, UsageErrorsExitTwoAndWriteNothing) {
    const std::string out = dir.file("out.atr");
    // Bad hex, an offset or length past byte 127, a missing -o or --set, sector 0 or 721, "abc",
    // --chain together with --set, and a missing sector argument are all usage errors.
    const std::vector<std::vector<std::string>> wrong = {
        {"sector", image(), "1", "--set", "127=0102", "-o", out}, // beyond the sector
        {"sector", image(), "1", "--set", "128=01", "-o", out},
        {"sector", image(), "1", "--set", "0=ABC", "-o", out}, // half a byte
        {"sector", image(), "1", "--set", "0=G1", "-o", out},
        {"sector", image(), "1", "--set", "x=01", "-o", out},
        {"sector", image(), "1", "--set", "0=01"}, // no OUT
        {"sector", image(), "1", "-o", out},       // nothing to set
        {"sector", image(), "0"},
        {"sector", image(), "721"},
        {"sector", image(), "abc"},
        {"sector", image(), "THREE.DAT", "--chain", "--set", "0=01", "-o", out},
        {"sector", image()},
    };
    const Bytes before = readAll(image());
    for (const auto& args : wrong) {
        const Result r = runPlinth(args);
        EXPECT_EQ(r.code, 2) << args[3 < args.size() ? 3 : 2];
        EXPECT_FALSE(r.err.empty());
    }
    // No case may create the output or touch the input, so every check runs before anything is
    // written.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(readAll(image()), before);
}

TEST_F(SectorCommand, RefusedImageAndFailedSaveExitOne) {
    // 1000 zero bytes are not accepted as an XFD image. That refusal exits 1, like the failed save
    // below.
    diskwriter::writeFile(dir.file("bad.xfd"), Bytes(1000, 0));
    EXPECT_EQ(runPlinth({"sector", dir.file("bad.xfd"), "1"}).code, 1);
    const Result r =
        runPlinth({"sector", image(), "1", "--set", "0=01", "-o", dir.file("no/such/out.atr")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.empty());
}

namespace {

// Describes one image layout for the patch tests: the image bytes, the name they are saved under,
// their geometry, and the file offset at which sector 1 begins.
struct LayoutCase {
    const char* name;
    const char* file;
    Bytes bytes;
    plinth::Geometry geometry;
    // This is 16 where an ATR header comes before sector 1 and 0 for the raw XFD form.
    std::int64_t dataOffset;
    bool nameGivesContainer; // a copy under the same name gets the same container
};

// Seven layouts: single, enhanced and double density, double density with short or full boot
// sectors, 512-byte sectors, XFD, and an ATR saved under a name that does not say ATR.
const LayoutCase layouts[] = {
    {"singleDensity", "sd.atr", markedDisk(720, 128).atr(), {720, 128, false}, 16, true},
    {"enhancedDensity", "ed.atr", markedDisk(1040, 128).atr(), {1040, 128, false}, 16, true},
    {"doubleDensityShortBoot",
     "dd.atr",
     markedDisk(720, 256).atrShortBootSectors(),
     {720, 256, true},
     16,
     true},
    {"doubleDensityFullBoot",
     "ddfull.atr",
     markedDisk(720, 256).atr(),
     {720, 256, false},
     16,
     true},
    {"sectorsOf512", "hd.atr", markedDisk(720, 512).atr(), {720, 512, false}, 16, true},
    {"xfd", "sd.xfd", markedDisk(720, 128).xfd(), {720, 128, false}, 0, true},
    {"atrUnderAnotherName", "disk.img", markedDisk(720, 128).atr(), {720, 128, false}, 16, false},
};

// Builds two uppercase hex digits from the high and low nibble; 0x5A gives "5A", as the --set
// values expect.
std::string hexByte(std::uint8_t b) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0x0F]};
}

class SectorPatchLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    std::string image() const { return dir.file(GetParam().file); }

    // The targets a patched image may be saved to: the image itself, and a file of the same
    // name elsewhere where the name alone gives the container.
    std::vector<std::string> targets() const {
        std::vector<std::string> t = {image()};
        // The copy goes into the "copy" subfolder under the same file name, so its extension picks
        // the same container.
        if (GetParam().nameGivesContainer) t.push_back(dir.file("copy/") + GetParam().file);
        return t;
    }

    // Patches byte offset of sector n with value, saved to target from a fresh input.
    Bytes patched(std::int32_t n, int offset, std::uint8_t value, const std::string& target) {
        // Removing the target first makes sure readAll sees only this run's output.
        std::filesystem::remove(target);
        // The input is rewritten on every call, so a patch saved onto the image itself never
        // carries over into the next call.
        diskwriter::writeFile(image(), GetParam().bytes);
        const Result r = runPlinth({"sector", image(), std::to_string(n), "--set",
                                    std::to_string(offset) + "=" + hexByte(value), "-o", target});
        EXPECT_EQ(r.code, 0) << r.err;
        return readAll(target);
    }

    testsupport::TempDir dir;
};

} // namespace

TEST_P(SectorPatchLayout, OwnValueKeepsTheFileAndAnotherChangesExactlyThatByte) {
    const LayoutCase& c = GetParam();
    std::filesystem::create_directory(dir.file("copy"));
    // The geometry's sector count is also the number of the last sector, for example 720 or 1040.
    const std::int32_t last = c.geometry.sectors;
    const std::pair<std::int32_t, int> places[] = {
        {2, 5}, {4, c.geometry.storedSize(4) - 1}, {last, c.geometry.storedSize(last) - 1}};
    for (const std::string& target : targets()) {
        for (const auto& [n, offset] : places) {
            // The byte's place in the file is the container offset, plus where sector n starts,
            // plus the offset inside it. For the single-density ATR, sector 2 byte 5 is 144 + 5 =
            // 149.
            const auto at = static_cast<std::size_t>(c.dataOffset + c.geometry.offset(n) + offset);
            const std::uint8_t own = c.bytes[at];
            // Writing a byte's own value must give back the input byte for byte, so saving neither
            // reformats nor pads the image.
            EXPECT_EQ(patched(n, offset, own, target), c.bytes)
                << target << " sector " << n << " byte " << offset;
            // XOR with 0xA5 always changes the byte (0x00 becomes 0xA5), so exactly one offset may
            // differ.
            const Bytes other = patched(n, offset, static_cast<std::uint8_t>(own ^ 0xA5), target);
            ASSERT_EQ(other.size(), c.bytes.size()) << target;
            EXPECT_EQ(differences(c.bytes, other), std::vector<std::size_t>{at})
                << target << " sector " << n << " byte " << offset;
        }
    }
}

// Each instance is named after its case, such as Layouts/SectorPatchLayout.Test/xfd.
INSTANTIATE_TEST_SUITE_P(Layouts, SectorPatchLayout, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return info.param.name; });

// Bytes 128..255 of a double-density boot sector kept with 128 bytes cannot be saved: such a
// patch is refused before anything is written, where it once was dropped with exit 0.
TEST(SectorPatch, BytesAShortBootSectorDoesNotStoreAreRefused) {
    testsupport::TempDir dir;
    const Bytes input = markedDisk(720, 256).atrShortBootSectors();
    const std::string image = dir.file("dd.atr");
    diskwriter::writeFile(image, input);
    const std::string out = dir.file("out.atr");
    // $80 is 128, the first byte the short boot sector does not store. "127=AABB" starts on the
    // last stored byte and runs into 128, and "255=01" is the last byte of the full 256.
    for (const char* set : {"$80=AA", "127=AABB", "255=01"}) {
        const Result r = runPlinth({"sector", image, "1", "--set", set, "-o", out});
        EXPECT_EQ(r.code, 1) << set;
        EXPECT_NE(r.err.find("stored with 128 bytes"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << set;
        // Sector 3 is a boot sector too. Patching it in place must fail the same way and leave the
        // image unchanged.
        EXPECT_EQ(runPlinth({"sector", image, "3", "--set", set, "-o", image}).code, 1);
    }
    EXPECT_EQ(readAll(image), input);
    // Offset 256 lies outside even a 256-byte sector, so it is a usage error and exits 2, not a
    // refusal with exit 1.
    EXPECT_EQ(runPlinth({"sector", image, "1", "--set", "256=01", "-o", out}).code, 2);

    // The window's rows: a short boot sector shows its 128 bytes, sector 4 all 256.
    const Result shown = runPlinth({"sector", image, "1"});
    // Eight rows of 16 bytes, as in single density, plus the three footer lines.
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 8 + 3);
    // Sector 4 stores all 256 bytes, so the same offset $80 that was refused for sector 1 is
    // accepted here.
    const Result whole = runPlinth({"sector", image, "4", "--set", "$80=AA", "-o", out});
    EXPECT_EQ(whole.code, 0) << whole.err;
}
