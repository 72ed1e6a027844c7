// Any bytes as an image file: recognition, loading the image, the disk check and the
// sector map, the root directory, the directory view of the whole disk, and every file of
// every directory read as bytes and as text, the text view included.
#include "fuzz_support.h"

#include "dos/directory.h"
#include "dos/disk_check.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "views/directory_view.h"
#include "views/text_view.h"
#include "views/view_builder.h"

#include <cstdint>
#include <fstream>
#include <set>

using namespace plinth;

namespace {

constexpr std::size_t xfdSizes[] = {92160, 133120, 184320, 368640};

struct Walk {
    std::set<std::int32_t> directories; // first sectors already listed
    std::set<std::int32_t> files;       // first sectors already read
};

void readFile(Session& s) {
    const std::int32_t last = LESEFILE(s, s.SEK_NR);
    fuzzing::require(last >= -1 && last < s.PUFF_MAX);
    const std::int32_t textLast = LESETEXT(s, s.SEK_NR);
    fuzzing::require(textLast >= -1 && textLast < s.PUFF_MAX);
    s.I_MAX = textLast;
    for (const std::string& line : TEXT(loadedFile(s)))
        fuzzing::require(line.size() <= 80);
}

// The level STX, then every sub-directory below it, each directory and file once.
void walkLevel(Session& s, Walk& walk) {
    const std::int32_t last = ATLISTE(s);
    fuzzing::require(last >= -1 && last < ALISTE_SIZE);
    const auto entries = s.ALISTE;
    for (std::int32_t k = 0; k <= last; ++k) {
        const AFILES& e = entries[static_cast<std::size_t>(k)];
        if (e.ATTR != FLAG_SUBDIR) {
            if (!walk.files.insert(e.SECT).second) continue;
            s.ALISTE = entries;
            selectEntry(s, k);
            try {
                readFile(s);
            } catch (const IoError&) {
            }
        } else if (s.STX + 1 < STAPEL_SIZE && walk.directories.insert(e.SECT).second) {
            s.STAPEL[static_cast<std::size_t>(++s.STX)] = {e.NAME, e.SIZE, e.SECT, 0, 0};
            try {
                walkLevel(s, walk);
            } catch (const IoError&) {
            }
            --s.STX;
        }
    }
}

void directoryView(Session& s) {
    s.TYP = TYP_DIRECTORY;
    const ViewResult view = buildView(s, false);
    fuzzing::require(view.lines.size() <= DIRECTORY_VIEW_MAX_LINES + 2);
    fuzzing::require(view.problem != ViewProblem::TooLong ||
                     view.lines.size() == DIRECTORY_VIEW_MAX_LINES + 2);
}

// Every sector gets one line's worth of the map, and the check never throws.
void checkAndMap(DiskImage& image) {
    const SectorMap map = SectorMap::of(image);
    std::int32_t covered = 0;
    for (const SectorMap::Run& run : map.runs()) {
        fuzzing::require(run.first == covered + 1 && run.last >= run.first);
        covered = run.last;
        map.runText(run);
    }
    fuzzing::require(covered == image.geometry().sectors);
    const DiskCheck check = checkDisk(map);
    fuzzing::require(check.lines().size() == check.problems.size() + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    bool xfd = false;
    for (std::size_t n : xfdSizes)
        xfd = xfd || n == size;
    const std::string name = xfd ? "disk.xfd" : "disk.atr";
    {
        std::ofstream out(dir.file(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Session s;
    s.pcDirectory = dir.path();
    if (SEKFORMAT(s, name) != FormatCheck::Accepted) return 0;
    fuzzing::require(s.SEK_LN > 0 && s.SEK_MAX >= 0);
    LESEPCFILE(s, name);
    if (s.IOSTA != io::Ok || s.SPARTA) return 0;
    checkAndMap(*s.image);
    try {
        openRootDirectory(s);
    } catch (const IoError&) {
        return 0;
    }
    directoryView(s);
    Walk walk;
    walk.directories.insert(ROOT_DIR_SECTOR);
    s.STX = 0;
    s.STAPEL[0] = rootLevel();
    try {
        walkLevel(s, walk);
    } catch (const IoError&) {
    }
    return 0;
}
