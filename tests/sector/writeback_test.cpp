/*
 * Checks that saving the loaded disk image to a PC file reproduces its bytes across ATR and XFD
 * layouts, adds the ATR header according to the target's extension, keeps edits made in the sector
 * editor, and fails cleanly on denied, full or missing targets. Each test loads an image through
 * load(), which must succeed before COPYDISKFILE writes the session's image to a path. Many tests
 * then reopen the result in a second Session to read it back. Failure cases run the save in a
 * forked child under an ordinary user id, with an optional file-size limit, so that permissions
 * and write errors take effect even when the suite runs as root.
 */
#include "diskwriter/diskwriter.h"
#include "image/image.h"
#include "sector/sector_editor.h"
#include "sector/writeback.h"
#include "support/marked_disk.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plinth;
using diskwriter::Bytes;
using diskwriter::Disk;
namespace fs = std::filesystem;

using testsupport::readAll;

namespace {

// Collects the bare file names in dir, so a test can show that a save left no temporary or stray
// file beside the target.
std::set<std::string> listing(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// A disk with a recognisable byte in every sector, the boot sectors' second halves included,
// and a file.
Disk markedDisk(int sectors, int size) {
    Disk disk = testsupport::markedDisk(sectors, size);
    disk.addFile("README.TXT", std::string_view("written back"));
    return disk;
}

class WriteBackTest : public ::testing::Test {
  protected:
    // Names given to SEKFORMAT and LESEPCFILE are looked up in pcDirectory, so every test works
    // inside its own temporary folder.
    WriteBackTest() { s.pcDirectory = dir.path(); }

    // Writes bytes as name, then requires the format check to accept it and the read to leave
    // IOSTA at 0. A failed ASSERT here returns only from load, so the calling test goes on with
    // whatever was loaded.
    void load(const std::string& name, const Bytes& bytes) {
        diskwriter::writeFile(dir.file(name), bytes);
        ASSERT_EQ(SEKFORMAT(s, name), FormatCheck::Accepted);
        LESEPCFILE(s, name);
        ASSERT_EQ(s.IOSTA, 0);
    }

    testsupport::TempDir dir;
    Session s;
};

// One stored layout: the suffix of the test name, the file name it is loaded from and saved to,
// and the image bytes built from a marked disk.
struct LayoutCase {
    const char* name;
    const char* file;
    Bytes bytes;
};

class RoundTripTest : public WriteBackTest, public ::testing::WithParamInterface<LayoutCase> {};

} // namespace

// Saves each layout over its own file. The bytes must come back unchanged, the folder must hold
// only that file, and a fresh Session must accept it with the same SEK_MAX. Mixed-case extensions
// such as .ATR and .Xfd must keep their layout.
TEST_P(RoundTripTest, SavingUnchangedGivesTheSameBytes) {
    const LayoutCase& c = GetParam();
    load(c.file, c.bytes);
    const std::int32_t sectors = s.SEK_MAX;
    ASSERT_EQ(COPYDISKFILE(s, dir.file(c.file)), io::Ok);
    EXPECT_EQ(readAll(dir.file(c.file)), c.bytes);
    EXPECT_EQ(listing(dir.path()), std::set<std::string>{c.file});

    Session again;
    again.pcDirectory = dir.path();
    EXPECT_EQ(SEKFORMAT(again, c.file), FormatCheck::Accepted);
    EXPECT_EQ(again.SEK_MAX, sectors);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RoundTripTest,
    ::testing::Values(LayoutCase{"singleDensityAtr", "sd.atr", markedDisk(720, 128).atr()},
                      LayoutCase{"enhancedDensityAtr", "ed.atr", markedDisk(1040, 128).atr()},
                      LayoutCase{"doubleDensityAtr", "dd.atr", markedDisk(720, 256).atr()},
                      LayoutCase{"doubleDensityShortBootAtr", "ddboot.ATR",
                                 markedDisk(720, 256).atrShortBootSectors()},
                      LayoutCase{"quadDensityAtr", "qd.atr", markedDisk(1440, 256).atr()},
                      LayoutCase{"mydosLargeAtr", "big.atr", markedDisk(2048, 256).atr()},
                      LayoutCase{"singleDensityXfd", "sd.xfd", markedDisk(720, 128).xfd()},
                      LayoutCase{"enhancedDensityXfd", "ed.XFD", markedDisk(1040, 128).xfd()},
                      LayoutCase{"doubleDensityXfd", "dd.Xfd", markedDisk(720, 256).xfd()},
                      LayoutCase{"quadDensityXfd", "qd.xfd", markedDisk(1440, 256).xfd()}),
    [](const auto& info) { return info.param.name; });

// disk.atr(n) sets the header count in 16-byte paragraphs. 720 × 128 = 92160 bytes is 5760
// paragraphs, but this header claims 11520. Saving over the file must write the true 5760, so the
// result equals disk.atr().
TEST_F(WriteBackTest, HalvedHeaderIsWrittenWithTheTrueCount) {
    const Disk disk = markedDisk(720, 128);
    load("halved.atr", disk.atr(11520));
    ASSERT_EQ(COPYDISKFILE(s, dir.file("halved.atr")), io::Ok);
    EXPECT_EQ(readAll(dir.file("halved.atr")), disk.atr());
}

TEST_F(WriteBackTest, DataBeyondTheCountedSectorsIsNotPartOfTheImage) {
    const Disk disk = markedDisk(720, 128);
    load("short.atr", disk.atr(5000)); // the header counts 625 sectors of the 720 stored
    ASSERT_EQ(COPYDISKFILE(s, dir.file("copy.atr")), io::Ok);
    const Bytes copy = readAll(dir.file("copy.atr"));
    // Only the counted sectors are saved: 16 header bytes plus 625 × 128 = 80016 bytes, matching
    // the first 80000 data bytes of the disk.
    ASSERT_EQ(copy.size(), 16u + 625 * 128);
    EXPECT_TRUE(std::equal(copy.begin() + 16, copy.end(), disk.data().begin()));
}

struct TargetCase {
    const char* name;
    const char* file;
    bool header;
};

class TargetNameTest : public WriteBackTest, public ::testing::WithParamInterface<TargetCase> {};

// The header depends only on the last extension, compared without regard to case. test.atr.bak and
// a name with no dot get the bare XFD bytes.
TEST_P(TargetNameTest, OnlyAnAtrExtensionGetsTheHeader) {
    const Disk disk = markedDisk(720, 128);
    load("disk.atr", disk.atr());
    ASSERT_EQ(COPYDISKFILE(s, dir.file(GetParam().file)), io::Ok);
    EXPECT_EQ(readAll(dir.file(GetParam().file)), GetParam().header ? disk.atr() : disk.xfd());
}

INSTANTIATE_TEST_SUITE_P(Names, TargetNameTest,
                         ::testing::Values(TargetCase{"upper", "TEST.ATR", true},
                                           TargetCase{"lower", "test.atr", true},
                                           TargetCase{"mixed", "test.aTr", true},
                                           TargetCase{"xfd", "test.xfd", false},
                                           TargetCase{"none", "test", false},
                                           TargetCase{"atrInsideName", "test.atr.bak", false}),
                         [](const auto& info) { return info.param.name; });

// The ATR source stores its boot sectors short, yet saved as XFD every one of the 720 sectors is a
// full 256-byte record. That gives 720 × 256 = 184320 bytes, which a fresh Session reads back as
// 720 sectors.
TEST_F(WriteBackTest, ShortBootImageSavedAsXfdGetsWholeRecords) {
    const Disk disk = markedDisk(720, 256);
    load("disk.atr", disk.atrShortBootSectors());
    ASSERT_EQ(COPYDISKFILE(s, dir.file("disk.xfd")), io::Ok);
    Session again;
    again.pcDirectory = dir.path();
    ASSERT_EQ(SEKFORMAT(again, "disk.xfd"), FormatCheck::Accepted);
    EXPECT_EQ(again.SEK_MAX, 720);
    EXPECT_EQ(readAll(dir.file("disk.xfd")).size(), 184320u);
}

struct HeaderCase {
    const char* name;
    std::int64_t sectors;
    std::int32_t size;
    std::array<std::uint8_t, 7> head;
};

class HeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// atrHeader takes the image size in bytes and the sector size. Bytes 2 and 3 hold the size in
// 16-byte paragraphs, low byte first, and byte 6 holds the next byte up. For example, 92160 bytes
// is 0x1680 paragraphs, giving 0x80, 0x16. 1048576 bytes is 0x10000 paragraphs, giving 0x00, 0x00
// with 0x01 in byte 6. Bytes 4 and 5 carry the sector size, 0x0080 or 0x0100.
TEST_P(HeaderTest, ParagraphsSpreadOverBytesTwoThreeAndSix) {
    const HeaderCase& c = GetParam();
    const AtrHeader h = atrHeader(c.sectors * c.size, c.size);
    EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), h.begin()));
    // Every header byte after the seventh must be zero.
    EXPECT_TRUE(std::all_of(h.begin() + 7, h.end(), [](std::uint8_t b) { return b == 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, HeaderTest,
    ::testing::Values(
        HeaderCase{"single720", 720, 128, {0x96, 0x02, 0x80, 0x16, 0x80, 0x00, 0x00}},
        HeaderCase{"double720", 720, 256, {0x96, 0x02, 0x00, 0x2D, 0x00, 0x01, 0x00}},
        HeaderCase{"enhanced1040", 1040, 128, {0x96, 0x02, 0x80, 0x20, 0x80, 0x00, 0x00}},
        HeaderCase{"double1440", 1440, 256, {0x96, 0x02, 0x00, 0x5A, 0x00, 0x01, 0x00}},
        HeaderCase{"double4096", 4096, 256, {0x96, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01}}),
    [](const auto& info) { return info.param.name; });

// Changes the last sector, 0x2D0 = 720, through the sector editor in MODE 0. A fresh Session
// reading the saved file must find the typed C3 at byte 37, the byte that field (5, 2) addresses.
TEST_F(WriteBackTest, EditedSectorIsInTheSavedImage) {
    load("disk.atr", markedDisk(720, 128).atr());
    s.MODE = 0;
    SectorEditor editor(s);
    editor.open();
    editor.gotoSector(0x2D0);
    editor.EditFeldSetEditText(5, 2, "C3");
    editor.write();
    ASSERT_EQ(COPYDISKFILE(s, dir.file("saved.atr")), io::Ok);

    Session again;
    again.pcDirectory = dir.path();
    ASSERT_EQ(SEKFORMAT(again, "saved.atr"), FormatCheck::Accepted);
    LESEPCFILE(again, "saved.atr");
    READATSEKTOR(again, 0x2D0);
    EXPECT_EQ(again.APUFFER[37], 0xC3);
}

namespace {

// Runs the save in a child process, as an ordinary user when the tests run as root (root
// writes anywhere), with the size of written files limited when limit is given.
int saveInChild(Session& s, const std::string& target, std::optional<rlim_t> limit = {}) {
    // fork gives the child its own copy of the loaded session, so the parent's Session is
    // untouched whatever the child does.
    const pid_t pid = fork();
    if (pid == 0) {
        // Root ignores file permissions, so the child switches to uid and gid 65534. setgid must
        // come first, because once setuid drops root the group can no longer change. Exit status
        // 99 marks a failed switch.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        if (limit) {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing
            // the child, so COPYDISKFILE can report it.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit r{*limit, *limit};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        // The save's status becomes the exit status, which keeps only its low 8 bits. _exit skips
        // the destructors the child shares with the parent.
        _exit(COPYDISKFILE(s, target));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // -1 means the child did not exit normally, for example because a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Opens the test's folders to the ordinary user of saveInChild.
void shareWithChild(const std::string& dir) {
    // Mode 0755 lets the child's user enter and list the folder, but gives it no write access.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
}

} // namespace

// The target is writable by anyone, but its folder is made read-only, so no new file can be
// created beside it. The save must report AccessDenied and leave both the three old bytes and the
// folder listing as they were.
TEST_F(WriteBackTest, ReadOnlyFolderGivesAccessDeniedAndChangesNothing) {
    load("disk.atr", markedDisk(720, 128).atr());
    testsupport::TempDir targetDir;
    const std::string target = targetDir.file("disk.atr");
    const Bytes before = {1, 2, 3};
    diskwriter::writeFile(target, before);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read |
                                fs::perms::others_write);
    shareWithChild(dir.path());
    fs::permissions(targetDir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);

    EXPECT_EQ(saveInChild(s, target), io::AccessDenied);
    EXPECT_EQ(readAll(target), before);
    EXPECT_EQ(listing(targetDir.path()), std::set<std::string>{"disk.atr"});
    // Write permission is given back so the folder and its file can be removed when targetDir is
    // destroyed.
    fs::permissions(targetDir.path(), fs::perms::owner_all);
}

// Here the folder accepts new files, but the target is read-only to everyone. The save must still
// refuse and keep the single byte 7.
TEST_F(WriteBackTest, ReadOnlyTargetIsNotReplaced) {
    load("disk.atr", markedDisk(720, 128).atr());
    const std::string target = dir.file("locked.atr");
    diskwriter::writeFile(target, Bytes{7});
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    shareWithChild(dir.path());
    fs::permissions(dir.path(), fs::perms::all); // the folder itself takes new files

    EXPECT_EQ(saveInChild(s, target), io::AccessDenied);
    EXPECT_EQ(readAll(target), Bytes{7});
}

TEST_F(WriteBackTest, FailedWriteRemovesTheTemporaryFileAndKeepsTheTarget) {
    load("disk.atr", markedDisk(720, 128).atr());
    const Bytes before = readAll(dir.file("disk.atr"));
    shareWithChild(dir.path());
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(dir.file("disk.atr"), fs::perms::all);

    // With written files capped at 4096 bytes, the 16 + 92160 byte image cannot be written. The
    // save must report DiskFull, the target must keep its bytes and nothing else may remain in the
    // folder.
    EXPECT_EQ(saveInChild(s, dir.file("disk.atr"), 4096), io::DiskFull);
    EXPECT_EQ(readAll(dir.file("disk.atr")), before);
    EXPECT_EQ(listing(dir.path()), std::set<std::string>{"disk.atr"});
}

TEST_F(WriteBackTest, NewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
    load("disk.atr", markedDisk(720, 128).atr());
    fs::permissions(dir.file("disk.atr"), fs::perms::owner_read | fs::perms::owner_write);
    // Replacing an existing file keeps its 0600 mode.
    ASSERT_EQ(COPYDISKFILE(s, dir.file("disk.atr")), io::Ok);
    EXPECT_EQ(fs::status(dir.file("disk.atr")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A new file follows the umask, so with 022 it gets 0644. The old mask is restored afterwards
    // so later tests are unaffected.
    const mode_t mask = umask(022);
    ASSERT_EQ(COPYDISKFILE(s, dir.file("new.atr")), io::Ok);
    umask(mask);
    EXPECT_EQ(fs::status(dir.file("new.atr")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(WriteBackTest, SymbolicLinkStaysALinkToTheSavedImage) {
    load("disk.atr", markedDisk(720, 128).atr());
    fs::create_symlink(dir.file("disk.atr"), dir.file("link.atr"));
    // Saving through the link must not swap the link for a plain file.
    ASSERT_EQ(COPYDISKFILE(s, dir.file("link.atr")), io::Ok);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.atr")));
}

TEST_F(WriteBackTest, NoLoadedImageCreatesNothing) {
    load("disk.atr", markedDisk(720, 128).atr());
    // Without an image the save must fail, set a non-OK IOSTA and create no file.
    s.image.reset();
    EXPECT_NE(COPYDISKFILE(s, dir.file("new.atr")), io::Ok);
    EXPECT_NE(s.IOSTA, io::Ok);
    EXPECT_EQ(listing(dir.path()), std::set<std::string>{"disk.atr"});
}
