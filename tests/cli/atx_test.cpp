// The commands on ATX images: the same output as for the ATR of the same disk, info's
// counts of the odd sectors, a damaged ATX refused with its fault, and no save over an ATX.
#include "diskwriter/atx_writer.h"
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

using diskwriter::AtxTrack;
using diskwriter::Bytes;
using diskwriter::Disk;
using nlohmann::json;
using testsupport::readFile;
using testsupport::runPlinth;

namespace {

// A small disk with a file in the root, one long enough to span many sectors, and a file inside a
// subdirectory, so listing, reading and chain commands all have something to show.
Disk sampleDisk() {
    Disk disk = Disk::singleDensity();
    disk.addFile("README.TXT", "An ATX disk\x9B");
    disk.addFile("BIG.DAT", std::string(5000, 'b'));
    const int games = disk.addDirectory("GAMES");
    disk.addFile("PACMAN.COM", std::string("\xFF\xFF\x00\x30\x00\x30\x60", 7), 0x42, games);
    return disk;
}

// The ATX tracks of the disk with protectLastTrack's changes, which give the odd-sector counts
// that InfoCountsTheOddSectors expects.
std::vector<AtxTrack> protectedTracks(const Disk& disk) {
    std::vector<AtxTrack> tracks = diskwriter::atxTracks(disk);
    diskwriter::protectLastTrack(tracks);
    return tracks;
}

class AtxCommands : public ::testing::Test {
  protected:
    AtxCommands() {
        // Points HOME at a fresh temporary folder, so the runs share nothing kept there between
        // tests.
        setenv("HOME", home.path().c_str(), 1);
        const Disk disk = sampleDisk();
        diskwriter::writeFile(dir.file("disk.atr"), disk.atr());
        diskwriter::writeFile(dir.file("disk.atx"), diskwriter::atx(disk));
        diskwriter::writeFile(
            dir.file("prot.atx"),
            diskwriter::atxFile(protectedTracks(disk), diskwriter::AtxDensity::Single));
    }

    testsupport::TempDir home;
    testsupport::TempDir dir;
};

using Arguments = std::vector<std::string>;

class AtxLikeAtr : public AtxCommands, public ::testing::WithParamInterface<Arguments> {};

// Each command with "IMAGE" in place of the image: the same lines for the ATX as for the ATR.
TEST_P(AtxLikeAtr, SameOutput) {
    // Replaces every IMAGE argument with the image's path, so the two runs differ only in the
    // image file.
    const auto run = [this](const std::string& image) {
        Arguments args = GetParam();
        for (std::string& a : args)
            if (a == "IMAGE") a = dir.file(image);
        return runPlinth(args);
    };
    const auto atr = run("disk.atr");
    const auto atx = run("disk.atx");
    // The ATR run must succeed, and the ATX run must match it in exit code, standard output and
    // standard error alike.
    EXPECT_EQ(atr.code, 0) << atr.err;
    EXPECT_EQ(atx.code, atr.code) << atx.err;
    EXPECT_EQ(atx.out, atr.out);
    EXPECT_EQ(atx.err, atr.err);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AtxLikeAtr,
    ::testing::Values(Arguments{"ls", "IMAGE"}, Arguments{"ls", "IMAGE", "GAMES", "--json"},
                      Arguments{"dir", "IMAGE"}, Arguments{"get", "IMAGE", "BIG.DAT"},
                      Arguments{"show", "IMAGE", "GAMES/PACMAN.COM", "--as", "segments"},
                      Arguments{"show", "IMAGE", "README.TXT", "--as", "hex"},
                      Arguments{"sector", "IMAGE", "$169"},
                      Arguments{"sector", "IMAGE", "BIG.DAT", "--chain"}));

TEST_F(AtxCommands, InfoCountsTheOddSectors) {
    const auto text = runPlinth({"info", dir.file("prot.atx")});
    EXPECT_EQ(text.code, 0) << text.err;
    // Only the text before the first "free" is compared, so the free-space line and whatever
    // follows it are not pinned.
    EXPECT_EQ(text.out.substr(0, text.out.find("free")),
              "format: ATX\nsectors: 720\nbytes per sector: 128\nmissing sectors: 2\n"
              "duplicate sectors: 3\ncrc error sectors: 1\ndeleted sectors: 1\n"
              "weak sectors: 1\nsparta: no\n");

    // The unprotected ATX reports every odd-sector count as zero and still lists the three root
    // entries.
    const auto plain = runPlinth({"info", dir.file("disk.atx"), "--json"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    const json info = json::parse(plain.out);
    EXPECT_EQ(info.at("format"), "ATX");
    for (const char* count : {"missing_sectors", "duplicate_sectors", "crc_error_sectors",
                              "deleted_sectors", "weak_sectors"})
        EXPECT_EQ(info.at(count), 0) << count;
    EXPECT_EQ(info.at("entries"), 3);
    const json prot = json::parse(runPlinth({"info", dir.file("prot.atx"), "--json"}).out);
    EXPECT_EQ(prot.at("missing_sectors"), 2);
    EXPECT_EQ(prot.at("crc_error_sectors"), 1);
    // For an ATR the odd-sector keys are absent altogether rather than zero.
    EXPECT_FALSE(json::parse(runPlinth({"info", dir.file("disk.atr"), "--json"}).out)
                     .contains("missing_sectors"));
}

TEST_F(AtxCommands, DamagedFileIsRefusedWithItsFault) {
    Bytes cut = diskwriter::atx(sampleDisk());
    // The file is cut to 1048 bytes. The expected message places the record that runs past the end
    // at byte 48, and each command gives the same two lines on standard error with nothing on
    // standard output.
    cut.resize(48 + 1000);
    diskwriter::writeFile(dir.file("cut.atx"), cut);
    for (const char* command : {"info", "ls", "dir"}) {
        const auto r = runPlinth({command, dir.file("cut.atx")});
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_EQ(r.out, "") << command;
        EXPECT_EQ(r.err, "Corrupt image file\n"
                         "ATX file: record runs past the end of the file (byte 48)\n")
            << command;
    }
    // With --lang de both lines come out in German.
    EXPECT_EQ(runPlinth({"info", dir.file("cut.atx"), "--lang", "de"}).err,
              "Image-File beschaedigt\n"
              "ATX-Datei: Datensatz reicht über das Dateiende (byte 48)\n");
}

TEST_F(AtxCommands, PatchIsSavedAsAtrButNeverOverTheAtx) {
    const std::string before = readFile(dir.file("disk.atx"));
    // Saving over the ATX itself and writing a new .atx file are both refused with Disk RO and
    // exit 1.
    for (const char* out : {"disk.atx", "other.atx"}) {
        const auto r =
            runPlinth({"sector", dir.file("disk.atx"), "4", "--set", "0=C3", "-o", dir.file(out)});
        EXPECT_EQ(r.code, 1) << out;
        EXPECT_EQ(r.err, "Disk RO\n") << out;
    }
    // Neither attempt changed the ATX or created the other file.
    EXPECT_EQ(readFile(dir.file("disk.atx")), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("other.atx")));

    // Patched from the ATX or from the ATR of the same disk, the saved ATR is the same.
    for (const char* image : {"disk.atx", "disk.atr"}) {
        // Patching sector 4 of either image and saving it as an ATR must give byte-identical
        // files.
        const auto r = runPlinth({"sector", dir.file(image), "4", "--set", "0=C3", "-o",
                                  dir.file(std::string(image) + ".patched.atr")});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    EXPECT_EQ(readFile(dir.file("disk.atx.patched.atr")),
              readFile(dir.file("disk.atr.patched.atr")));
    // The patched ATR differs from the unpatched one, so the --set really changed a byte.
    EXPECT_NE(readFile(dir.file("disk.atr.patched.atr")), readFile(dir.file("disk.atr")));
}

} // namespace
