// --json: the commands' results as JSON for scripts. Field names are lower case with
// underscores and never change with --lang; names from the disk pass the one byte-to-Unicode
// mapping, so the output is always valid UTF-8.
#pragma once

#include "cli/command.h"
#include "dos/disk_tree.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace plinth::cli {

using Json = nlohmann::ordered_json;

// One listed entry: number, name, extension, sectors, first_sector, flags, type, locked,
// subdirectory.
Json entryJson(const Session& s, const AFILES& entry);

// The entries of a directory level, sub-directories with "entries" of their own when the
// walk entered them.
Json treeJson(const Session& s, const std::vector<DiskTreeNode>& nodes);

// Prints the value, indented, and a line break.
void printJson(std::ostream& out, const Json& value);

} // namespace plinth::cli
