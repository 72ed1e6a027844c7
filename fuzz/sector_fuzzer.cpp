// Any bytes as an image file in the sector editor: every sector of the disk shown, the chain
// of every root entry walked, a byte changed and written, and the image saved as ATR and as
// XFD. Each saved image must load again with the very sectors the session holds.
#include "fuzz_support.h"

#include "dos/directory.h"
#include "image/image.h"
#include "sector/cells.h"
#include "sector/sector_editor.h"
#include "sector/writeback.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace plinth;

namespace {

void showEveryCell(const SectorEditor& editor) {
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            editor.cellText(col, row);
    editor.status(" of ");
}

// Disk mode: the first sectors one by one, each shown whole.
void walkDisk(Session& s, SectorEditor& editor) {
    s.MODE = static_cast<std::uint8_t>(EditorMode::Disk);
    s.SEK_NR = 1;
    editor.open();
    for (int step = 0; step < 8 && editor.enabling().InkrementSektor; ++step) {
        showEveryCell(editor);
        editor.increment();
    }
}

// File mode: each root entry's chain walked to its end, which the walk must bound.
void walkChains(Session& s, SectorEditor& editor) {
    const std::int32_t last = ATLISTE(s);
    for (std::int32_t k = 0; k <= last; ++k) {
        selectEntry(s, k);
        s.MODE = static_cast<std::uint8_t>(EditorMode::File);
        editor.open();
        int steps = 0;
        while (editor.next())
            fuzzing::require(++steps < SEKTLISTE_SIZE);
        showEveryCell(editor);
    }
}

// An XFD file has no header: only the four disk sizes it can stand for load again.
bool hasXfdSize(const Session& s) {
    const std::int64_t bytes = std::int64_t{s.SEK_MAX} * s.SEK_LN;
    return bytes == 92160 || bytes == 133120 || bytes == 184320 || bytes == 368640;
}

// Saved as name, the image loads again with the same geometry and every sector as the
// session holds it. Bytes after the last sector that the header counts are not part of the
// image, so only the sectors are compared.
void checkSaved(Session& s, const fuzzing::ScratchDir& dir, const std::string& name) {
    fuzzing::require(COPYDISKFILE(s, dir.file(name)) == io::Ok);
    Session again;
    again.pcDirectory = dir.path();
    fuzzing::require(SEKFORMAT(again, name) == FormatCheck::Accepted);
    fuzzing::require(again.SEK_MAX == s.SEK_MAX && again.SEK_LN == s.SEK_LN);
    LESEPCFILE(again, name);
    fuzzing::require(again.IOSTA == io::Ok);
    for (std::int32_t n = 1; n <= s.SEK_MAX; ++n) {
        const auto a = again.image->read(n);
        const std::vector<std::uint8_t> saved(a.begin(), a.end());
        const auto b = s.image->read(n);
        fuzzing::require(std::equal(saved.begin(), saved.end(), b.begin(), b.end()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    {
        std::ofstream out(dir.file("disk.atr"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Session s;
    s.pcDirectory = dir.path();
    if (SEKFORMAT(s, "disk.atr") != FormatCheck::Accepted) return 0;
    LESEPCFILE(s, "disk.atr");
    if (s.IOSTA != io::Ok || s.SPARTA) return 0;
    SectorEditor editor(s);
    try {
        walkDisk(s, editor);
        openRootDirectory(s);
        walkChains(s, editor);
    } catch (const IoError&) {
    }
    try {
        s.MODE = static_cast<std::uint8_t>(EditorMode::Disk);
        s.SEK_NR = 1;
        editor.open();
        editor.setByte(0, static_cast<std::uint8_t>(editor.bytes()[0] ^ 0xFF));
        editor.write();
    } catch (const IoError&) {
        return 0;
    }
    checkSaved(s, dir, "saved.atr");
    if (hasXfdSize(s))
        checkSaved(s, dir, "saved.xfd");
    else
        fuzzing::require(COPYDISKFILE(s, dir.file("saved.xfd")) == io::Ok);
    return 0;
}
