// What the main window shows of a loaded image and which actions it offers, without Qt.
//
// The window calls these with the shared state and puts the results into its lists,
// labels and actions; the command line prints the same Atari list lines.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <string>

namespace plinth {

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

// True for a directory line of the PC list ("[name]", SIZE 0); an image of 0 bytes is none.
bool isDirectoryEntry(const PFILES& entry);

// WORK_DIR one level up: cut after the last '/' before its final character; "/" stays.
std::string parentWorkDir(const std::string& workDir);

// WORK_DIR of the sub-directory listed as "[name]".
std::string subWorkDir(const std::string& workDir, const std::string& bracketedName);

} // namespace plinth
