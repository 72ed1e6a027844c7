// --json of info, ls and dir, parsed back.
#include "diskwriter/diskwriter.h"
#include "run_plinth.h"
#include "support/raw_entry.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using diskwriter::Disk;
using nlohmann::json;
using testsupport::runPlinth;

namespace {

class JsonOutput : public ::testing::Test {
  protected:
    JsonOutput() {
        // runPlinth runs the command inside this test process, so HOME is set here for the whole
        // process and points at a folder owned by the fixture.
        setenv("HOME", home.path().c_str(), 1);
        Disk disk = Disk::singleDensity();
        disk.addFile("DOS.SYS", std::string(4000, 'd'));
        disk.addFile("NOTES.TXT", "text\x9B", 0x62);
        // addDirectory returns a handle that later calls take as the parent, so ARCADE nests under
        // GAMES and PACMAN.COM under ARCADE.
        const int games = disk.addDirectory("GAMES");
        const int arcade = disk.addDirectory("ARCADE", games);
        disk.addFile("PACMAN.COM", std::string("\xFF\xFF\x00\x30\x00\x30\x60", 7), 0x42, arcade);
        // A damaged entry: a sub-directory that points back at the root, and a name with a
        // control byte and a byte above 127.
        disk.setEntry(361, 3, rawEntry(0x10, 8, 361, "LOOP       "));
        // Slot 4 of sector 361 is overwritten with a hand-made entry; ls must later show its name
        // as "A.i".
        disk.setEntry(361, 4, rawEntry(0x42, 1, 4, "A\x01\xE9     BIN"));
        image = dir.file("test.atr");
        diskwriter::writeFile(image, disk.atr());
    }

    // A non-zero exit is reported with stderr but parsing still goes on, so a failed run with
    // empty stdout also makes json::parse throw.
    json parsed(const std::vector<std::string>& args) {
        const auto r = runPlinth(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return json::parse(r.out);
    }

    testsupport::TempDir home;
    testsupport::TempDir dir;
    std::string image;
};

TEST_F(JsonOutput, InfoHoldsTheSameValuesAsTheText) {
    const json info = parsed({"info", image, "--json"});
    const std::string text = runPlinth({"info", image}).out;
    // The free-sector count is read back from the JSON, so the text output must agree with the
    // JSON rather than with a fixed number.
    const std::string expectedText =
        "format: ATR\nsectors: 720\nbytes per sector: 128\nsparta: no\nfree sectors: " +
        std::to_string(info.at("free_sectors").get<int>()) + "\nentries: 5\n";
    EXPECT_EQ(text, expectedText);
    // Comparing json values ignores key order and spacing; only keys, types and values must match.
    EXPECT_EQ(info, json::parse(R"({"format": "ATR", "sectors": 720, "bytes_per_sector": 128,
        "sparta": false, "free_sectors": )" +
                                std::to_string(info.at("free_sectors").get<int>()) +
                                R"(, "entries": 5})"));

    Disk sparta = Disk::singleDensity();
    // Byte 7 of sector 1 set to 0x80 is enough for info to report sparta: true, and because the
    // whole object is compared, that image's JSON must have no free_sectors or entries keys.
    sparta.sector(1)[7] = 0x80;
    diskwriter::writeFile(dir.file("s.xfd"), sparta.xfd());
    EXPECT_EQ(parsed({"info", dir.file("s.xfd"), "--json"}),
              json::parse(R"({"format": "XFD", "sectors": 720, "bytes_per_sector": 128,
                  "sparta": true})"));
}

TEST_F(JsonOutput, LsGivesOneObjectPerEntry) {
    const json entries = parsed({"ls", image, "--json"});
    ASSERT_EQ(entries.size(), 5u);
    // DOS.SYS was added without flags and comes back with flags 66; its 4000 bytes take 32 sectors
    // from sector 4.
    EXPECT_EQ(entries[0], json::parse(R"({"number": 0, "name": "DOS", "extension": "SYS",
        "sectors": 32, "first_sector": 4, "flags": 66, "type": "binary", "locked": false,
        "subdirectory": false})"));
    // Entry 1 is NOTES.TXT, added with flags 0x62, which ls reports as locked.
    EXPECT_EQ(entries[1].at("locked"), true);
    EXPECT_EQ(entries[1].at("type"), "text");
    EXPECT_EQ(entries[2].at("name"), "GAMES");
    // A name without an extension gives an empty string, not a missing key.
    EXPECT_EQ(entries[2].at("extension"), "");
    EXPECT_EQ(entries[2].at("subdirectory"), true);
    EXPECT_EQ(entries[2].at("type"), "directory");
    // A damaged name's bytes come out as the Atari list shows them.
    EXPECT_EQ(entries[4].at("name"), "A.i");

    const json sub = parsed({"ls", image, "GAMES>ARCADE", "--json"});
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].at("name"), "PACMAN");
    EXPECT_EQ(parsed({"ls", image, "--sort", "name", "--json"})[0].at("name"), "A.i");
}

TEST_F(JsonOutput, DirNestsSubDirectoriesAndEntersEachOnce) {
    const json tree = parsed({"dir", image, "--json"});
    EXPECT_EQ(tree.at("free_sectors"), parsed({"info", image, "--json"}).at("free_sectors"));
    const json& root = tree.at("entries");
    ASSERT_EQ(root.size(), 5u);
    // A plain file has no "entries" key; only directories that dir walks into carry one.
    EXPECT_FALSE(root[0].contains("entries"));
    const json& games = root[2];
    ASSERT_EQ(games.at("entries").size(), 1u);
    const json& arcade = games.at("entries")[0];
    EXPECT_EQ(arcade.at("name"), "ARCADE");
    ASSERT_EQ(arcade.at("entries").size(), 1u);
    EXPECT_EQ(arcade.at("entries")[0].at("name"), "PACMAN");
    EXPECT_EQ(arcade.at("entries")[0].at("extension"), "COM");
    // The entry pointing back at the root is listed, not walked again.
    EXPECT_EQ(root[3].at("name"), "LOOP");
    // LOOP points back at sector 361, the root the fixture wrote it into; it is listed without an
    // "entries" key, so the walk does not enter the root a second time.
    EXPECT_FALSE(root[3].contains("entries"));
}

} // namespace
