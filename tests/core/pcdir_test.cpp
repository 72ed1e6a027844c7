/*
 * Tests the listing and naming helpers that work on the PC side of a Session. PCLISTE fills
 * s.PLISTE from a folder and returns the index of its last entry, and PPUFFERCLEAR and pcEntry
 * read or empty that list. pcListLine formats one entry for display, and directoryAccess checks a
 * folder without changing the working directory. SUCHEEXT takes the extension from a display name,
 * and FILETYP looks it up in the session's EXT_ lists to pick a FileType.
 */
#include "core/pcdir.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace plinth;
namespace fs = std::filesystem;

namespace {

// Makes a file of size zero bytes, so the listing can be checked by the SIZE it records.
void touch(const std::string& path, std::size_t size) {
    std::ofstream(path, std::ios::binary) << std::string(size, '\0');
}

// PCLISTE returns the index of the last entry, or -1 when there is none, so the loop includes
// last. The folder is passed with a trailing slash.
std::vector<std::string> listed(Session& s, const std::string& dir) {
    std::vector<std::string> names;
    const std::int32_t last = PCLISTE(s, dir + "/");
    for (std::int32_t i = 0; i <= last; ++i)
        names.push_back(s.PLISTE[static_cast<std::size_t>(i)].NAME);
    return names;
}

} // namespace

TEST(PcList, DirectoriesFirstThenImagesByPattern) {
    testsupport::TempDir dir;
    // Only lower-case and upper-case extensions are listed. demo.Atr, prot.Atx and notes.txt are
    // left out.
    touch(dir.file("game.atr"), 10);
    touch(dir.file("GAME.ATR"), 20);
    touch(dir.file("demo.Atr"), 30);
    touch(dir.file("x.xfd"), 40);
    touch(dir.file("PROT.ATX"), 60);
    touch(dir.file("prot.atx"), 50);
    touch(dir.file("prot.Atx"), 70);
    touch(dir.file("notes.txt"), 5);
    fs::create_directory(dir.file("work"));
    fs::create_directory(dir.file(".config"));
    fs::create_directory(dir.file("locked"));
    // Removing owner write from "locked" must keep it out of the list. It is given back right
    // after listing so the temporary folder can be removed.
    fs::permissions(dir.file("locked"), fs::perms::owner_write, fs::perm_options::remove);

    Session s;
    const std::vector<std::string> names = listed(s, dir.path());
    fs::permissions(dir.file("locked"), fs::perms::owner_write, fs::perm_options::add);

    // Directories come in enumeration order; '..' is there when its owner may write it.
    const std::set<std::string> dirs(names.begin(), names.end() - 5);
    EXPECT_TRUE(dirs.count("[work]"));
    EXPECT_FALSE(dirs.count("[.config]"));
    EXPECT_FALSE(dirs.count("[locked]"));
    EXPECT_FALSE(dirs.count("[.]"));
    // Images come after the folders, pattern by pattern: atr, then ATR, xfd, atx, ATX, not in
    // alphabetical order.
    EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()),
              (std::vector<std::string>{"game.atr", "GAME.ATR", "x.xfd", "prot.atx", "PROT.ATX"}));
    // The last entry is PROT.ATX, 60 bytes, which tells it apart from prot.atx at 50.
    EXPECT_EQ(s.PLISTE[names.size() - 1].SIZE, 60);
}

TEST(PcList, MissingDirectoryGivesNothing) {
    Session s;
    // A folder that cannot be read leaves the list empty and returns -1.
    EXPECT_EQ(PCLISTE(s, "/nonexistent/plinth/"), -1);
}

// A collection folder is listed whole: 600 images and 40 folders, none dropped, folders
// first, then the images pattern by pattern.
TEST(PcList, ListsEveryEntryOfALargeFolder) {
    testsupport::TempDir dir;
    for (int i = 0; i < 300; ++i)
        touch(dir.file("d" + std::to_string(i) + ".atr"), 1);
    for (int i = 0; i < 300; ++i)
        touch(dir.file("X" + std::to_string(i) + ".XFD"), 2);
    for (int i = 0; i < 40; ++i)
        fs::create_directory(dir.file("folder" + std::to_string(i)));
    Session s;
    const std::vector<std::string> names = listed(s, dir.path());
    // "..", shown as [..], may or may not be listed depending on the parent folder, so either 640
    // or 641 entries pass.
    ASSERT_EQ(names.size(), 640u + (names.size() > 640 ? 1u : 0u)) << "'..' may be listed";
    // Everything before the 600 images must be a folder, so the folder count follows from the
    // total.
    const std::size_t folders = names.size() - 600;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool folder = names[i].front() == '[';
        EXPECT_EQ(folder, i < folders) << names[i];
        if (i >= folders) {
            // All 300 .atr images come before the 300 .XFD ones, matching the pattern order.
            EXPECT_EQ(names[i].front(), i < folders + 300 ? 'd' : 'X') << names[i];
        }
    }
    // No entry may appear twice, even though every name matches one of the patterns.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    PPUFFERCLEAR(s);
    EXPECT_TRUE(s.PLISTE.empty());
    // Once the list is cleared, index 0 is out of range and pcEntry returns nullptr instead of an
    // entry.
    EXPECT_EQ(pcEntry(s, 0), nullptr);
}

TEST(PcList, LineAlignsSizes) {
    // A short name is padded so the size lines up, a 25-character name still gets one space before
    // its size, and a size of 0 prints the name alone.
    EXPECT_EQ(pcListLine({"DOS25.ATR", 92176}), "DOS25.ATR            92176");
    EXPECT_EQ(pcListLine({std::string(25, 'n'), 7}), std::string(25, 'n') + " 7");
    EXPECT_EQ(pcListLine({"[..]", 0}), "[..]");
    EXPECT_EQ(pcListLine({"empty.atr", 0}), "empty.atr");
}

TEST(PcList, EnteringIsCheckedWithoutChangingTheWorkingDirectory) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("sub"));
    touch(dir.file("plain.atr"), 1);
    const fs::path before = fs::current_path();
    // Returns an empty error for an accessible folder and errc values for a missing path or a
    // file. The working directory is compared before and after to show it was not changed.
    EXPECT_FALSE(directoryAccess(dir.file("sub") + "/"));
    EXPECT_EQ(directoryAccess(dir.file("gone")), std::errc::no_such_file_or_directory);
    EXPECT_EQ(directoryAccess(dir.file("plain.atr")), std::errc::not_a_directory);
    EXPECT_EQ(fs::current_path(), before);
}

TEST(FileSystem, NamesKnownTypes) {
    EXPECT_EQ(GETFILESYSTEM("/nonexistent/plinth"), "");
    // An existing path gives some name other than "unknown", while a missing path gives an empty
    // string.
    EXPECT_NE(GETFILESYSTEM("/"), "unknown");
}

TEST(Classification, ExtensionOfDisplayName) {
    EXPECT_EQ(SUCHEEXT("DOS     .SYS"), "SYS");
    // The extension is whatever follows the dot, trailing spaces kept, so "READ    .ME " yields
    // "ME ". A name without a dot yields nothing.
    EXPECT_EQ(SUCHEEXT("READ    .ME "), "ME ");
    EXPECT_EQ(SUCHEEXT("GAMES      >"), "");
    EXPECT_EQ(SUCHEEXT("A.B"), "B");
    EXPECT_EQ(SUCHEEXT("NOEXT"), "");
}

TEST(Classification, FirstMatchingListDecides) {
    Session s;
    s.EXT_BIN = "BIN,COM,EXE,OBJ,OVL,SYS";
    s.EXT_TXT = "DOC,TXT,SYS";
    s.EXT_QUE = "ACT,BAT,C__,PAS,SRC,LST";
    s.EXT_PIC = "MIC,PIC";
    s.EXT_FNT = "CHR,FNT,ICN,ICO,SET,CRS";
    s.EXT_BAS = "BAS";
    const std::pair<const char*, FileType> cases[] = {
        {"C", FileType::Source},  {"COM", FileType::Binary},  {"XYZ", FileType::Data},
        {"txt", FileType::Data},  {"SYS", FileType::Binary},  {"ME ", FileType::Data},
        {"BAS", FileType::Basic}, {"FNT", FileType::Charset}, {"PIC", FileType::Picture},
        {"DOC", FileType::Text},
    };
    for (const auto& [ext, type] : cases)
        EXPECT_EQ(FILETYP(s, ext), type) << ext;
}
