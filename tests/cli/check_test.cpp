// plinth check, map and scan on images written by the test: lines, JSON and exit codes.
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/raw_entry.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using diskwriter::Disk;
using nlohmann::json;
using testsupport::runPlinth;

namespace {

// Splits on newlines with getline. A final newline adds no empty line, and a last line without one
// is still kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Files on both sides of the root directory, so that the check reads chain sectors far
// from the directory sector it lists.
Disk cleanDisk() {
    // The map shows 4000 bytes filling 32 sectors and 45000 bytes filling 360. BIG.DAT runs from
    // 36 past the VTOC and root directory at 360-368 up to 404, and NOTES.TXT takes 405. That
    // makes 32 + 360 + 1 = 393 sectors used and 406-719 = 314 free.
    Disk disk = Disk::singleDensity();
    disk.addFile("DOS.SYS", std::string(4000, 'd'));
    disk.addFile("BIG.DAT", std::string(45000, 'b'));
    disk.addFile("NOTES.TXT", "text\x9B");
    return disk;
}

// NOTES.TXT's entry points into BIG.DAT's chain.
Disk damagedDisk() {
    Disk disk = cleanDisk();
    // Entry 2 of directory sector 361 now names NOTES.TXT with 2 sectors starting at 400. Sector
    // 400 is BIG.DAT's sector 356 (325 + 400 - 369). The chain from there runs through 404, 5
    // sectors, and NOTES.TXT's own sector 405 is no longer reached.
    disk.setEntry(361, 2, rawEntry(0x42, 2, 400, "NOTES   TXT"));
    return disk;
}

class CheckCommands : public ::testing::Test {
  protected:
    CheckCommands() {
        setenv("HOME", home.path().c_str(), 1);
        clean = dir.file("clean.atr");
        damaged = dir.file("damaged.atr");
        diskwriter::writeFile(clean, cleanDisk().atr());
        diskwriter::writeFile(damaged, damagedDisk().atr());
    }

    testsupport::TempDir home;
    testsupport::TempDir dir;
    std::string clean, damaged;
};

TEST_F(CheckCommands, CheckPrintsProblemsAndExitsOneForThem) {
    const auto ok = runPlinth({"check", clean});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "3 files, 393 sectors used, 314 free, 0 problems\n");
    const auto bad = runPlinth({"check", damaged});
    EXPECT_EQ(bad.code, 1);
    // The four problems come in this order: the wrong file number in the borrowed chain, the
    // length mismatch, the sectors both files use, and the lost sector 405. Used drops to 392
    // because 405 no longer counts and 400-404 count once.
    EXPECT_EQ(linesOf(bad.out),
              (std::vector<std::string>{
                  "NOTES.TXT: sector 400 carries file number 1 (BIG.DAT), entry 2 expected (4 "
                  "more sectors of its chain carry wrong numbers)",
                  "NOTES.TXT: the directory says 2 sectors, the chain has 5",
                  "sectors 400-404 are used by BIG.DAT and NOTES.TXT",
                  "sector 405 is marked used but no file uses it",
                  "3 files, 392 sectors used, 314 free, 4 problems",
              }));
    // Problems go to standard output; standard error stays empty even though the exit code is 1.
    EXPECT_TRUE(bad.err.empty());
}

TEST_F(CheckCommands, CheckJsonHasTheProblemsAndTheCounts) {
    const auto r = runPlinth({"check", damaged, "--json"});
    EXPECT_EQ(r.code, 1);
    const json check = json::parse(r.out);
    EXPECT_EQ(check.at("dos"), "DOS 2.0");
    EXPECT_EQ(check.at("files"), 3);
    EXPECT_EQ(check.at("used_sectors"), 392);
    EXPECT_EQ(check.at("free_sectors"), 314);
    EXPECT_EQ(check.at("vtoc_free_sectors"), 314);
    EXPECT_EQ(check.at("problem_count"), 4);
    // Problem 2 is the third line above, the shared run, carrying its sectors and both owners by
    // name.
    const json& shared = check.at("problems").at(2);
    EXPECT_EQ(shared.at("kind"), "shared");
    EXPECT_EQ(shared.at("sectors"), json({400, 401, 402, 403, 404}));
    EXPECT_EQ(shared.at("files"), json({"BIG.DAT", "NOTES.TXT"}));
    EXPECT_EQ(shared.at("message"), "sectors 400-404 are used by BIG.DAT and NOTES.TXT");
    EXPECT_EQ(check.at("problems").at(3).at("kind"), "lost");
    const json ok = json::parse(runPlinth({"check", clean, "--json"}).out);
    // A clean image has an empty problems array rather than no key.
    EXPECT_EQ(ok.at("problems"), json::array());
}

TEST_F(CheckCommands, RefusedAndMissingImagesAndWrongUsage) {
    Disk sparta = Disk::singleDensity();
    // A blank disk with byte 7 of sector 1 set; both commands refuse it, and their error names
    // Sparta.
    sparta.sector(1)[7] = 0x80;
    diskwriter::writeFile(dir.file("sparta.atr"), sparta.atr());
    for (const char* command : {"check", "map"}) {
        const auto refused = runPlinth({command, dir.file("sparta.atr")});
        EXPECT_EQ(refused.code, 1) << command;
        EXPECT_NE(refused.err.find("Sparta"), std::string::npos) << command;
        // A missing image exits 1 like a refused one. No image argument, or an unknown option, is
        // a usage error with exit 2.
        EXPECT_EQ(runPlinth({command, dir.file("none.atr")}).code, 1) << command;
        EXPECT_EQ(runPlinth({command}).code, 2) << command;
        EXPECT_EQ(runPlinth({command, clean, "--fix"}).code, 2) << command;
    }
}

TEST_F(CheckCommands, MapPrintsRunsAndJson) {
    const auto r = runPlinth({"map", clean});
    EXPECT_EQ(r.code, 0) << r.err;
    // Each line is a run of adjacent sectors with one use. A file split by other runs shows which
    // of its sectors each part holds, as with BIG.DAT 1-324 and 325-360 of 360.
    EXPECT_EQ(linesOf(r.out), (std::vector<std::string>{
                                  "1-3         boot",
                                  "4-35        file DOS.SYS 1-32 of 32",
                                  "36-359      file BIG.DAT 1-324 of 360",
                                  "360         VTOC",
                                  "361-368     root directory",
                                  "369-404     file BIG.DAT 325-360 of 360",
                                  "405         file NOTES.TXT 1 of 1",
                                  "406-719     free",
                                  "720         reserved",
                              }));
    const json map = json::parse(runPlinth({"map", damaged, "--json"}).out);
    EXPECT_EQ(map.at("sectors"), 720);
    // In the damaged map BIG.DAT's tail splits into 369-399 at index 5, the shared run 400-404 at
    // index 6 and the lost sector 405 at index 7.
    const json& shared = map.at("runs").at(6);
    EXPECT_EQ(shared.at("first"), 400);
    EXPECT_EQ(shared.at("last"), 404);
    EXPECT_EQ(shared.at("kind"), "file");
    // A shared run lists every use: sectors 356-360 of BIG.DAT's 360, and 1-5 of NOTES.TXT's 5.
    EXPECT_EQ(shared.at("uses"), json::parse(R"([{"owner": "BIG.DAT", "from": 356, "to": 360,
        "of": 360}, {"owner": "NOTES.TXT", "from": 1, "to": 5, "of": 5}])"));
    EXPECT_EQ(map.at("runs").at(7).at("kind"), "lost");
}

class ScanCommand : public CheckCommands {
  protected:
    ScanCommand() {
        namespace fs = std::filesystem;
        // The tree mixes several kinds of file: the clean and damaged images, the clean disk as an
        // XFD with a mixed-case extension, a 3-byte .atr, a 1000-byte .xfd of zeros, a .txt file
        // and the Sparta disk.
        tree = dir.file("tree");
        fs::create_directories(tree + "/sub");
        fs::copy_file(clean, tree + "/a.atr");
        fs::copy_file(damaged, tree + "/sub/B.ATR");
        diskwriter::writeFile(tree + "/sub/c.Xfd", cleanDisk().xfd());
        diskwriter::writeFile(tree + "/abc.atr", diskwriter::Bytes{'a', 'b', 'c'});
        diskwriter::writeFile(tree + "/short.xfd", diskwriter::Bytes(1000, 0));
        diskwriter::writeFile(tree + "/notes.txt", diskwriter::Bytes{'x'});
        Disk sparta = Disk::singleDensity();
        sparta.sector(1)[7] = 0x80;
        diskwriter::writeFile(tree + "/sparta.atr", sparta.atr());
    }

    std::string tree;
};

TEST_F(ScanCommand, EveryImageOnALineInPathOrder) {
    const auto r = runPlinth({"scan", tree});
    EXPECT_EQ(r.code, 1) << "two files could not be read as images";
    // notes.txt gets no line at all, and the Sparta disk is listed with its file system but marked
    // refused, without counts.
    EXPECT_EQ(linesOf(r.out),
              (std::vector<std::string>{
                  tree + "/a.atr: ATR, 720 sectors of 128 bytes, DOS 2.0, 3 files, 0 problems",
                  tree + "/abc.atr: not_an_image (unknown size)",
                  tree + "/short.xfd: damaged (Corrupt image file)",
                  tree + "/sparta.atr: ATR, 720 sectors of 128 bytes, SpartaDOS (refused)",
                  tree + "/sub/B.ATR: ATR, 720 sectors of 128 bytes, DOS 2.0, 3 files, 4 problems",
                  tree + "/sub/c.Xfd: XFD, 720 sectors of 128 bytes, DOS 2.0, 3 files, 0 problems",
              }));
    // The same lines come in the same order with 1 and 5 jobs, so the order follows the paths and
    // not the order in which jobs finish.
    EXPECT_EQ(runPlinth({"scan", tree, "--jobs", "1"}).out, r.out);
    EXPECT_EQ(runPlinth({"scan", tree, "--jobs", "5"}).out, r.out);
}

TEST_F(ScanCommand, JsonLinesCarryLengthAndSha256) {
    const auto r = runPlinth({"scan", tree, "--json", "--jobs", "3"});
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 6u);
    const json first = json::parse(lines[0]);
    EXPECT_EQ(first.at("path"), tree + "/a.atr");
    // 720 sectors of 128 bytes plus the 16-byte ATR header.
    EXPECT_EQ(first.at("length"), 720 * 128 + 16);
    EXPECT_EQ(first.at("format"), "ATR");
    EXPECT_EQ(first.at("file_system"), "DOS 2.0");
    EXPECT_EQ(first.at("files"), 3);
    EXPECT_EQ(first.at("problems"), 0);
    const json abc = json::parse(lines[1]);
    EXPECT_EQ(abc.at("length"), 3);
    // The digest of the three bytes is pinned. The loop below requires a 64-character digest on
    // every line, failed images included.
    EXPECT_EQ(abc.at("sha256"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(abc.at("error"), "not_an_image");
    EXPECT_EQ(json::parse(lines[3]).at("file_system"), "SpartaDOS");
    EXPECT_EQ(json::parse(lines[4]).at("problems"), 4);
    for (const std::string& line : lines)
        EXPECT_EQ(json::parse(line).at("sha256").get<std::string>().size(), 64u) << line;
}

TEST_F(ScanCommand, AFolderIsRequired) {
    // A file instead of a folder, or a missing folder, exits 1. --jobs 0 and a missing folder
    // argument are usage errors with exit 2.
    EXPECT_EQ(runPlinth({"scan", tree + "/a.atr"}).code, 1);
    EXPECT_EQ(runPlinth({"scan", dir.file("missing")}).code, 1);
    EXPECT_EQ(runPlinth({"scan", tree, "--jobs", "0"}).code, 2);
    EXPECT_EQ(runPlinth({"scan"}).code, 2);
}

} // namespace
