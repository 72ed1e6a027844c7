// Images as real collections hold them: long files, other DOSes, entries left open, names
// without extension or twice on a disk, cut views, texts saved as BASIC, loose programs.
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/foreign_disks.h"
#include "support/raw_entry.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using diskwriter::Bytes;
using diskwriter::Disk;
using testsupport::readFile;
using testsupport::runPlinth;

namespace {

namespace fs = std::filesystem;

// 40000 bytes of a program, none of them repeating the ones 125 bytes before.
std::string longFile() {
    // Byte i is i * 7 + i / 251 cut to 8 bits; for example i = 0 gives 0 while i = 125 gives 875
    // mod 256 = 107, and i = 251 gives 1757 + 1 = 1758 mod 256 = 222.
    std::string data(40000, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 + i / 251);
    return data;
}

class Collection : public ::testing::Test {
  protected:
    // Sends the program's per-user files to the throwaway home for every test in this fixture and
    // in ForeignDisk.
    Collection() { setenv("HOME", home.path().c_str(), 1); }

    // Writes the disk as an ATR under the work folder and returns its path for the command line.
    std::string write(const std::string& name, const Disk& disk) {
        const std::string path = work.file(name);
        diskwriter::writeFile(path, disk.atr());
        return path;
    }

    testsupport::TempDir home;
    testsupport::TempDir work;
};

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(Collection, GetCopiesFilesOfAnyLengthWhole) {
    Disk disk = Disk::singleDensity();
    disk.addFile("GAME.COM", longFile());
    // 32768 bytes, the size at which a copy fills a buffer of that length exactly.
    disk.addFile("FULL.DAT", std::string(32768, 'f'));
    const std::string image = write("long.atr", disk);

    const auto out = runPlinth({"get", image, "GAME.COM"});
    EXPECT_EQ(out.code, 0) << out.err;
    EXPECT_EQ(out.err, "");
    EXPECT_TRUE(out.out == longFile()) << out.out.size() << " bytes";
    const std::string copy = work.file("game.com");
    EXPECT_EQ(runPlinth({"get", image, "GAME.COM", "-o", copy}).code, 0);
    EXPECT_TRUE(readFile(copy) == longFile());
    EXPECT_EQ(runPlinth({"get", image, "FULL.DAT"}).out, std::string(32768, 'f'));

    // get --all writes every file of the disk into the folder given with -d, under its DOS name.
    const auto all = runPlinth({"get", image, "--all", "-d", work.file("all")});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_TRUE(readFile(work.file("all/GAME.COM")) == longFile());
    EXPECT_EQ(readFile(work.file("all/FULL.DAT")), std::string(32768, 'f'));
}

// A chain that comes back to a sector ends the copy there; stderr says so and the exit code
// tells the copy is not to be trusted.
TEST_F(Collection, LoopingChainIsCopiedOnceAndReported) {
    Disk disk = Disk::singleDensity();
    const int first = disk.addFile("LOOP.DAT", std::string(250, 'l'));
    // Writes the first sector's number into byte 126 of the second sector, so the chain leads back
    // to its start; 250 bytes are two sectors of 125, all of which come out before the loop is
    // noticed.
    disk.sector(first + 1)[126] = static_cast<std::uint8_t>(first);
    const std::string image = write("loop.atr", disk);

    const auto one = runPlinth({"get", image, "LOOP.DAT"});
    EXPECT_EQ(one.code, 1);
    EXPECT_EQ(one.out, std::string(250, 'l'));
    EXPECT_EQ(one.err, "LOOP.DAT: the sector chain comes back to a sector it has passed; copied "
                       "up to there (250 bytes)\n");
    const auto all = runPlinth({"get", image, "--all", "-d", work.file("all")});
    EXPECT_EQ(all.code, 1);
    // --all reports the loop with the same text as a single get and also ends with exit 1.
    EXPECT_EQ(all.err, one.err);
    EXPECT_EQ(readFile(work.file("all/LOOP.DAT")), std::string(250, 'l'));
}

struct ForeignCase {
    // Used as the suffix of the generated test name.
    const char* name;
    // Builds the disk image for this case.
    Disk (*disk)();
};

// Reuses Collection's throwaway home and work folder for each parameter.
class ForeignDisk : public Collection, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignDisk, IsRefusedWithTheMessageWhileItsSectorsStayReadable) {
    const std::string image = write("foreign.atr", GetParam().disk());
    const std::vector<std::vector<std::string>> commands = {
        {"ls", image},
        {"dir", image},
        {"info", image},
        {"get", image, "DOS.SYS"},
        {"get", image, "--all", "-d", work.file("all")},
        {"show", image, "DOS.SYS", "--as", "hex"},
    };
    // Every command that needs the file system must fail with exit 1 and the message, and none of
    // them may print a free-sector line.
    for (const auto& command : commands) {
        const auto r = runPlinth(command);
        EXPECT_EQ(r.code, 1) << command[0];
        EXPECT_TRUE(r.err.ends_with("No DOS 2 file system on this disk\n")) << r.err;
        EXPECT_FALSE(contains(r.out, "free sectors")) << r.out;
    }
    // The refused --all run writes no file into the folder.
    EXPECT_FALSE(fs::exists(work.file("all/DOS.SYS")));
    const auto german = runPlinth({"ls", image, "--lang", "de"});
    EXPECT_EQ(german.err, "Kein DOS-2-Dateisystem auf dieser Diskette\n");
    // The sector command does not need the file system, so it still succeeds on the same image.
    const auto sector = runPlinth({"sector", image, "361"});
    EXPECT_EQ(sector.code, 0) << sector.err;
    EXPECT_FALSE(sector.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Collections, ForeignDisk,
                         ::testing::Values(ForeignCase{"BootDisk", testsupport::bootDisk},
                                           ForeignCase{"AtariDos3", testsupport::dos3Disk}),
                         [](const auto& info) { return std::string(info.param.name); });

// DOS leaves a file open for writing with flag $43 and no length until it closes it.
TEST_F(Collection, EntryLeftOpenIsCopiedAlongItsChainByGetAndGetAll) {
    Disk disk = Disk::singleDensity();
    disk.addFile("DONE.DAT", "closed");
    const int first = disk.addFile("OPEN.DAT", std::string(200, 'o'), 0x43);
    // Rewrites entry 1 of sector 361 with flag $43 and a length of 0, while the 200 bytes stay on
    // the chain that starts at first.
    disk.setEntry(361, 1, rawEntry(0x43, 0, first, "OPEN    DAT"));
    const std::string image = write("open.atr", disk);
    const std::string note =
        "OPEN.DAT: the entry was left open for writing (flag $43); its length may be wrong\n";

    const auto one = runPlinth({"get", image, "OPEN.DAT"});
    // An open entry is only a warning: exit code 0, the chain copied whole and the note on stderr.
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(one.out, std::string(200, 'o'));
    EXPECT_EQ(one.err, note);
    const auto all = runPlinth({"get", image, "--all", "-d", work.file("all")});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_EQ(all.err, note);
    EXPECT_EQ(readFile(work.file("all/OPEN.DAT")), std::string(200, 'o'));
    EXPECT_EQ(readFile(work.file("all/DONE.DAT")), "closed");
}

TEST_F(Collection, FileWithoutExtensionAnswersToItsNameWithAndWithoutTheDot) {
    Disk disk = Disk::singleDensity();
    disk.addFile("DISK", "no extension");
    const std::string image = write("noext.atr", disk);
    // A name without extension lists with a blank extension after the dot.
    EXPECT_EQ(runPlinth({"ls", image}).out, "DISK    .       1  $0004\n");
    // Each spelling must find the entry: without the dot, with a trailing dot, and in lower case.
    for (const char* name : {"DISK", "DISK.", "disk"}) {
        const auto r = runPlinth({"get", image, name});
        EXPECT_EQ(r.code, 0) << name << ": " << r.err;
        EXPECT_EQ(r.out, "no extension") << name;
    }
    EXPECT_EQ(runPlinth({"show", image, "DISK", "--as", "text"}).out, "no extension\n");
    const auto all = runPlinth({"get", image, "--all", "-d", work.file("all")});
    EXPECT_EQ(all.code, 0) << all.err;
    EXPECT_EQ(readFile(work.file("all/DISK")), "no extension");
    // The folder gets the bare name, and no file with a trailing dot.
    EXPECT_FALSE(fs::exists(work.file("all/DISK.")));
}

TEST_F(Collection, TwoEntriesOfOneNameTakeTheFirstAndEntryPicksALine) {
    Disk disk = Disk::singleDensity();
    disk.addFile("DUP.DAT", "first");
    disk.addFile("OTHER.DAT", "other");
    disk.addFile("DUP.DAT", "second");
    const int games = disk.addDirectory("GAMES");
    disk.addFile("PAC.COM", "pac", 0x42, games);
    const std::string image = write("dup.atr", disk);

    const auto first = runPlinth({"get", image, "DUP.DAT"});
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(first.out, "first");
    // When two entries share a name, the first one in directory order is taken, and stderr gives
    // the ls line numbers of both.
    EXPECT_EQ(first.err, "DUP.DAT: 2 entries of this name (lines 1, 3 of ls), the first taken; "
                         "get --entry N takes line N\n");
    // --entry N takes the Nth line of ls in the root, here the second DUP.DAT, with no file name
    // needed.
    EXPECT_EQ(runPlinth({"get", image, "--entry", "3"}).out, "second");
    EXPECT_EQ(runPlinth({"get", image, "--entry", "2"}).out, "other");
    // With a directory path, the line number counts within that directory's listing.
    EXPECT_EQ(runPlinth({"get", image, "GAMES", "--entry", "1"}).out, "pac");

    const auto outside = runPlinth({"get", image, "--entry", "5"});
    EXPECT_EQ(outside.code, 1);
    // The root lists DUP.DAT, OTHER.DAT, DUP.DAT and GAMES, so 4 is the highest line.
    EXPECT_EQ(outside.err, "--entry takes a line of ls, 1 to 4\n");
    EXPECT_EQ(runPlinth({"get", image, "--entry", "4"}).err, "Not a file: line 4\n");
    // --entry together with --all is a usage error, exit 2.
    EXPECT_EQ(runPlinth({"get", image, "--all", "-d", work.file("x"), "--entry", "1"}).code, 2);
}

namespace {

// A binary-load file of count segments of two bytes each, loading from $2000 on.
Bytes segments(int count) {
    // Every segment is a four-byte header (start low, start high, end low, end high) followed by
    // its two data bytes; for i = 1 that is 02 20 03 20 EA EA, so 130 segments make 2 + 780 = 782
    // bytes.
    Bytes file = {0xFF, 0xFF};
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::uint16_t>(0x2000 + 2 * i);
        const auto end = static_cast<std::uint16_t>(at + 1);
        file.insert(file.end(), {std::uint8_t(at), std::uint8_t(at >> 8), std::uint8_t(end),
                                 std::uint8_t(end >> 8), 0xEA, 0xEA});
    }
    return file;
}

} // namespace

TEST_F(Collection, CutViewsSaySoOnStderr) {
    Disk disk = Disk::singleDensity();
    disk.addFile("MANY.COM", segments(130));
    Bytes shortLast = segments(5);
    // A sixth header for $3000 to $30FF promises 256 bytes, but only one data byte follows; 2 + 5
    // × 6 = 32 bytes come before this header, and its four bytes end at offset 36, the number the
    // listing shows.
    shortLast.insert(shortLast.end(), {0x00, 0x30, 0xFF, 0x30, 0x60});
    disk.addFile("SHORT.COM", shortLast);
    disk.addFile("GAME.COM", longFile());
    disk.addFile("FULL.DAT", std::string(32768, 'f'));
    const std::string image = write("cut.atr", disk);

    const auto many = runPlinth({"show", image, "MANY.COM", "--as", "segments"});
    EXPECT_EQ(many.code, 0);
    // The segments view stops after 127 segments, so a 130-segment file gives 128 lines and a note
    // on stderr.
    EXPECT_EQ(std::count(many.out.begin(), many.out.end(), '\n'), 128) << "header and 127 lines";
    EXPECT_EQ(many.err, "130 segments, the first 127 listed\n");
    // The hex view of a binary-load file prints the same cut note.
    EXPECT_EQ(runPlinth({"show", image, "MANY.COM", "--as", "hex"}).err,
              "130 segments, the first 127 listed\n");
    EXPECT_EQ(runPlinth({"show", image, "MANY.COM", "--as", "segments", "--lang", "de"}).err,
              "130 Segmente, die ersten 127 aufgelistet\n");

    const auto past = runPlinth({"show", image, "SHORT.COM", "--as", "segments"});
    EXPECT_EQ(past.code, 0);
    EXPECT_TRUE(contains(past.out, "   36 - $3000  $30FF     256")) << past.out;
    EXPECT_EQ(past.err, "segment 6 ends past the end of the file\n");

    // 40000 bytes exceed the 32768 the view holds, so only a part is shown and stderr says how
    // much.
    const auto cut = runPlinth({"show", image, "GAME.COM", "--as", "hex"});
    EXPECT_EQ(cut.code, 0);
    EXPECT_TRUE(contains(cut.err, "only the first 32768 of the file's 40000 bytes shown\n"))
        << cut.err;
    EXPECT_EQ(runPlinth({"show", image, "FULL.DAT", "--as", "hex"}).err, "")
        << "a file that fills the buffer exactly is shown whole";
}

TEST_F(Collection, TextSavedAsBasicIsNoProgram) {
    Disk disk = Disk::singleDensity();
    disk.addFile("LISTING.BAS", "10 PRINT \"HELLO\"\x9B"
                                "20 GOTO 10\x9B");
    const std::string image = write("text.atr", disk);
    const auto r = runPlinth({"show", image, "LISTING.BAS", "--as", "basic"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    // A text file is refused as BASIC with exit 1 and nothing on stdout.
    EXPECT_EQ(r.err, "Kein ATARI-Basic!\n");
}

// Asked for a binary view, the bytes decide: $FF $FF makes a binary-load file of any name.
TEST_F(Collection, BinaryViewsTakeAFileStartingWithFfFfAsBinaryLoad) {
    // The first segment loads four bytes at $3000, with its data at file offset 6; the offset 6
    // and offset 8 lines below depend on this header layout.
    const Bytes program = {0xFF, 0xFF, 0x00, 0x30, 0x03, 0x30, 0xA9, 0x01,
                           0x60, 0x00, 0xE0, 0x02, 0xE1, 0x02, 0x00, 0x30};
    const std::string xex = work.file("game.xex");
    diskwriter::writeFile(xex, program);
    Disk disk = Disk::singleDensity();
    disk.addFile("AUTORUN.AR1", program);
    disk.addFile("NOTES.TXT", "plain text");
    const std::string image = write("ar.atr", disk);

    // The same checks run on a loose file on the host and on the same bytes inside an image under
    // a name without a binary extension.
    for (const auto& file : {std::vector<std::string>{xex}, {image, "AUTORUN.AR1"}}) {
        std::vector<std::string> asmView{"show"};
        asmView.insert(asmView.end(), file.begin(), file.end());
        asmView.insert(asmView.end(), {"--as", "asm"});
        const auto code = runPlinth(asmView);
        EXPECT_EQ(code.code, 0) << code.err;
        EXPECT_TRUE(contains(code.out, "\n    6 - 3000:   A9 01     LDA #$01\n")) << code.out;
        // --start 3002 begins the disassembly at that address, here offset 8, and drops the lines
        // before it.
        asmView.insert(asmView.end(), {"--start", "3002"});
        const auto moved = runPlinth(asmView);
        EXPECT_EQ(moved.code, 0) << moved.err;
        EXPECT_TRUE(contains(moved.out, "\n    8 - 3002:   60        RTS")) << moved.out;
        EXPECT_FALSE(contains(moved.out, "3000:")) << moved.out;
    }
    // A plain hex dump of a data file still starts at $0000, as the window shows it.
    const auto dump = runPlinth({"show", xex, "--as", "hex"});
    EXPECT_TRUE(contains(dump.out, "\n    0 - 0000: FF FF")) << dump.out.substr(0, 200) << dump.err;
    EXPECT_TRUE(
        contains(runPlinth({"show", image, "NOTES.TXT", "--as", "asm"}).out, "\n    0 - 0000:"));
}
