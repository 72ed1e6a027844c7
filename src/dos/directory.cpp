/*
 * Reads the entries of the current directory level into the session's ALISTE, sorts them by
 * directory order, name or extension, and turns an entry into its shown name, plain file name or
 * list line. openRootDirectory resets the level stack to the root and then sets FREI and SRT_MAX.
 * SRT_MAX is the index of the last filled entry, the bound that ATSORT expects.
 */
#include "dos/directory.h"

#include "core/text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace plinth {

namespace {

// Compares as unsigned bytes, so Atari bytes of 128 and above sort after ASCII, and a shorter
// prefix comes first.
int compareBytes(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view extensionKey(const AFILES& e) {
    // In a shown name of the form "NAME    .EXT" these are the three extension characters; a name
    // shorter than 12 gets an empty key and sorts first.
    return e.NAME.size() >= 12 ? std::string_view(e.NAME).substr(9, 3) : std::string_view();
}

bool keyLess(const AFILES& a, const AFILES& b, std::uint8_t SRT) {
    switch (SRT) {
    case 0:
        return a.NR < b.NR;
    case 1:
        return compareBytes(a.NAME, b.NAME) < 0;
    case 2:
        return compareBytes(extensionKey(a), extensionKey(b)) < 0;
    default:
        // Any other SRT compares nothing as less, so ATSORT leaves the order unchanged.
        return false;
    }
}

// The shown name from the 11 raw name bytes: printable, 12 characters in every case.
std::string entryName(const std::uint8_t* raw11, std::uint8_t ATTR) {
    const std::string raw = KONVTEXT(std::string(reinterpret_cast<const char*>(raw11), 11));
    if (raw[0] == ' ') return raw + " ";
    // A subdirectory keeps all 11 raw bytes and gets '>' as its twelfth character.
    if (ATTR == FLAG_SUBDIR) return raw + ">";
    // "FOO     COM" becomes "FOO     .COM".
    return raw.substr(0, 8) + "." + raw.substr(8, 3);
}

} // namespace

std::int32_t ATLISTE(Session& s) {
    const SUBDIR& level = s.STAPEL[static_cast<std::size_t>(s.STX)];
    int count = 0;
    fileSystem(s).forEachEntry(level.SECT, level.SIZE, [&](const DirectoryEntry& entry) {
        if (!Dos2FileSystem::isListed(entry.flag)) return true;
        AFILES& e = s.ALISTE[static_cast<std::size_t>(count)];
        // NR is the position among the listed entries only, so sorting by SRT 0 brings back
        // directory order after a sort by name.
        e.NR = static_cast<std::uint8_t>(count);
        e.ATTR = entry.flag;
        e.SIZE = entry.sectors;
        e.SECT = entry.first;
        e.NAME = entryName(entry.name.data(), entry.flag);
        // The callback returns false once ALISTE_SIZE entries are stored.
        return ++count < ALISTE_SIZE;
    });
    // An empty directory gives -1.
    return count - 1;
}

void ATSORT(Session& s, std::int32_t MAX) {
    // A selection sort over the indices 0 to MAX inclusive; a MAX of 0 or -1 runs no pass.
    MAX = std::min(MAX, ALISTE_SIZE - 1);
    for (std::int32_t j = 0; j < MAX; ++j) {
        std::int32_t min = j;
        for (std::int32_t f = j + 1; f <= MAX; ++f)
            if (keyLess(s.ALISTE[static_cast<std::size_t>(f)],
                        s.ALISTE[static_cast<std::size_t>(min)], s.SRT))
                min = f;
        std::swap(s.ALISTE[static_cast<std::size_t>(j)], s.ALISTE[static_cast<std::size_t>(min)]);
    }
}

std::int32_t ATFREI(Session& s) {
    return fileSystem(s).freeSectors();
}

SUBDIR rootLevel() {
    return {"", ROOT_DIR_SIZE, ROOT_DIR_SECTOR, 0, 0};
}

void openRootDirectory(Session& s) {
    s.STX = 0;
    // STAPEL[0] has to be set before ATLISTE, which reads the level at STAPEL[STX].
    s.STAPEL[0] = rootLevel();
    s.FREI = ATFREI(s);
    s.SRT_MAX = ATLISTE(s);
}

void selectEntry(Session& s, std::int32_t K) {
    const AFILES& entry = s.ALISTE[static_cast<std::size_t>(K)];
    s.I_AKT = K;
    s.SEK_NR = entry.SECT;
    s.SEK_ATTR = entry.ATTR;
}

void APUFFERCLEAR(Session& s) {
    // Only NR and NAME are reset; ATTR, SIZE and SECT keep their old values.
    for (AFILES& e : s.ALISTE) {
        e.NR = 0;
        e.NAME.clear();
    }
}

std::string entryFileName(const AFILES& entry) {
    const std::string_view name = entry.NAME;
    // A file with a blank extension, "FOO     .   ", gives "FOO" rather than "FOO.".
    const bool emptyExtension = entry.ATTR != FLAG_SUBDIR && name.size() == 12 && name[0] != ' ' &&
                                name.substr(8) == ".   ";
    return ENTFLEER(emptyExtension ? name.substr(0, 8) : name);
}

std::string atariListLine(const AFILES& entry) {
    char size[8];
    std::snprintf(size, sizeof size, "%5u", static_cast<unsigned>(entry.SIZE));
    // NAME "FOO     .COM" with SIZE 12 and SECT 0x45 gives "FOO     .COM   12  $0045".
    return entry.NAME + size + "  $" + DEZTOHEX(entry.SECT, 4);
}

} // namespace plinth
