// One finding of the disk check: what is wrong, where, and with which files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

enum class ProblemKind {
    NoVtoc,         // sector 360 holds no VTOC of DOS 2.0, 2.5 or MyDOS
    OpenForWriting, // an entry left open for output (flag bit $01)
    PastEnd,        // a chain or a directory reaches past the last sector
    Loop,           // a sector comes twice in one chain
    FileNumber,     // a link's file number is not the entry's place in its directory
    Length,         // the directory's sector count differs from the chain's
    Unreadable,     // a sector of the image could not be read
    Shared,         // a sector used by two owners
    MarkedFree,     // a used sector that the map marks free
    Reserved,       // a used sector that the DOS keeps out of use
    Lost,           // a sector marked used that nothing uses
    FreeCount,      // the VTOC's free count differs from the map's
};

struct DiskProblem {
    ProblemKind kind = ProblemKind::NoVtoc;
    std::vector<std::int32_t> sectors;
    std::vector<std::string> files; // paths as the command line takes them; GAMES> for a directory
    std::string text;               // the check's line
};

// The kind as a word for scripts: "shared", "marked_free", ...
std::string_view problemKindName(ProblemKind kind);

} // namespace plinth
