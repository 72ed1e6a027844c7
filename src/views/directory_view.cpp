#include "views/directory_view.h"

#include "dos/directory.h"
#include "image/image.h"
#include "core/strings.h"
#include "core/text.h"
#include "views/columns.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plinth {

namespace {

constexpr std::size_t SIZE_COLUMN = 5; // the last five characters: size and blank, or "<DIR>"

std::string entryLine(const AFILES& entry, int depth) {
    std::string line = depth == 0 ? std::string() : std::string((depth - 1) * 5, ' ') + "  +- ";
    std::string name = ENTFLEER(entry.NAME);
    if (entry.ATTR == FLAG_SUBDIR) {
        if (!name.empty() && name.back() == '>') name.pop_back();
        return line + name + "   <DIR>";
    }
    return line + name + rightAligned(entry.SIZE, 7) + ' ';
}

void widen(std::string& line, std::size_t width) {
    if (line.size() >= width) return;
    const std::size_t at = line.size() > SIZE_COLUMN ? line.size() - SIZE_COLUMN : 0;
    line.insert(at, width - line.size(), ' ');
}

// The entries of level STX, sorted as the main window sorts them; -1 when there are none
// or the level cannot be read.
std::int32_t readLevel(Session& s, int& ioStatus) {
    try {
        const std::int32_t last = ATLISTE(s);
        if (last > 0) ATSORT(s, last);
        return last;
    } catch (const IoError& e) {
        if (ioStatus == 0) ioStatus = e.status();
        return -1;
    }
}

// The directory sectors the walk has read or will read, over the whole walk. A crafted disk
// can point many sub-directory entries at the same few sectors, which would make the walk
// fan out without end; a directory is entered only while its first sector is unwalked.
class WalkedSectors {
  public:
    explicit WalkedSectors(std::int32_t SEK_MAX)
        : walked_(static_cast<std::size_t>(std::max(SEK_MAX, 0)) + 1, false) {}

    // A sector beyond the disk is never walked: entering it reports the failed read.
    bool contains(std::int32_t sector) const {
        return sector >= 0 && static_cast<std::size_t>(sector) < walked_.size() &&
               walked_[static_cast<std::size_t>(sector)];
    }

    // The run that ATLISTE reads for a level: SIZE sectors from SECT, at least one.
    void add(const SUBDIR& level) {
        const std::int64_t end = std::min<std::int64_t>(
            std::int64_t{level.SECT} + std::max(level.SIZE, 1), std::ssize(walked_));
        for (std::int64_t n = std::max(level.SECT, 1); n < end; ++n)
            walked_[static_cast<std::size_t>(n)] = true;
    }

  private:
    std::vector<bool> walked_;
};

bool mayEnter(int depth, const AFILES& entry, const WalkedSectors& walked) {
    return depth + 1 < STAPEL_SIZE && !walked.contains(entry.SECT);
}

std::string freeSectorsLine(Session& s) {
    return ZKZAHL(ATFREI(s)) + viewBytes(TX(T_MSG, 6, s.SPX));
}

} // namespace

DirectoryListing VERZEICHNIS(Session& s) {
    DirectoryStateGuard guard(s);
    DirectoryListing listing;
    s.STAPEL[0] = rootLevel();
    WalkedSectors walked(s.SEK_MAX);
    walked.add(s.STAPEL[0]);
    std::size_t longest = 0;
    int depth = 0;
    while (depth >= 0 && !listing.cut) {
        s.STX = depth;
        const std::int32_t last = readLevel(s, listing.ioStatus);
        bool entered = false;
        for (std::int32_t i = s.STAPEL[depth].J_AKT; i <= last && !entered; ++i) {
            if (listing.lines.size() == DIRECTORY_VIEW_MAX_LINES) {
                listing.cut = true;
                break;
            }
            const AFILES& entry = s.ALISTE[static_cast<std::size_t>(i)];
            listing.lines.push_back(entryLine(entry, depth));
            longest = std::max(longest, listing.lines.back().size());
            if (entry.ATTR == FLAG_SUBDIR && mayEnter(depth, entry, walked)) {
                s.STAPEL[depth].J_AKT = i + 1;
                s.STAPEL[depth + 1] = SUBDIR{entry.NAME, entry.SIZE, entry.SECT, 0, 0};
                walked.add(s.STAPEL[depth + 1]);
                entered = true;
            }
        }
        depth += entered ? 1 : -1;
    }
    const std::size_t width = longest + 1;
    for (std::string& line : listing.lines)
        widen(line, width);
    listing.smallFont = width > 80;
    listing.lines.emplace_back();
    listing.lines.push_back(freeSectorsLine(s));
    return listing;
}

} // namespace plinth
