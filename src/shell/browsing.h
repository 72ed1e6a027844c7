// What the main window shows of a loaded image and which actions it offers, without Qt.
//
// The window calls these with the shared state and puts the results into its lists,
// labels and actions; the command line prints the same Atari list lines.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinth {

// 'DOS     .SYS   37  $0004': the 12-character NAME, SIZE in 5 columns, "  $", SECT in
// four hex digits.
std::string atariListLine(const AFILES& entry);

// The H_STA index of an entry's type: FILETYP of its extension, where a data file that
// is a sub-directory (ATTR 16) becomes 1 "Verzeichnis" and then one of length 0 becomes
// 2 "Kommentar".
int entryType(const Session& s, const AFILES& entry);

// The path of ALISTE[K] as the status label shows it: the names of STAPEL[0..STX] and the
// entry's NAME, blanks removed ('GAMES>PACMAN.COM'); a path over 40 characters becomes
// "..." and its last 37.
std::string atariFilePath(const Session& s, std::int32_t K);

// The actions that a file type (an H_STA index; 0 when no entry is selected) offers.
struct FileActions {
    bool copy = false;
    bool hexDump = false;
    bool text = false;
    bool segments = false;
    bool disassembler = false;
    bool basic = false;
    bool charsets = false; // both character-set views
    bool picture = false;
};
FileActions fileActions(int type);

// The EOL code typed into the field: an unsigned decimal number taken modulo 256
// ("300" gives 44); nothing for an empty text or any other character (sign, blank, letter).
std::optional<std::uint8_t> parseEolCode(std::string_view text);

// True for a directory line of the PC list ("[name]", SIZE 0); an image of 0 bytes is none.
bool isDirectoryEntry(const PFILES& entry);

// WORK_DIR one level up: cut after the last '/' before its final character; "/" stays.
std::string parentWorkDir(const std::string& workDir);

// WORK_DIR of the sub-directory listed as "[name]".
std::string subWorkDir(const std::string& workDir, const std::string& bracketedName);

} // namespace plinth
