/*
 * Reads an Atari file whole along its sector chain for a copy, warning on stderr, under the listed
 * name, about doubtful entries.
 */
#include "cli/copy_file.h"

#include "core/text.h"

#include <ostream>

namespace plinth::cli {

Dos2FileSystem::WholeFile readForCopy(Context& ctx, const AFILES& entry, std::string_view shown) {
    // The warning comes before the read, so it is printed even when readWholeFile throws.
    if (Dos2FileSystem::isOpenForWriting(entry.ATTR))
        ctx.err << shown << ": the entry was left open for writing (flag $"
                << DEZTOHEX(entry.ATTR, 2) << "); its length may be wrong\n";
    auto file = fileSystem(ctx.session).readWholeFile(entry.SECT, entry.ATTR);
    if (file.looped)
        ctx.err << shown << ": the sector chain comes back to a sector it has passed; copied up "
                << "to there (" << file.bytes.size() << " bytes)\n";
    return file;
}

} // namespace plinth::cli
