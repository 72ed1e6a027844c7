// Any bytes as an image file in the sector editor: every sector of the disk shown, the chain
// of every root entry walked, a byte changed and written, and the image saved as ATR and as
// XFD. Each saved image must load again with the very sectors the session holds; only the
// bytes a sector stores take an edit (a double-density boot sector kept short takes 128);
// and a save that runs out of room leaves its target as it was.
#include "fuzz_support.h"

#include "dos/directory.h"
#include "image/image.h"
#include "sector/cells.h"
#include "sector/sector_editor.h"
#include "sector/writeback.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

using namespace plinth;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Every cell shown; a cell takes input exactly when it holds a byte the image stores.
void showEveryCell(const Session& s, const SectorEditor& editor) {
    const auto stored = static_cast<std::size_t>(loadedImage(s).geometry().storedSize(s.SEK_NR));
    fuzzing::require(editor.bytes().size() == stored);
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            editor.cellText(col, row);
            const auto index = cellByte(col, row);
            fuzzing::require(editor.cellEditable(col, row) ==
                             (index && static_cast<std::size_t>(*index) < stored));
        }
    }
    editor.status(" of ");
}

// Disk mode: the first sectors one by one, each shown whole.
void walkDisk(Session& s, SectorEditor& editor) {
    s.MODE = static_cast<std::uint8_t>(EditorMode::Disk);
    s.SEK_NR = 1;
    editor.open();
    for (int step = 0; step < 8 && editor.enabling().InkrementSektor; ++step) {
        showEveryCell(s, editor);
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
        showEveryCell(s, editor);
    }
}

// An XFD file has no header: only the four disks its size stands for load again as they
// were (240 sectors of 384 bytes have the size of 720 of 128, but load as those).
bool hasXfdGeometry(const Session& s) {
    const std::pair<std::int32_t, std::int32_t> disk(s.SEK_MAX, s.SEK_LN);
    return disk == std::pair(720, 128) || disk == std::pair(1040, 128) ||
           disk == std::pair(720, 256) || disk == std::pair(1440, 256);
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

Bytes readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A save onto a full file system (a file-size limit that leaves room for the ATR header
// only) fails, leaves the target as it was and no temporary file beside it, and keeps the
// written sectors in the session.
void checkFullDisk(Session& s, const fuzzing::ScratchDir& dir) {
    const std::string target = dir.file("full.atr");
    const Bytes before = {0x96, 0x02, 0x01};
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(before.data()),
                  static_cast<std::streamsize>(before.size()));
    }
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const int status = COPYDISKFILE(s, target);
    setrlimit(RLIMIT_FSIZE, &limit);
    fuzzing::require(status != io::Ok);
    fuzzing::require(readAll(target) == before);
    fuzzing::require(s.image->modified());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        fuzzing::require(entry.path().filename().string().rfind(".full.atr", 0) != 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    static const auto fileLimitIsAnError = std::signal(SIGXFSZ, SIG_IGN);
    (void)fileLimitIsAnError;
    {
        std::ofstream out(dir.file("disk.atr"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Session s;
    s.pcDirectory = dir.path();
    if (SEKFORMAT(s, "disk.atr") != FormatCheck::Accepted) return 0;
    LESEPCFILE(s, "disk.atr");
    if (s.IOSTA != io::Ok) return 0;
    SectorEditor editor(s);
    try {
        walkDisk(s, editor);
        if (!s.SPARTA) {
            openRootDirectory(s);
            walkChains(s, editor);
        }
    } catch (const IoError&) {
    }
    try {
        s.MODE = static_cast<std::uint8_t>(EditorMode::Disk);
        s.SEK_NR = 1;
        editor.open();
        const int size = s.image->geometry().sectorSize;
        fuzzing::require(editor.setByte(size - 1, 0x5A) ==
                         (s.image->geometry().storedSize(1) == size));
        editor.setByte(0, static_cast<std::uint8_t>(editor.bytes()[0] ^ 0xFF));
        editor.write();
        fuzzing::require(!editor.unwritten());
    } catch (const IoError&) {
        return 0;
    }
    // The header counts whole 16-byte paragraphs: an image of another length (sectors of an
    // odd size) is saved, but cannot come back with its last sector.
    if (s.image->geometry().dataBytes() % 16 == 0)
        checkSaved(s, dir, "saved.atr");
    else
        fuzzing::require(COPYDISKFILE(s, dir.file("saved.atr")) == io::Ok);
    if (hasXfdGeometry(s))
        checkSaved(s, dir, "saved.xfd");
    else
        fuzzing::require(COPYDISKFILE(s, dir.file("saved.xfd")) == io::Ok);
    READATSEKTOR(s, 1);
    WRITEATSEKTOR(s, 1);
    checkFullDisk(s, dir);
    return 0;
}
