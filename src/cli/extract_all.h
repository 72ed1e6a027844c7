// plinth get --all: every file of a disk into a folder of the PC, sub-directories as folders.
//
// Nothing is ever written outside the folder: names pass safeFileName, a folder that exists
// must be a real folder (a symbolic link is refused), and every file is written to a fresh
// temporary file in its folder and then linked (or, with force, renamed) to its name.
#pragma once

#include "cli/command.h"
#include "dos/disk_tree.h"

#include <filesystem>
#include <vector>

namespace plinth::cli {

// Writes every file of the tree below target (created when missing); reports each problem on
// stderr and goes on. Returns false when anything could not be written.
bool extractAll(Context& ctx, const std::vector<DiskTreeNode>& tree,
                const std::filesystem::path& target, bool force);

} // namespace plinth::cli
