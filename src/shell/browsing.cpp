/*
 * Provides Qt-free helpers for the main window: a display path built from the directory stack, the
 * actions offered per file type, and stepping through PC working directories kept as strings
 * ending in '/'.
 */
#include "shell/browsing.h"

#include "core/pcdir.h"
#include "core/text.h"

namespace plinth {

namespace {

constexpr std::size_t PATH_WIDTH = 40;

} // namespace

std::string atariFilePath(const Session& s, std::int32_t K) {
    std::string path;
    // STX and K are bounded by the array sizes, so an out-of-range K leaves only the stack's
    // names.
    for (std::int32_t level = 0; level <= s.STX && level < STAPEL_SIZE; ++level)
        path += s.STAPEL[level].NAME;
    if (K >= 0 && K < ALISTE_SIZE) path += s.ALISTE[K].NAME;
    path = ENTFLEER(path);
    // Blanks are removed before the length is checked.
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
    // A value outside the enum still offers copying.
    return {.copy = true};
}

bool isDirectoryEntry(const PFILES& entry) {
    return entry.SIZE == 0 && entry.NAME.size() >= 2 && entry.NAME.front() == '[' &&
           entry.NAME.back() == ']';
}

std::string parentWorkDir(const std::string& workDir) {
    if (workDir.size() < 2) return workDir;
    // The search starts before the last character, so a trailing '/' is skipped. '/home/a/' finds
    // the '/' at index 5 and gives '/home/'. Without an earlier '/', the path comes back
    // unchanged.
    const auto slash = workDir.rfind('/', workDir.size() - 2);
    if (slash == std::string::npos) return workDir;
    return workDir.substr(0, slash + 1);
}

std::string subWorkDir(const std::string& workDir, const std::string& bracketedName) {
    std::string name = bracketedName;
    // The brackets are stripped only when both are present.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    return workDir + name + "/";
}

} // namespace plinth
