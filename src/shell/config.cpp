/*
 * Keeps the settings as eight newline-ended lines in STAMMPFAD: six extension lists, then
 * WORK_DIR, then SPRACHE, in the same order for reading and writing. loadOrCreateConfig reads an
 * existing file and otherwise writes the defaults.
 */
#include "shell/config.h"

#include "image/image.h"
#include "core/pcdir.h"
#include "core/replacing_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace plinth {

namespace {

constexpr std::size_t EXT_LEN = 40;
constexpr std::size_t SPRACHE_LEN = 2;

std::string readLine(std::istream& in, std::size_t maxLength) {
    std::string line;
    // A missing line gives an empty string, so a short file empties every setting after it.
    if (!std::getline(in, line)) return {};
    return line.substr(0, maxLength);
}

} // namespace

std::string configPath(const Session& s) {
    return s.STAMMPFAD + "/.plinth.cfg";
}

int readConfig(Session& s, const std::string& path) {
    // errno is reset so a failed open reports its own cause, not an older one.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ioStatusFromErrno(errno, io::NotReadable);
    s.EXT_TXT = readLine(in, EXT_LEN);
    s.EXT_QUE = readLine(in, EXT_LEN);
    s.EXT_BIN = readLine(in, EXT_LEN);
    s.EXT_PIC = readLine(in, EXT_LEN);
    s.EXT_FNT = readLine(in, EXT_LEN);
    s.EXT_BAS = readLine(in, EXT_LEN);
    s.WORK_DIR = readLine(in, std::string::npos);
    s.SPRACHE = readLine(in, SPRACHE_LEN);
    // Running out of lines is not an error; only a stream fault counts as one.
    return in.bad() ? io::NotReadable : io::Ok;
}

int writeConfig(const Session& s, const std::string& path) {
    std::string text;
    // This order must match the reads in readConfig line for line.
    for (const std::string* line : {&s.EXT_TXT, &s.EXT_QUE, &s.EXT_BIN, &s.EXT_PIC, &s.EXT_FNT,
                                    &s.EXT_BAS, &s.WORK_DIR, &s.SPRACHE})
        text += *line + '\n';
    ReplacingFile file(path);
    file.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return file.commit();
}

int loadOrCreateConfig(Session& s) {
    const std::string path = configPath(s);
    std::error_code error;
    if (std::filesystem::exists(path, error)) return readConfig(s, path);
    setConfigDefaults(s);
    return writeConfig(s, path);
}

} // namespace plinth
