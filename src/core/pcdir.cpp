/*
 * Fills PLISTE from one directory and formats its rows, and also classifies Atari file names by
 * extension. PCLISTE puts subdirectories first as "[name]" with size 0, then image files grouped
 * by pattern with their sizes; DIR must end in '/', since paths are built as DIR + name. FILETYP
 * and entryType match extensions against the comma lists that setConfigDefaults fills in the
 * Session.
 */
#include "core/pcdir.h"

#include "core/text.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <vector>

namespace plinth {

namespace {

// fnmatch runs without flags, so it is case-sensitive: "x.Atr" matches none of these and is not
// listed. Each pattern scans all names, so all ".atr" files come before all ".ATR" files.
constexpr std::array<const char*, 6> imagePatterns = {"*.atr", "*.ATR", "*.xfd",
                                                      "*.XFD", "*.atx", "*.ATX"};
constexpr std::size_t lineWidth = 21;

struct DirectoryName {
    std::string name;
    bool plainFile; // the system says it is a regular file, so no stat tells more
};

// The entry names of a directory in the order the system delivers them.
std::vector<DirectoryName> readDirectory(const std::string& dir) {
    std::vector<DirectoryName> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    // An entry the system does not mark as a regular file, including an unknown type, is checked
    // with stat.
    while (const dirent* e = readdir(d))
        names.push_back({e->d_name, e->d_type == DT_REG});
    closedir(d);
    return names;
}

bool isHidden(const std::string& name) {
    // ".." does not count as hidden, so the parent directory is listed; "." is skipped separately.
    return name.size() >= 2 && name[0] == '.' && name[1] != '.';
}

void add(Session& s, std::string name, std::int64_t size) {
    s.PLISTE.push_back({std::move(name), static_cast<std::int32_t>(size)});
}

} // namespace

void PPUFFERCLEAR(Session& s) {
    s.PLISTE.clear();
}

std::int32_t PCLISTE(Session& s, const std::string& DIR) {
    const bool readOnlyKind = GETFILESYSTEM(DIR) == "UDF";
    const std::vector<DirectoryName> names = readDirectory(DIR);
    s.PLISTE.clear();
    for (const auto& [name, plainFile] : names) {
        struct stat st {};
        if (plainFile || name == "." || isHidden(name) || stat((DIR + name).c_str(), &st) != 0 ||
            !S_ISDIR(st.st_mode))
            continue;
        const bool ownerWrite = (st.st_mode & S_IWUSR) != 0;
        // A directory is listed only when its owner-write bit differs from readOnlyKind, which is
        // true only on UDF.
        if (ownerWrite != readOnlyKind) add(s, "[" + name + "]", 0);
    }
    for (const char* pattern : imagePatterns) {
        for (const auto& entry : names) {
            struct stat st {};
            if (fnmatch(pattern, entry.name.c_str(), 0) != 0 ||
                stat((DIR + entry.name).c_str(), &st) != 0 || S_ISDIR(st.st_mode))
                continue;
            add(s, entry.name, st.st_size & 0xFFFFFFFF);
        }
    }
    // The index of the last entry, so -1 for an empty list.
    return static_cast<std::int32_t>(s.PLISTE.size()) - 1;
}

const PFILES* pcEntry(const Session& s, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= s.PLISTE.size()) return nullptr;
    return &s.PLISTE[static_cast<std::size_t>(row)];
}

// "GAME.ATR" with 92176 bytes becomes the name and a space, padded to 21 characters, followed by
// "92176"; a name of 21 or more characters keeps just the one space, and size 0 shows no number.
std::string pcListLine(const PFILES& entry) {
    std::string line = entry.NAME;
    if (entry.SIZE > 0) {
        line += ' ';
        if (line.size() < lineWidth) line.resize(lineWidth, ' ');
        line += std::to_string(entry.SIZE);
    }
    return line;
}

std::error_code directoryAccess(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {errno, std::generic_category()};
    if (!S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    if (::access(path.c_str(), X_OK) != 0) return {errno, std::generic_category()};
    return {};
}

// "" when the path cannot be opened or its type is not in the table, "unknown" when fstatfs fails.
std::string GETFILESYSTEM(const std::string& PFAD) {
    const int fd = open(PFAD.c_str(), O_RDONLY);
    if (fd < 0) return "";
    struct statfs info {};
    const int result = fstatfs(fd, &info);
    close(fd);
    if (result != 0) return "unknown";
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x4D44:
        return "FAT32";
    case 0x9660:
        return "CDFS";
    case 0xEF53:
        return "EXT3/4";
    case 0x15013346:
        return "UDF";
    case 0x65735546:
        return "NTFS";
    default:
        return "";
    }
}

// Only the last four characters are searched: "GAME.ATR" gives "ATR", "A.C" gives "C", and
// "README" gives "".
std::string SUCHEEXT(std::string_view ZK) {
    const std::string_view tail = ZK.size() > 4 ? ZK.substr(ZK.size() - 4) : ZK;
    const std::size_t dot = tail.find('.');
    if (dot == std::string_view::npos) return "";
    return std::string(tail.substr(dot + 1, 3));
}

// Short extensions are padded with '_', so "C" becomes "C__" and matches the source list; the
// first list containing it decides the type.
FileType FILETYP(const Session& s, std::string_view ZK) {
    std::string ext = ENTFLEER(ZK);
    while (ext.size() < 3)
        ext += '_';
    const std::array<std::pair<const std::string*, FileType>, 6> lists = {{
        {&s.EXT_BIN, FileType::Binary},
        {&s.EXT_TXT, FileType::Text},
        {&s.EXT_QUE, FileType::Source},
        {&s.EXT_PIC, FileType::Picture},
        {&s.EXT_FNT, FileType::Charset},
        {&s.EXT_BAS, FileType::Basic},
    }};
    for (const auto& [list, type] : lists)
        if (list->find(ext) != std::string::npos) return type;
    return FileType::Data;
}

int entryType(const Session& s, const AFILES& entry) {
    constexpr std::uint8_t ATTR_SUBDIR = 16;
    FileType type = FILETYP(s, SUCHEEXT(entry.NAME));
    // The directory attribute is checked before size, so an empty subdirectory still counts as
    // Directory.
    if (type == FileType::Data && entry.ATTR == ATTR_SUBDIR) type = FileType::Directory;
    if (type == FileType::Data && entry.SIZE == 0) type = FileType::Comment;
    return static_cast<int>(type);
}

void setConfigDefaults(Session& s) {
    s.EXT_TXT = "DOC,TXT";
    s.EXT_QUE = "ACT,BAT,C__,PAS,SRC,LST";
    s.EXT_BIN = "BIN,COM,EXE,OBJ,OVL,SYS";
    s.EXT_PIC = "MIC,PIC";
    s.EXT_FNT = "CHR,FNT,ICN,ICO,SET,CRS";
    s.EXT_BAS = "BAS";
    s.SPRACHE = "de";
}

} // namespace plinth
