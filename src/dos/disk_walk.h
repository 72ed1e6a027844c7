// The walk behind the disk check and the sector map: every directory from the root down
// and every file's chain, recording who uses which sector and what is wrong on the way.
//
// MyDOS sub-directories are plain entries: one may point at the root or at a directory
// listed elsewhere. Each directory run (by its first sector) is read once, so the walk
// ends on any disk; a run met again still counts as used by each entry that names it.
// A chain stops at a link of 0, at a link past the last sector and at a sector it has
// passed before.
#pragma once

#include "dos/disk_problem.h"
#include "dos/vtoc.h"
#include "image/disk_image.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plinth {

struct SectorOwner {
    enum class Kind { Boot, Vtoc, Directory, File };
    Kind kind = Kind::File;
    std::string path;        // "GAMES>HELLO.COM", "GAMES>ARCADE"; "" for the root directory
    std::int32_t length = 0; // sectors in a file's chain as walked
};

struct SectorUse {
    int owner = -1;         // index into the owners; -1 for none
    std::int32_t index = 0; // a file's sector: its place in the chain, from 1
};

struct DiskSurvey {
    std::int32_t sectors = 0;
    std::optional<Vtoc> vtoc;
    std::vector<SectorOwner> owners;
    std::vector<SectorUse> firstUse;                 // by sector number, 0..sectors
    std::multimap<std::int32_t, SectorUse> moreUses; // a sector's second and further uses
    std::vector<DiskProblem> problems;               // of entries and chains, in walk order
    int files = 0;
    int directories = 0; // sub-directories walked
    int SPX = 2;         // the language of the texts: 1 German, 2 English
};

// Walks the disk, with the problems' texts in the language SPX (1 German, 2 English).
// Sectors that cannot be read become problems; nothing is thrown.
DiskSurvey surveyDisk(DiskImage& image, int SPX = 2);

// A file's or directory's name for a problem's files list: the path, a directory with ">".
std::string ownerLabel(const SectorOwner& owner);

// The owner after "used by": "DOS.SYS", "the directory GAMES", "the root directory",
// "the VTOC"; in German as it follows "von".
std::string ownerPhrase(const SectorOwner& owner, int SPX);

} // namespace plinth
