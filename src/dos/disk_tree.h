// The whole directory tree of a loaded image, for programs that go through every file.
//
// MyDOS sub-directory entries are plain data: one may point at the root, at its own parent
// or at a directory already listed elsewhere. The walk enters every directory run (by its
// first sector) at most once and at most STAPEL_SIZE levels deep, so it is bounded by the
// disk itself whatever the entries say.
#pragma once

#include "core/session.h"

#include <vector>

namespace plinth {

struct DiskTreeNode {
    AFILES entry;
    std::vector<DiskTreeNode> children; // a sub-directory's entries, in directory order
    bool entered = false; // a sub-directory that was read; false when walked already or too deep
    bool tooDeep = false; // not entered for lying STAPEL_SIZE levels deep: its files are unread
    int ioStatus = 0;     // its directory run could not be read (entered, no children)
};

// The entries of the root in directory order, sub-directories with their contents. Uses the
// directory stack and ALISTE as working state and puts them back afterwards. Throws IoError
// when the root cannot be read.
std::vector<DiskTreeNode> walkDiskTree(Session& s);

} // namespace plinth
