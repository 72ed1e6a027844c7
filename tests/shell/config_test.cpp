/*
 * Tests the eight-line configuration file under the session's STAMMPFAD. It covers creation with
 * defaults when the file is missing, per-line length limits, short files, a write followed by a
 * read-back, and failure statuses that leave no .new file behind.
 */
#include "image/image.h"
#include "core/pcdir.h"
#include "shell/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plinth {
namespace {

namespace fs = std::filesystem;

class ConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets its own folder, named after the random seed and the test name, and
        // cleared first in case an earlier run left it.
        home =
            fs::temp_directory_path() /
            ("plinth_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        // The trailing slash here is why configPath contains a double slash.
        s.STAMMPFAD = home.string() + "/";
    }
    void TearDown() override { fs::remove_all(home); }

    std::string contents(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path home;
    Session s;
};

TEST_F(ConfigTest, MissingFileIsCreatedWithTheEightDefaultLines) {
    ASSERT_EQ(loadOrCreateConfig(s), io::Ok);
    // The file holds six extension lists, an empty working directory, then the language.
    EXPECT_EQ(contents(configPath(s)), "DOC,TXT\nACT,BAT,C__,PAS,SRC,LST\nBIN,COM,EXE,OBJ,OVL,SYS\n"
                                       "MIC,PIC\nCHR,FNT,ICN,ICO,SET,CRS\nBAS\n\nde\n");
    EXPECT_EQ(s.EXT_BIN, "BIN,COM,EXE,OBJ,OVL,SYS");
    EXPECT_EQ(s.SPRACHE, "de");
    EXPECT_TRUE(s.WORK_DIR.empty());
    EXPECT_EQ(configPath(s), home.string() + "//.plinth.cfg");
}

// Extension lines are cut to 40 characters, while the 87-character working directory is kept
// whole. english is stored as en, and the ninth line is ignored.
TEST_F(ConfigTest, ExistingFileIsReadLineByLineWithItsLengthLimits) {
    const std::string line1(50, 'A');
    write(configPath(s), line1 + "\nQ\nB\nP\nF\nBAS,XYZ\n/very/long/work/directory/" +
                             std::string(60, 'd') + "/\nenglish\nignored\n");
    ASSERT_EQ(loadOrCreateConfig(s), io::Ok);
    EXPECT_EQ(s.EXT_TXT, std::string(40, 'A'));
    EXPECT_EQ(s.EXT_QUE, "Q");
    EXPECT_EQ(s.EXT_BAS, "BAS,XYZ");
    EXPECT_EQ(s.WORK_DIR, "/very/long/work/directory/" + std::string(60, 'd') + "/");
    EXPECT_EQ(s.SPRACHE, "en");
}

// Lines missing from the file leave their values empty, overwriting the earlier de. The last line
// is read even without a closing newline.
TEST_F(ConfigTest, ShortFileLeavesTheMissingValuesEmpty) {
    s.SPRACHE = "de";
    write(configPath(s), "TXT\nSRC");
    ASSERT_EQ(readConfig(s, configPath(s)), io::Ok);
    EXPECT_EQ(s.EXT_TXT, "TXT");
    EXPECT_EQ(s.EXT_QUE, "SRC");
    EXPECT_EQ(s.EXT_BIN, "");
    EXPECT_EQ(s.WORK_DIR, "");
    EXPECT_EQ(s.SPRACHE, "");
}

TEST_F(ConfigTest, WrittenFileReadsBackTheSameValues) {
    setConfigDefaults(s);
    s.WORK_DIR = "/data/atari/";
    s.SPRACHE = "en";
    ASSERT_EQ(writeConfig(s, configPath(s)), io::Ok);
    Session again;
    ASSERT_EQ(readConfig(again, configPath(s)), io::Ok);
    EXPECT_EQ(again.EXT_FNT, s.EXT_FNT);
    EXPECT_EQ(again.WORK_DIR, "/data/atari/");
    EXPECT_EQ(again.SPRACHE, "en");
    // writeConfig goes through a .new file, which must be gone afterwards.
    EXPECT_FALSE(fs::exists(configPath(s) + ".new"));
}

TEST_F(ConfigTest, FailedWritesReportAStatusAndLeaveNoTemporaryFile) {
    setConfigDefaults(s);
    // A missing folder gives NotFound. A directory in the target's place makes the write fail, and
    // that directory must survive.
    EXPECT_EQ(writeConfig(s, home.string() + "/missing/.plinth.cfg"), io::NotFound);
    const std::string occupied = home.string() + "/occupied";
    fs::create_directories(occupied + "/inside");
    EXPECT_NE(writeConfig(s, occupied), io::Ok);
    EXPECT_TRUE(fs::is_directory(occupied + "/inside"));
    EXPECT_FALSE(fs::exists(occupied + ".new"));
}

TEST_F(ConfigTest, UnreadableFileReportsAStatus) {
    // A directory at the configuration path makes the read fail.
    fs::create_directories(configPath(s));
    EXPECT_NE(loadOrCreateConfig(s), io::Ok);
}

} // namespace
} // namespace plinth
