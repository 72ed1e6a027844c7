// The directory view: the whole disk, sub-directories included, as one listing.
//
//     "DOS.SYS             39 "
//     "GAMES            <DIR>"
//     "  +- PACMAN.COM     64 "
//     "     +- DEEP.TXT     1 "
//
// Entries are listed depth first in the sort order of the main window (SRT). All lines
// are widened to one width so that the sizes and "<DIR>" end in one column; an empty line
// and the free-sector count close the listing.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinth {

// No real disk comes near this many entries; a crafted one can, so the view stops there.
constexpr std::size_t DIRECTORY_VIEW_MAX_LINES = 65536;

struct DirectoryListing {
    std::vector<std::string> lines;
    bool cut = false;       // the walk stopped at DIRECTORY_VIEW_MAX_LINES entries
    bool smallFont = false; // wider than 80 columns: the window drops to size 8
    int ioStatus = 0;       // of the first directory level that could not be read; 0 for none
};

// Walks the directory of the loaded image from the root. The walk uses the directory stack
// and ALISTE as its working state and gives them back as it found them, so the main
// window's list stays valid. It descends at most to the 16th stack level and enters each
// directory sector at most once in the whole walk (MyDOS entries can point back up, and a
// crafted disk can point many entries at one directory); such an entry is listed but not
// entered. A sub-directory that cannot be read is listed empty, and its I/O status
// is reported. Throws IoError when the VTOC (sector 360) cannot be read.
DirectoryListing VERZEICHNIS(Session& s);

} // namespace plinth
