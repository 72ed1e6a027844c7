// plinth get --all: every file of a disk into a folder of the PC, sub-directories as folders.
//
// Nothing is ever written outside the folder: names pass safeFileName, a folder met inside
// it must be a real folder (a symbolic link is refused; the folder the user names may be
// one, that is the user's choice), and every file is a ReplacingFile that takes a free name
// only, or with force replaces a regular file only: a link, a device or a FIFO met under
// the name is never followed or written into.
#pragma once

#include "cli/command.h"
#include "dos/disk_tree.h"

#include <filesystem>
#include <vector>

namespace plinth::cli {

// Writes every file of the tree below target (created when missing); reports each problem on
// stderr and goes on. Returns false when anything could not be written, a sub-directory
// nested too deep to be read among them.
bool extractAll(Context& ctx, const std::vector<DiskTreeNode>& tree,
                const std::filesystem::path& target, bool force);

} // namespace plinth::cli
