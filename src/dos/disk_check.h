// The disk check: does what the files use agree with itself and with the VTOC? It follows
// every chain of the directory tree (dos/disk_walk.h) and compares the sectors they use
// with the VTOC's map. It only reads.
//
// Found on the walk: entries left open for writing, chains that reach past the disk or
// loop, links whose file number is not the entry's place in its directory, sector counts
// that differ from the chain. Found by comparing: sectors used twice, used sectors marked
// free or kept out of use by the DOS, sectors marked used that nothing uses (lost), and a
// free count that differs from the map. Neighbouring sectors with the same finding and
// the same owners make one problem.
#pragma once

#include "dos/disk_problem.h"
#include "dos/sector_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plinth {

struct DiskCheck {
    std::optional<DosVersion> dos; // none without a VTOC
    int files = 0;
    int directories = 0;          // sub-directories
    std::int32_t usedSectors = 0; // sectors in the files' chains
    std::int32_t freeSectors = 0; // as the map marks them
    std::int32_t countedFree = 0; // as the VTOC counts them
    std::vector<DiskProblem> problems;
    int SPX = 2; // the language of the texts: 1 German, 2 English

    // "12 files, 431 sectors used, 276 free, 0 problems"
    std::string summary() const;
    // One line a problem, then the summary.
    std::vector<std::string> lines() const;
};

// The texts are in the map's language.
DiskCheck checkDisk(const SectorMap& map);
// The texts in the language SPX (1 German, 2 English).
DiskCheck checkDisk(DiskImage& image, int SPX = 2);

} // namespace plinth
