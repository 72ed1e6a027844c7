#include "shell/browsing.h"

#include "core/pcdir.h"
#include "core/text.h"

#include <cstdio>

namespace plinth {

namespace {

constexpr std::uint8_t ATTR_SUBDIR = 16;
constexpr std::size_t PATH_WIDTH = 40;

constexpr int TYPE_DIRECTORY = static_cast<int>(FileType::Directory);
constexpr int TYPE_COMMENT = static_cast<int>(FileType::Comment);
constexpr int TYPE_DATA = static_cast<int>(FileType::Data);

} // namespace

std::string atariListLine(const AFILES& entry) {
    char size[8];
    std::snprintf(size, sizeof size, "%5u", static_cast<unsigned>(entry.SIZE));
    return entry.NAME + size + "  $" + DEZTOHEX(entry.SECT, 4);
}

int entryType(const Session& s, const AFILES& entry) {
    int type = static_cast<int>(FILETYP(s, SUCHEEXT(entry.NAME)));
    if (type == TYPE_DATA && entry.ATTR == ATTR_SUBDIR) type = TYPE_DIRECTORY;
    if (type == TYPE_DATA && entry.SIZE == 0) type = TYPE_COMMENT;
    return type;
}

std::string atariFilePath(const Session& s, std::int32_t K) {
    std::string path;
    for (std::int32_t level = 0; level <= s.STX && level < STAPEL_SIZE; ++level)
        path += s.STAPEL[level].NAME;
    if (K >= 0 && K < ALISTE_SIZE) path += s.ALISTE[K].NAME;
    path = ENTFLEER(path);
    if (path.size() > PATH_WIDTH) path = ZKGRENZ(path, PATH_WIDTH);
    return path;
}

FileActions fileActions(int type) {
    switch (static_cast<FileType>(type)) {
    case FileType::Directory:
    case FileType::Comment:
        return {};
    case FileType::Data:
        return {.copy = true, .hexDump = true};
    case FileType::Binary:
        return {.copy = true, .hexDump = true, .segments = true, .disassembler = true};
    case FileType::Text:
    case FileType::Source:
        return {.copy = true, .hexDump = true, .text = true};
    case FileType::Picture:
        return {.copy = true, .picture = true};
    case FileType::Charset:
        return {.copy = true, .charsets = true};
    case FileType::Basic:
        return {.copy = true, .hexDump = true, .basic = true};
    }
    return {.copy = true};
}

std::optional<std::uint8_t> parseEolCode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = (value * 10 + static_cast<unsigned>(c - '0')) % 256;
    }
    return static_cast<std::uint8_t>(value);
}

bool isDirectoryEntry(const PFILES& entry) {
    return entry.SIZE == 0 && entry.NAME.size() >= 2 && entry.NAME.front() == '[' &&
           entry.NAME.back() == ']';
}

std::string parentWorkDir(const std::string& workDir) {
    if (workDir.size() < 2) return workDir;
    const auto slash = workDir.rfind('/', workDir.size() - 2);
    if (slash == std::string::npos) return workDir;
    return workDir.substr(0, slash + 1);
}

std::string subWorkDir(const std::string& workDir, const std::string& bracketedName) {
    std::string name = bracketedName;
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    return workDir + name + "/";
}

} // namespace plinth
