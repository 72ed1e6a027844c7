// show on a single file of the PC: the same lines as for the same bytes on a disk.
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

using diskwriter::Bytes;
using diskwriter::Disk;
using testsupport::runPlinth;

namespace {

// One case: the file name used both on the disk and as the loose file, its bytes, and the --as
// view given to show.
struct LooseCase {
    std::string name;
    Bytes bytes;
    std::string view;
};

// Test names take only letters, digits and underscores, so "GAME.COM" with view "asm" becomes
// "GAME_COM_asm".
std::string caseName(const ::testing::TestParamInfo<LooseCase>& info) {
    std::string name = info.param.name + "_" + info.param.view;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

const Bytes program = bytesOf(std::string_view("\xFF\xFF\x00\x30\x03\x30\xA9\x01\x60\x00"
                                               "\xE0\x02\xE1\x02\x00\x30",
                                               16));
const Bytes packedText = bytesOf(std::string_view("\xFF\xF0\xE1\xE3\xEB\xFE"
                                                  "ABC\x7E\x03\x03\x9B\x7F\x05Z\x9B",
                                                  17));

class LooseFile : public ::testing::TestWithParam<LooseCase> {
  protected:
    LooseFile() { setenv("HOME", home.path().c_str(), 1); }
    testsupport::TempDir home;
    testsupport::TempDir dir;
};

// The same bytes are written once into a fresh image and once as a loose file of the same name,
// and both are shown with the same view.
TEST_P(LooseFile, ShowsWhatTheSameBytesOnADiskShow) {
    const LooseCase& c = GetParam();
    Disk disk = Disk::singleDensity();
    disk.addFile(c.name, c.bytes);
    diskwriter::writeFile(dir.file("disk.atr"), disk.atr());
    diskwriter::writeFile(dir.file(c.name), c.bytes);

    const auto onDisk = runPlinth({"show", dir.file("disk.atr"), c.name, "--as", c.view});
    const auto loose = runPlinth({"show", dir.file(c.name), "--as", c.view});
    EXPECT_EQ(loose.code, onDisk.code) << loose.err;
    EXPECT_EQ(loose.out, onDisk.out);
    EXPECT_EQ(loose.err, onDisk.err);
    // If both runs printed nothing at all, the three comparisons above would pass with nothing
    // shown.
    EXPECT_FALSE(loose.out.empty() && loose.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Views, LooseFile,
    ::testing::Values(LooseCase{"GAME.COM", program, "segments"},
                      LooseCase{"GAME.COM", program, "asm"}, LooseCase{"GAME.COM", program, "hex"},
                      LooseCase{"README.TXT", bytesOf("Gr\x0Bsse\x9BZeile 2\x9B"), "text"},
                      LooseCase{"PACKED.TXT", packedText, "text"},
                      LooseCase{"NOTES.TXT", bytesOf("plain text"), "segments"}),
    caseName);

class LooseFileLimits : public ::testing::Test {
  protected:
    LooseFileLimits() { setenv("HOME", home.path().c_str(), 1); }
    testsupport::TempDir home;
    testsupport::TempDir dir;
};

// 40000 bytes, where byte i is i * 7 modulo 256, so a shift in offset changes the hex. The loose
// read must warn and keep only the first 32768 bytes.
TEST_F(LooseFileLimits, AFileLongerThanTheBufferIsCutWithAWarning) {
    Bytes big(40000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7);
    diskwriter::writeFile(dir.file("BIG.DAT"), big);
    // CUT.DAT holds exactly those first 32768 bytes.
    diskwriter::writeFile(dir.file("CUT.DAT"), Bytes(big.begin(), big.begin() + 32768));
    Disk disk = Disk::enhancedDensity();
    disk.addFile("BIG.DAT", big);
    diskwriter::writeFile(dir.file("disk.atr"), disk.atr());

    const auto loose = runPlinth({"show", dir.file("BIG.DAT"), "--as", "hex"});
    EXPECT_EQ(loose.code, 0);
    EXPECT_EQ(loose.err, "Warning: " + dir.file("BIG.DAT") +
                             " is longer than the file buffer; only its first 32768 bytes are "
                             "read\n");
    // show of the whole 40000-byte file from the disk must also give the output of only the first
    // 32768 bytes.
    EXPECT_EQ(loose.out, runPlinth({"show", dir.file("disk.atr"), "BIG.DAT", "--as", "hex"}).out);
    const auto exact = runPlinth({"show", dir.file("CUT.DAT"), "--as", "hex"});
    // A file of exactly 32768 bytes is read without a warning, so the limit takes that size whole
    // and cuts only beyond it.
    EXPECT_EQ(exact.err, "");
    EXPECT_EQ(exact.out, loose.out);
}

TEST_F(LooseFileLimits, AMissingFileOrAFolderIsAFailure) {
    // A path that does not exist and a folder both fail with exit 1, and stderr must start with
    // "Cannot read PATH: " followed by the reason.
    for (const std::string& path : {dir.file("NONE.COM"), dir.path()}) {
        const auto r = runPlinth({"show", path, "--as", "hex"});
        EXPECT_EQ(r.code, 1) << path;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("Cannot read " + path + ": ", 0), 0u) << r.err;
    }
}

} // namespace
