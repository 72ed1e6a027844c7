/*
 * Runs the plinth command line as a child process against a disk image that the fixture builds
 * fresh for each test, and checks the exit code, stdout and stderr of each subcommand. The fixture
 * points HOME at a temporary folder and writes one single-density ATR holding plain files, a
 * nested GAMES>ARCADE directory and two files whose lengths sit on either side of 32768 bytes. The
 * tests cover info, ls, get, show and dir, the texts printed for refused images, usage errors
 * (exit 2), and the guarantee that nothing is written to the per-user folder.
 */
#include "cli/cli.h"
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/read_file.h"
#include "support/tempdir.h"
#include "views/basic/saved_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

using diskwriter::Bytes;
using diskwriter::Disk;
using testsupport::readFile;

namespace {

using Result = testsupport::PlinthResult;
using testsupport::runPlinth;

class CommandLine : public ::testing::Test {
  protected:
    CommandLine() {
        // The program's per-user files go under HOME, so pointing it at a throwaway folder keeps
        // every run away from the real home, and NeverTouchesTheWorkFileOrConfiguration checks
        // exactly this folder.
        setenv("HOME", home.path().c_str(), 1);
        Disk disk = Disk::singleDensity();
        // 4000 bytes at 125 data bytes a sector take 32 sectors; the ls test expects this entry to
        // start at $0004, so README follows at 4 + 32 = 36 = $0024.
        disk.addFile("DOS.SYS", std::string(4000, 'd'));
        disk.addFile("README.TXT", "Gr\x0B"
                                   "sse\x9B");
        disk.addFile("AUTORUN.SYS", std::string("\xFF\xFF\x00\x20\x01\x20\xA9\x00", 8));
        // Added after AUTORUN.SYS, whose one sector is 37, so GAMES starts at 38 = $0026 and takes
        // 8 sectors, as ls shows.
        const int games = disk.addDirectory("GAMES");
        // Takes sectors 46 to 53 after GAMES, which puts PACMAN.COM at 54 = $0036, the start
        // sector the ls lines expect.
        const int arcade = disk.addDirectory("ARCADE", games);
        disk.addFile("PACMAN.COM", std::string("\xFF\xFF\x00\x30\x00\x30\x60", 7), 0x42, arcade);
        // BIG.DAT is 32768 bytes and ALMOST.DAT one byte less, so get is checked on both sides of
        // that size.
        disk.addFile("BIG.DAT", std::string(32768, 'b'));
        disk.addFile("ALMOST.DAT", std::string(32767, 'a'));
        image = dir.file("test.atr");
        diskwriter::writeFile(image, disk.atr());
    }

    // Each TempDir is a separate folder: home takes HOME, dir takes the images and the files that
    // get writes.
    testsupport::TempDir home;
    testsupport::TempDir dir;
    std::string image;
};

} // namespace

TEST_F(CommandLine, InfoTellsGeometryAndFreeSectors) {
    const Result r = runPlinth({"info", image});
    EXPECT_EQ(r.code, 0);
    // Only the text before the free-sector line is compared, so the exact free count is not pinned
    // here.
    EXPECT_EQ(r.out.substr(0, r.out.find("free")),
              "format: ATR\nsectors: 720\nbytes per sector: 128\nsparta: no\n");
    // The root holds six entries: DOS.SYS, README.TXT, AUTORUN.SYS, GAMES, BIG.DAT and ALMOST.DAT;
    // ARCADE and PACMAN.COM sit in sub-directories and are not counted.
    EXPECT_NE(r.out.find("entries: 6\n"), std::string::npos) << r.out;

    Disk sparta = Disk::singleDensity();
    // Setting this byte of sector 1 is what the expected output reports as "sparta: yes", and the
    // XFD form is checked for its own format line.
    sparta.sector(1)[7] = 0x80;
    diskwriter::writeFile(dir.file("s.xfd"), sparta.xfd());
    const Result s = runPlinth({"info", dir.file("s.xfd")});
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.out, "format: XFD\nsectors: 720\nbytes per sector: 128\nsparta: yes\n");
}

TEST_F(CommandLine, LsPrintsListLinesSortedAndOfSubDirectories) {
    const Result root = runPlinth({"ls", image});
    EXPECT_EQ(root.code, 0);
    // Each ls line is 25 characters long, so 50 covers exactly the first two lines of the default
    // order.
    EXPECT_EQ(root.out.substr(0, 50), "DOS     .SYS   32  $0004\nREADME  .TXT    1  $0024\n");
    // A sub-directory's extension characters are "  >", which sort before any letter.
    EXPECT_EQ(runPlinth({"ls", image, "--sort", "ext"}).out.substr(0, 25),
              "GAMES      >    8  $0026\n");
    // Paths are taken with "/" or ">" as separator and in either case; both spellings reach the
    // same entry.
    EXPECT_EQ(runPlinth({"ls", image, "games/arcade"}).out, "PACMAN  .COM    1  $0036\n");
    EXPECT_EQ(runPlinth({"ls", image, "GAMES>ARCADE"}).out, "PACMAN  .COM    1  $0036\n");
    const Result missing = runPlinth({"ls", image, "NOPE"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
}

TEST_F(CommandLine, GetWritesTheBytesOfFilesOfAnyLength) {
    // The README bytes come out unchanged; no end-of-line conversion is done by get.
    EXPECT_EQ(runPlinth({"get", image, "readme.txt"}).out, "Gr\x0Bsse\x9B");
    EXPECT_EQ(runPlinth({"get", image, "GAMES/ARCADE/PACMAN.COM"}).out.size(), 7u);
    const std::string out = dir.file("almost.dat");
    EXPECT_EQ(runPlinth({"get", image, "ALMOST.DAT", "-o", out}).code, 0);
    EXPECT_EQ(readFile(out), std::string(32767, 'a'));

    // The window's copy refuses a file that fills its buffer; the command line copies it.
    const Result big = runPlinth({"get", image, "BIG.DAT"});
    EXPECT_EQ(big.code, 0);
    EXPECT_TRUE(big.out == std::string(32768, 'b')) << big.out.size() << " bytes";
    EXPECT_EQ(big.err, "");
}

TEST_F(CommandLine, RefusedImagesPrintTheSystemsTexts) {
    // 92160 is 720 sectors of 128 bytes; the .xfd gets 16 bytes more and the .atr a size with no
    // header, and each all-zero image must be refused with the text listed below.
    diskwriter::writeFile(dir.file("bad.xfd"), Bytes(92176, 0));
    diskwriter::writeFile(dir.file("bad.atr"), Bytes(92160, 0));
    Disk sparta = Disk::singleDensity();
    sparta.sector(1)[7] = 0x80;
    diskwriter::writeFile(dir.file("sparta.atr"), sparta.atr());
    const std::pair<std::string, std::string> cases[] = {
        {"bad.xfd", "Corrupt image file\n"},
        {"bad.atr", "unknown size\n"},
        {"sparta.atr", "Sparta Dos and not to Dos2 compatible formats\nwill be not supported\n"},
    };
    for (const auto& [file, message] : cases) {
        const Result r = runPlinth({"ls", dir.file(file)});
        EXPECT_EQ(r.code, 1) << file;
        EXPECT_EQ(r.err, message) << file;
    }
    // --lang de switches the refusal text to German.
    EXPECT_EQ(runPlinth({"info", dir.file("bad.atr"), "--lang", "de"}).err, "unbekanntes Format\n");
    EXPECT_EQ(runPlinth({"info", dir.file("none.atr")}).code, 1);
    EXPECT_EQ(runPlinth({"get", image, "NONE.COM"}).code, 1);
}

TEST_F(CommandLine, UsageErrorsExitTwoAndHelpExitsZero) {
    EXPECT_EQ(runPlinth({"ls"}).code, 2);
    EXPECT_EQ(runPlinth({"ls", image, "--sort", "size"}).code, 2);
    EXPECT_EQ(runPlinth({"get", image}).code, 2);
    EXPECT_EQ(runPlinth({"info", image, "--bogus"}).code, 2);
    const Result help = runPlinth({"get", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Usage: plinth get"), std::string::npos) << help.out;
    EXPECT_EQ(runPlinth({"--help"}).code, 0);
    // isCommand tells a subcommand word from a plain path argument, such as a folder given on the
    // command line.
    EXPECT_TRUE(plinth::cli::isCommand("ls"));
    EXPECT_FALSE(plinth::cli::isCommand("/home/user/atari"));
}

TEST_F(CommandLine, ShowAndDirPrintTheViews) {
    const Result text = runPlinth({"show", image, "README.TXT", "--as", "text"});
    EXPECT_EQ(text.code, 0);
    // The text view turns the $9B end-of-line byte into a newline and maps the other non-ASCII
    // byte as the expected string shows.
    EXPECT_EQ(text.out, "Grässe\n");
    const Result asmView = runPlinth({"show", image, "GAMES>ARCADE>PACMAN.COM", "--as", "asm"});
    EXPECT_EQ(asmView.code, 0);
    EXPECT_NE(asmView.out.find("3000:   60        RTS"), std::string::npos) << asmView.out;
    const Result notBinary = runPlinth({"show", image, "README.TXT", "--as", "segments"});
    EXPECT_EQ(notBinary.code, 1);
    // A text file has no binary-load header, so the segments view fails with exit 1 and this
    // message.
    EXPECT_EQ(notBinary.err, "no standard DOS segment size!\n");
    const Result listing = runPlinth({"dir", image});
    EXPECT_EQ(listing.code, 0);
    EXPECT_NE(listing.out.find("  +- ARCADE"), std::string::npos) << listing.out;
}

// A listing of 17 KB whose DATA lines have no blank after the first 80 columns.
TEST_F(CommandLine, ShowAsTextShowsAWholeListingWithLongLines) {
    std::string listing;
    int lineCount = 0;
    // Each line is "N DATA " followed by thirty "255," and "0" and a $9B byte; for N = 10 that is
    // 8 + 120 + 2 = 130 bytes, and lines are added until the file reaches 17000 bytes, with line
    // numbers 10, 20, 30 and so on.
    for (int line = 10; listing.size() < 17000; line += 10, ++lineCount) {
        listing += std::to_string(line) + " DATA ";
        for (int n = 0; n < 30; ++n)
            listing += "255,";
        listing += "0\x9B";
    }
    Disk disk = Disk::singleDensity();
    disk.addFile("DISK.LST", listing);
    const std::string lst = dir.file("lst.atr");
    diskwriter::writeFile(lst, disk.atr());
    const Result text = runPlinth({"show", lst, "DISK.LST", "--as", "text"});
    EXPECT_EQ(text.code, 0);
    // Every listed line comes out as three: the number and keyword, 80 columns, the rest.
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 3 * lineCount);
    // The last line number is 10 times the count because numbering starts at 10 and both advance
    // together; its first piece ends after the keyword with a blank.
    const std::string last = std::to_string(10 * lineCount) + " DATA \n";
    EXPECT_NE(text.out.find(last), std::string::npos) << text.out.substr(text.out.size() - 300);
}

// stderr names the dialect of a Turbo-BASIC XL listing, as the window's caption does; an
// unknown statement in it is reported after the name.
TEST_F(CommandLine, ShowAsBasicNamesTurboBasicXlOnStderr) {
    using basic_test::line;
    // Appends the end line and saves the lines with a single variable, A, so the token after a
    // statement can name it.
    const auto program = [](std::vector<Bytes> lines) {
        lines.push_back(basic_test::endLine());
        return basic_test::SavedProgram{{"A"}, std::move(lines)}.bytes();
    };
    Disk disk = Disk::singleDensity();
    disk.addFile("TURBO.BAS", program({line(10, {0x3C}), line(20, {0x3D, 0x80})}));
    disk.addFile("BROKEN.BAS", program({line(10, {0x3C}), line(20, {0x70})}));
    disk.addFile("ATARI.BAS", program({line(10, {0x20, 0x80})}));
    const std::string basic = dir.file("basic.atr");
    diskwriter::writeFile(basic, disk.atr());

    const Result turbo = runPlinth({"show", basic, "TURBO.BAS", "--as", "basic"});
    EXPECT_EQ(turbo.code, 0);
    EXPECT_EQ(turbo.out, "10 REPEAT \n20 UNTIL A\n");
    EXPECT_EQ(turbo.err, "Turbo-BASIC XL\n");
    const Result broken = runPlinth({"show", basic, "BROKEN.BAS", "--as", "basic"});
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(broken.out, "10 REPEAT \n20 ???\n");
    // rfind with position 0 can only match at the start, so this checks that stderr begins with
    // the dialect name and the German refusal.
    EXPECT_EQ(broken.err.rfind("Turbo-BASIC XL\nKein ATARI-Basic!", 0), 0u) << broken.err;
    EXPECT_NE(broken.err.find("Unbekanntes Statement in Zeile 20"), std::string::npos);
    const Result atari = runPlinth({"show", basic, "ATARI.BAS", "--as", "basic"});
    EXPECT_EQ(atari.code, 0);
    EXPECT_EQ(atari.out, "10 PRINT A\n");
    // A listing that needs no Turbo-BASIC XL token names no dialect, so stderr stays empty.
    EXPECT_EQ(atari.err, "");
}

TEST_F(CommandLine, NeverTouchesTheWorkFileOrConfiguration) {
    runPlinth({"ls", image});
    runPlinth({"get", image, "DOS.SYS", "-o", dir.file("dos.sys")});
    // Neither run may leave a work file or a configuration file in HOME.
    EXPECT_FALSE(std::filesystem::exists(home.file("atari.tmp")));
    EXPECT_FALSE(std::filesystem::exists(home.file(".plinth.cfg")));
}
