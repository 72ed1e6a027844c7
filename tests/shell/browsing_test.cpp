/*
 * Tests the helpers behind the Atari directory browser. They cover the list line for a directory
 * entry, the numbered type an entry gets and the actions each type offers, the Atari path built
 * from the folder stack, parsing of the end-of-line code, and moving between PC working
 * directories.
 */
#include "dos/directory.h"
#include "core/pcdir.h"
#include "core/text.h"
#include "shell/browsing.h"
#include "shell/config.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace plinth {
namespace {

// Builds a directory entry; attr defaults to 0x42, the value the ordinary-file cases use.
AFILES entry(std::string name, std::uint16_t size, std::uint16_t sect, std::uint8_t attr = 0x42) {
    AFILES e;
    e.NAME = std::move(name);
    e.SIZE = size;
    e.SECT = sect;
    e.ATTR = attr;
    return e;
}

// The line has the 12-character padded name, the size right-aligned in five places, two spaces,
// then $ and four hex digits. 65535 fills all five places, so it runs straight into the name.
TEST(AtariListLine, NameSizeAndFirstSectorInColumns) {
    EXPECT_EQ(atariListLine(entry("DOS     .SYS", 37, 4)), "DOS     .SYS   37  $0004");
    EXPECT_EQ(atariListLine(entry("GAMES      >", 8, 0x1A3, 0x10)), "GAMES      >    8  $01A3");
    EXPECT_EQ(atariListLine(entry("BIG     .DAT", 65535, 0xFFFF)), "BIG     .DAT65535  $FFFF");
}

struct TypeCase {
    const char* name;
    std::uint16_t size;
    std::uint8_t attr;
    int type;
};

class EntryTypeTest : public ::testing::TestWithParam<TypeCase> {};

// README.ME of length 0 is type 2 while DATA.DAT of length 3 is type 3, yet EMPTY.COM of length 0
// stays 4, so length decides only for unlisted extensions. With the defaults, the blank-padded
// extension of PROG.C counts as a source, type 6.
TEST_P(EntryTypeTest, ExtensionFlagAndLengthDecide) {
    Session s;
    setConfigDefaults(s);
    const TypeCase& c = GetParam();
    EXPECT_EQ(entryType(s, entry(c.name, c.size, 4, c.attr)), c.type) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Types, EntryTypeTest,
    ::testing::Values(TypeCase{"GAMES      >", 8, 0x10, 1}, TypeCase{"-----------.", 0, 0x42, 2},
                      TypeCase{"README  .ME ", 0, 0x42, 2}, TypeCase{"DATA    .DAT", 3, 0x42, 3},
                      TypeCase{"DOS     .SYS", 37, 0x42, 4}, TypeCase{"EMPTY   .COM", 0, 0x42, 4},
                      TypeCase{"READ    .TXT", 2, 0x42, 5}, TypeCase{"PROG    .C  ", 2, 0x42, 6},
                      TypeCase{"TITLE   .PIC", 62, 0x42, 7}, TypeCase{"FONT    .FNT", 9, 0x42, 8},
                      TypeCase{"GAME    .BAS", 20, 0x42, 9}),
    [](const auto& info) {
        // The size is appended to the case name so every row gets a distinct, readable name.
        return testsupport::caseName(info.param.name) + "_" + std::to_string(info.param.size);
    });

TEST(FileActionsTable, EachTypeOffersItsViews) {
    EXPECT_FALSE(fileActions(1).copy);
    EXPECT_FALSE(fileActions(2).copy);
    const FileActions data = fileActions(3);
    EXPECT_TRUE(data.copy && data.hexDump);
    EXPECT_FALSE(data.text || data.segments || data.picture);
    const FileActions binary = fileActions(4);
    EXPECT_TRUE(binary.copy && binary.hexDump && binary.segments && binary.disassembler);
    EXPECT_FALSE(binary.text || binary.basic);
    for (int type : {5, 6}) {
        const FileActions text = fileActions(type);
        EXPECT_TRUE(text.copy && text.hexDump && text.text);
        EXPECT_FALSE(text.segments || text.disassembler);
    }
    const FileActions picture = fileActions(7);
    EXPECT_TRUE(picture.copy && picture.picture);
    EXPECT_FALSE(picture.hexDump || picture.charsets);
    const FileActions charset = fileActions(8);
    EXPECT_TRUE(charset.copy && charset.charsets);
    EXPECT_FALSE(charset.hexDump || charset.picture);
    const FileActions basic = fileActions(9);
    EXPECT_TRUE(basic.copy && basic.hexDump && basic.basic);
    // Type 0 matches none of the listed types and offers copying alone.
    const FileActions none = fileActions(0);
    EXPECT_TRUE(none.copy);
    EXPECT_FALSE(none.hexDump || none.text || none.charsets || none.picture);
}

// STX is the depth of the folder stack, and STAPEL[1] to STAPEL[STX] name the folders above the
// entry. Padding blanks are dropped and > joins the levels.
TEST(AtariFilePath, JoinsTheLevelsAndShortensLongPaths) {
    Session s;
    s.ALISTE[0] = entry("PACMAN  .COM", 40, 500);
    EXPECT_EQ(atariFilePath(s, 0), "PACMAN.COM");
    s.STX = 1;
    s.STAPEL[1].NAME = "GAMES      >";
    EXPECT_EQ(atariFilePath(s, 0), "GAMES>PACMAN.COM");
    s.STX = 4;
    s.STAPEL[2].NAME = "ARCADE     >";
    s.STAPEL[3].NAME = "CLASSICS   >";
    s.STAPEL[4].NAME = "EIGHTIES   >";
    const std::string full = "GAMES>ARCADE>CLASSICS>EIGHTIES>PACMAN.COM";
    ASSERT_EQ(full.size(), 41u);
    // The 41-character path is cut to its last 37 characters after ..., 40 characters in all.
    EXPECT_EQ(atariFilePath(s, 0), "..." + full.substr(full.size() - 37));
}

TEST(EolCode, DecimalNumbersTakeTheirLowByteAndAnythingElseIsRefused) {
    EXPECT_EQ(parseEolCode("155"), 155);
    EXPECT_EQ(parseEolCode("13"), 13);
    EXPECT_EQ(parseEolCode("0"), 0);
    // Values wrap modulo 256, so 300 − 256 = 44. The 21-digit number, far beyond 64 bits, still
    // reduces without overflow.
    EXPECT_EQ(parseEolCode("300"), 44);
    EXPECT_EQ(parseEolCode("100000000000000000256"), 0); // 10^20 + 256 is a multiple of 256
    // Signs, blanks, letters and the empty string are refused rather than read in part.
    for (const char* bad : {"", "abc", "1a", "-5", "+5", " 13", "13 "})
        EXPECT_FALSE(parseEolCode(bad).has_value()) << '"' << bad << '"';
}

TEST(WorkDirectories, UpOneLevelAndIntoASubDirectory) {
    EXPECT_EQ(parentWorkDir("/home/user/atari/"), "/home/user/");
    EXPECT_EQ(parentWorkDir("/home/"), "/");
    // The root has no parent and stays /.
    EXPECT_EQ(parentWorkDir("/"), "/");
    // subWorkDir drops the brackets around the name and appends a slash.
    EXPECT_EQ(subWorkDir("/home/user/", "[atari]"), "/home/user/atari/");
    // A bracketed name counts as a folder; a plain name does not, even with size 0.
    EXPECT_TRUE(isDirectoryEntry(PFILES{"[..]", 0}));
    EXPECT_FALSE(isDirectoryEntry(PFILES{"EMPTY.ATR", 0}));
    EXPECT_FALSE(isDirectoryEntry(PFILES{"DOS25.ATR", 92176}));
}

} // namespace
} // namespace plinth
