// An Atari file read whole for a copy to the PC (get, get --all): any length, byte for byte,
// along its sector chain rather than through the views' file buffer.
#pragma once

#include "cli/command.h"
#include "dos/dos2_filesystem.h"

#include <string_view>

namespace plinth::cli {

// Reads the entry's file and says on stderr, after shown (the name as listed), what the copy
// cannot vouch for: an entry left open for writing (its length may be wrong) and a chain that
// comes back to a sector it has passed (the copy ends there; looped is set). Throws IoError
// when a sector of the chain lies beyond the image.
Dos2FileSystem::WholeFile readForCopy(Context& ctx, const AFILES& entry, std::string_view shown);

} // namespace plinth::cli
