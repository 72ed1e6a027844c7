// plinth get --all: a whole disk into a folder, hostile names and all.
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/raw_entry.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using diskwriter::Disk;
using testsupport::readFile;
using testsupport::runPlinth;

namespace {

namespace fs = std::filesystem;

// Every regular file below root, by its path relative to root, with its bytes.
std::map<std::string, std::string> filesBelow(const fs::path& root) {
    // Keys use "/" between folders, and only regular files are included, so empty folders and
    // links do not appear.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[e.path().lexically_relative(root).string()] = readFile(e.path());
    return files;
}

class GetAll : public ::testing::Test {
  protected:
    // Points HOME at a throwaway folder for every GetAll test.
    GetAll() { setenv("HOME", home.path().c_str(), 1); }

    std::string writeImage(const Disk& disk) {
        const std::string path = work.file("disk.atr");
        diskwriter::writeFile(path, disk.atr());
        return path;
    }

    testsupport::TempDir home;
    testsupport::TempDir work;
    // The target folder's path, inside the work folder and not yet created; each test creates it
    // or lets get --all create it.
    const std::string out = work.file("out");
};

TEST_F(GetAll, WritesAMyDosDiskWithSubDirectoriesAsFolders) {
    Disk disk = Disk::doubleDensity();
    disk.addFile("DOS.SYS", std::string(3000, 'd'));
    disk.addFile("README", "no extension\x9B");
    const int games = disk.addDirectory("GAMES");
    const int arcade = disk.addDirectory("ARCADE", games);
    disk.addFile("PACMAN.COM", std::string("\xFF\xFF\x00\x30\x00\x30\x60", 7), 0x62, arcade);
    disk.addFile("HELLO.BAS", "10 PRINT", 0x42, games);
    const std::string image = writeImage(disk);

    // Each sub-directory becomes a folder, and files keep their bytes, $9B end-of-line bytes
    // included.
    const auto r = runPlinth({"get", image, "--all", "-d", out});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::map<std::string, std::string> expected{
        {"DOS.SYS", std::string(3000, 'd')},
        {"README", "no extension\x9B"},
        {"GAMES/HELLO.BAS", "10 PRINT"},
        {"GAMES/ARCADE/PACMAN.COM", std::string("\xFF\xFF\x00\x30\x00\x30\x60", 7)},
    };
    EXPECT_EQ(filesBelow(out), expected);
}

TEST_F(GetAll, KeepsExistingFilesUnlessForced) {
    Disk disk = Disk::singleDensity();
    disk.addFile("A.TXT", "new");
    disk.addFile("B.TXT", "bravo");
    const std::string image = writeImage(disk);
    fs::create_directory(out);
    std::ofstream(out + "/A.TXT") << "old";

    // An existing file is left as it is and reported, the run ends with exit 1, and the other
    // files are still written.
    const auto kept = runPlinth({"get", image, "--all", "-d", out});
    EXPECT_EQ(kept.code, 1);
    EXPECT_NE(kept.err.find("A.TXT exists, not overwritten"), std::string::npos) << kept.err;
    EXPECT_EQ(readFile(out + "/A.TXT"), "old");
    EXPECT_EQ(readFile(out + "/B.TXT"), "bravo");

    const auto forced = runPlinth({"get", image, "--all", "-d", out, "--force"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(readFile(out + "/A.TXT"), "new");
    // After --force only the two disk files are below the folder, so each overwrite leaves no
    // extra file.
    EXPECT_EQ(filesBelow(out).size(), 2u) << "no temporary file is left behind";
}

TEST_F(GetAll, HostileNamesStayInsideTheFolderAndBrokenChainsAreReported) {
    Disk disk = Disk::singleDensity();
    const int first = disk.addFile("ONE.DAT", "one");
    const int second = disk.addFile("TWO.DAT", "two");
    const int sub = disk.addDirectory("SUB");
    disk.addFile("INNER.DAT", "inner", 0x42, sub);
    disk.addFile("DUP.DAT", "first dup");
    disk.addFile("DUP.DAT", "second dup");
    // Entries 0, 1, 2 and 5 to 7 of sector 361 are rewritten with names that would escape or break
    // the folder, a start sector of 2000 past the disk's 720, and a directory that points back at
    // sector 361.
    disk.setEntry(361, 0, rawEntry(0x42, 1, first, " ../../EVIL"));
    disk.setEntry(361, 1, rawEntry(0x42, 1, second, "           "));
    disk.setEntry(361, 2, rawEntry(0x10, 8, sub, "..         "));
    disk.setEntry(361, 5, rawEntry(0x42, 1, first, " /etc/x\x01   "));
    disk.setEntry(361, 6, rawEntry(0x42, 1, 2000, "BROKEN  DAT"));
    disk.setEntry(361, 7, rawEntry(0x10, 8, 361, "ROOT       "));
    const std::string image = writeImage(disk);
    const fs::path parent = work.path();

    const auto r = runPlinth({"get", image, "--all", "-d", out});
    EXPECT_EQ(r.code, 1);
    const auto files = filesBelow(out);
    const std::map<std::string, std::string> expected{
        {"______EVIL", "one"},    {"entry-1", "two"},          {"__/INNER.DAT", "inner"},
        {"DUP.DAT", "first dup"}, {"DUP.DAT~2", "second dup"}, {"_etc_x_", "one"},
    };
    EXPECT_EQ(files, expected) << r.err;
    // Nothing may appear beside the folder and the image in the work folder, so no name may climb
    // out.
    for (const auto& e : fs::directory_iterator(parent))
        EXPECT_TRUE(e.path().filename() == "out" || e.path().filename() == "disk.atr") << e.path();
    EXPECT_NE(r.err.find("../../EVIL: written as ______EVIL"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("BROKEN.DAT: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ROOT: "), std::string::npos) << r.err;
    // Control bytes in names are shown on stderr as dots, never raw.
    EXPECT_EQ(r.err.find('\x01'), std::string::npos) << "no raw control byte on the terminal";
}

TEST_F(GetAll, NeverFollowsALinkOutOfTheFolder) {
    Disk disk = Disk::singleDensity();
    const int games = disk.addDirectory("GAMES");
    disk.addFile("PACMAN.COM", "pac", 0x42, games);
    const std::string image = writeImage(disk);
    testsupport::TempDir elsewhere;
    fs::create_directory(out);
    // A link named GAMES inside the folder leads elsewhere, and even with --force the walk must
    // not write through it.
    fs::create_directory_symlink(elsewhere.path(), out + "/GAMES");

    const auto r = runPlinth({"get", image, "--all", "-d", out, "--force"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_NE(r.err.find("GAMES: "), std::string::npos) << r.err;
}

TEST_F(GetAll, TheFolderNamedMayBeALink) {
    Disk disk = Disk::singleDensity();
    disk.addFile("A.TXT", "alpha");
    const std::string image = writeImage(disk);
    testsupport::TempDir real;
    // The -d folder itself may be a link; it is followed and stays a link.
    fs::create_directory_symlink(real.path(), out);

    const auto r = runPlinth({"get", image, "--all", "-d", out});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readFile(real.file("A.TXT")), "alpha");
    EXPECT_TRUE(fs::is_symlink(out));
}

TEST_F(GetAll, UnprintableBytesNeverMakeAHiddenFile) {
    Disk disk = Disk::singleDensity();
    const int first = disk.addFile("ONE.DAT", "one");
    // Five unprintable bytes lead the name, and stderr shows them as dots.
    disk.setEntry(361, 0,
                  rawEntry(0x42, 1, first,
                           "\x01\x02\x1B\x7F\xFE"
                           "ABCTXT"));
    // Dots inside the name and the extension fields become underscores, so only the dot that --all
    // adds before the extension remains.
    disk.setEntry(361, 1, rawEntry(0x42, 1, first, "A.B     C.D"));
    const std::string image = writeImage(disk);

    const auto r = runPlinth({"get", image, "--all", "-d", out});
    EXPECT_EQ(r.code, 0) << r.err;
    // The leading bytes become underscores, so no written name starts with a dot.
    const std::map<std::string, std::string> expected{{"_____ABC.TXT", "one"}, {"A_B.C_D", "one"}};
    EXPECT_EQ(filesBelow(out), expected);
    EXPECT_NE(r.err.find(".....ABC.TXT: written as _____ABC.TXT"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("A.B.C.D: written as A_B.C_D"), std::string::npos) << r.err;
}

// The walk stops 16 levels down: what lies deeper is not written, and that is a failure.
TEST_F(GetAll, DirectoriesNestedTooDeepAreReportedAsAFailure) {
    Disk disk = Disk::doubleDensity();
    int level = 361;
    std::string path;
    for (int depth = 1; depth <= 20; ++depth) {
        const std::string name = "D" + std::to_string(depth);
        // Each directory is created inside the previous one, starting from sector 361, and each
        // holds an F.DAT named after it.
        level = disk.addDirectory(name, level);
        disk.addFile("F.DAT", name, 0x42, level);
        path += (depth > 1 ? "/" : "") + name;
    }
    const std::string image = writeImage(disk);

    const auto r = runPlinth({"get", image, "--all", "-d", out});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("D15>D16: nested more than 16 levels deep, not written"),
              std::string::npos)
        << r.err;
    const auto files = filesBelow(out);
    // Only D1 to D15 get their F.DAT written; D16 and everything below it is left out.
    EXPECT_EQ(files.size(), 15u);
    EXPECT_EQ(files.at("D1/D2/D3/D4/D5/D6/D7/D8/D9/D10/D11/D12/D13/D14/D15/F.DAT"), "D15");
}

TEST_F(GetAll, WrongCombinationsAreUsageErrors) {
    const std::string image = writeImage(Disk::singleDensity());
    // --all needs -d and no name or -o; -d needs --all; --force alone is wrong too; each gives
    // exit 2.
    const std::vector<std::vector<std::string>> cases{
        {"get", image, "--all"},
        {"get", image, "DOS.SYS", "--all", "-d", out},
        {"get", image, "--all", "-d", out, "-o", "x"},
        {"get", image, "DOS.SYS", "-d", out},
        {"get", image, "--force"},
    };
    for (const auto& args : cases)
        EXPECT_EQ(runPlinth(args).code, 2) << args.size();
    // A usage error stops before anything is written, so the folder is never created.
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
