/*
 * Shared steps of the sub-commands: parse() reads a command's options with CLI11 and sets the
 * session's language, openImage checks an image file and reads it, listRoot lists its root, and
 * findFile or enterPath walks down sub-directories by name. The walk keeps its state in the
 * session: each directory entered is pushed on STAPEL at index STX and SRT_MAX is set for the new
 * level, so the index findFile returns belongs to the level it leaves entered. Most failures go
 * through fail() to the error stream, and callers then return false, -1, nullptr or nullopt.
 */
#include "cli/command.h"

#include "cli/usage.h"
#include "core/encoding.h"
#include "core/pcdir.h"
#include "core/regular_file.h"
#include "core/strings.h"
#include "core/temporary_files.h"
#include "core/text.h"
#include "dos/directory.h"
#include "image/image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace plinth::cli {

namespace {

// Upper case for ASCII only: bytes outside a to z, those above 127 among them, stay as they are,
// so names compare case-blind without a locale.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A message box text on one line per line: "\r\n" becomes a line break.
std::string plainMessage(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

// The entry answers to `wanted`: its shown name, blanks removed; a file without extension
// also without the dot ("DISK" for 'DISK    .   '); a sub-directory also without '>'.
bool answersTo(const AFILES& e, const std::string& wanted) {
    // Two spellings are tried, the blank-stripped stored name and the name entryFileName builds;
    // only a sub-directory gets a third try without its trailing '>'.
    std::string shown = upper(ENTFLEER(e.NAME));
    if (shown == wanted || upper(entryFileName(e)) == wanted) return true;
    if (e.ATTR != FLAG_SUBDIR || shown.empty() || shown.back() != '>') return false;
    shown.pop_back();
    return shown == wanted;
}

// The entries of the current level that answer to `wanted`, in directory order.
std::vector<int> findEntries(const Session& s, const std::string& wanted, bool directoryOnly) {
    std::vector<int> found;
    // SRT_MAX is the last valid index, not a count, hence <=; every match is kept so findFile can
    // warn about duplicates.
    for (std::int32_t k = 0; k <= s.SRT_MAX; ++k) {
        const AFILES& e = s.ALISTE[static_cast<std::size_t>(k)];
        if ((!directoryOnly || e.ATTR == FLAG_SUBDIR) && answersTo(e, wanted)) found.push_back(k);
    }
    return found;
}

int findEntry(const Session& s, const std::string& wanted, bool directoryOnly) {
    const std::vector<int> found = findEntries(s, wanted, directoryOnly);
    return found.empty() ? -1 : found.front();
}

bool enterDirectory(Session& s, const AFILES& e) {
    // Refused before STX moves when the stack of entered levels is full, so the session stays on
    // the current level.
    if (s.STX + 1 >= STAPEL_SIZE) return false;
    ++s.STX;
    s.STAPEL[static_cast<std::size_t>(s.STX)] = {e.NAME, e.SIZE, e.SECT, 0, 0};
    // SRT_MAX takes what ATLISTE returns for the newly entered level, so later searches look at
    // that level only.
    s.SRT_MAX = ATLISTE(s);
    return true;
}

// "games/arcade>hello.com" as upper-case components: GAMES, ARCADE, HELLO.COM. A trailing
// '>' stays on the last component, which then names a sub-directory entry itself.
std::vector<std::string> components(std::string_view name) {
    std::string path = upper(ENTFLEER(name));
    std::replace(path.begin(), path.end(), '/', '>');
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The loop stops at a '>' that ends the string: for "GAMES>" it finds '>' at 5, and 5 + 1 is
    // not below 6, so the single part is "GAMES>". An empty name still yields one empty part, so
    // the result is never empty.
    for (std::size_t sep;
         (sep = path.find('>', from)) != std::string::npos && sep + 1 < path.size(); from = sep + 1)
        parts.push_back(path.substr(from, sep - from));
    parts.push_back(path.substr(from));
    return parts;
}

// Enters the sub-directories named by parts[0..count-1], level by level.
bool enterDirectories(Context& ctx, const std::vector<std::string>& parts, std::size_t count,
                      std::string_view name) {
    Session& s = ctx.session;
    for (std::size_t i = 0; i < count; ++i) {
        std::string part = parts[i];
        // Only a last part can still end in '>' (enterPath passes all parts); a directory is
        // looked up by its name without it.
        if (!part.empty() && part.back() == '>') part.pop_back();
        const int k = findEntry(s, part, true);
        // An I/O error ends the walk with its message; levels entered before it stay entered,
        // since nothing pops the stack.
        try {
            if (k < 0 || !enterDirectory(s, s.ALISTE[static_cast<std::size_t>(k)])) {
                fail(ctx, "No such directory: " + std::string(name));
                return false;
            }
        } catch (const IoError& e) {
            fail(ctx, e.what());
            return false;
        }
    }
    return true;
}

// CLI11's report of a value missing after an option ("--sort: 1 required order missing")
// in the words plinth has always used.
std::string parseErrorText(const CLI::ParseError& e) {
    const std::string what = e.what();
    // Only a mismatch whose text starts with the option is reworded: "--sort: 1 required order
    // missing" becomes "Missing value after '--sort'."; any other error keeps CLI11's text.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && what.rfind("-", 0) == 0)
        return "Missing value after '" + what.substr(0, what.find(':')) + "'.";
    return what;
}

std::string_view kindText(FileKind kind) {
    switch (kind) {
    case FileKind::Directory:
        return "a folder, not a file";
    case FileKind::Fifo:
        return "a FIFO, not a regular file";
    case FileKind::Device:
        return "a device, not a regular file";
    case FileKind::Socket:
        return "a socket, not a regular file";
    default:
        return "not a regular file";
    }
}

// A FIFO would block the image reader for ever, a device or a folder is no image: anything
// but a regular file is refused before it is opened for reading.
bool isRegularInput(Context& ctx, const std::string& path) {
    // Opened only to learn the kind; the descriptor is closed at once, and the image is read later
    // by name.
    const OpenedFile file = openRegularFile(path);
    if (file.opened()) ::close(file.fd);
    if (file.opened() || file.kind == FileKind::Missing || file.kind == FileKind::Regular)
        return true;
    fail(ctx, path + ": " + std::string(kindText(file.kind)));
    return false;
}

// SEKFORMAT on IMAGE, which sets the session's PC directory; name is the image's name there.
// A missing or unreadable file is left to SEKFORMAT, whose message says so.
bool checkImage(Context& ctx, const std::string& path, std::string& name) {
    Session& s = ctx.session;
    if (!isRegularInput(ctx, path)) return false;
    // SEKFORMAT takes a bare name inside the session's PC directory, so the absolute path is
    // split: "/data/disk.atr" gives pcDirectory "/data" and name "disk.atr".
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    s.pcDirectory = absolute.parent_path().string();
    name = absolute.filename().string();
    switch (SEKFORMAT(s, name)) {
    case FormatCheck::Accepted:
        return true;
    case FormatCheck::NotOpened:
        fail(ctx, IO_FEHLER(s.IOSTA) + ": " + path);
        return false;
    case FormatCheck::Corrupt:
        fail(ctx, TX(ERRMSG, 1, s.SPX));
        if (!s.formatProblem.empty()) fail(ctx, s.formatProblem);
        return false;
    case FormatCheck::Unknown:
        fail(ctx, TX(ERRMSG, 2, s.SPX));
        return false;
    }
    return false;
}

// The message of a failed LESEPCFILE or openImageInPlace.
bool imageRead(Context& ctx) {
    // An IOSTA of zero or below counts as success; a positive one is turned into its message.
    if (ctx.session.IOSTA <= 0) return true;
    fail(ctx, IO_FEHLER(ctx.session.IOSTA));
    return false;
}

} // namespace

std::optional<int> parse(Context& ctx, CLI::App& app) {
    app.set_help_flag("-h,--help", "Show this help.");
    std::string lang = "en";
    app.add_option("--lang", lang, "Language of messages: en or de.")->type_name("code");
    // With extras allowed, unknown options and surplus positionals do not throw; they stay in
    // remaining() and are reported below with the usage text.
    app.allow_extras();
    const std::string program =
        std::filesystem::path(ctx.arguments.at(0)).filename().string() + ' ' + ctx.arguments.at(1);
    const std::string usage = commandHelp(app, program);
    // Program name and command are left out and the rest is reversed, because CLI11's vector
    // overload of parse takes arguments from the back.
    std::vector<std::string> args(ctx.arguments.rbegin(), ctx.arguments.rend() - 2);
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        ctx.out << usage;
        return exitOk;
    } catch (const CLI::RequiredError&) {
        ctx.err << usage;
        return exitUsage;
    } catch (const CLI::ParseError& e) {
        ctx.err << parseErrorText(e) << '\n' << usage;
        return exitUsage;
    }
    // The first extra that looks like an option is named: "--colour=red" is reported as 'colour',
    // "-x" as 'x'; a lone "-" falls through to the surplus check.
    for (const std::string& extra : app.remaining()) {
        if (extra.size() < 2 || extra[0] != '-') continue;
        const std::string name = extra.substr(extra[1] == '-' ? 2 : 1);
        ctx.err << "Unknown option '" << name.substr(0, name.find('=')) << "'.\n" << usage;
        return exitUsage;
    }
    if (!app.remaining().empty()) {
        ctx.err << usage;
        return exitUsage;
    }
    // The language and defaults are set only after a successful parse; a command that returned
    // early leaves the session untouched.
    ctx.session.SPRACHE = lang;
    ctx.session.SPX = 2;
    SPRACHEWAEHLEN(ctx.session);
    setConfigDefaults(ctx.session);
    return std::nullopt;
}

bool openImage(Context& ctx, const std::string& path) {
    Session& s = ctx.session;
    std::string name;
    if (!checkImage(ctx, path, name)) return false;
    openImageInPlace(s, name);
    return imageRead(ctx);
}

bool openDosImage(Context& ctx, const std::string& path) {
    if (!openImage(ctx, path)) return false;
    if (!ctx.session.SPARTA) return true;
    fail(ctx, TX(H_MSG, 1, ctx.session.SPX));
    return false;
}

bool loadImage(Context& ctx, const std::string& path) {
    return openImage(ctx, path) && listRoot(ctx);
}

bool listRoot(Context& ctx) {
    Session& s = ctx.session;
    // Checked in this order: SpartaDOS first, then a disk whose file system does not look like DOS
    // 2, and only then is the root read.
    if (s.SPARTA) {
        fail(ctx, TX(H_MSG, 1, s.SPX));
        return false;
    }
    if (!fileSystem(s).looksLikeDos2()) {
        fail(ctx, TX(H_MSG, 8, s.SPX));
        return false;
    }
    try {
        openRootDirectory(s);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return false;
    }
    return true;
}

bool enterPath(Context& ctx, std::string_view path) {
    const std::vector<std::string> parts = components(path);
    return enterDirectories(ctx, parts, parts.size(), path);
}

int findFile(Context& ctx, std::string_view name) {
    Session& s = ctx.session;
    const std::vector<std::string> parts = components(name);
    // Every part but the last is a directory; components never returns an empty list, so size() -
    // 1 cannot wrap.
    if (!enterDirectories(ctx, parts, parts.size() - 1, name)) return -1;
    const std::vector<int> found = findEntries(s, parts.back(), false);
    if (found.empty()) {
        fail(ctx, "No such file: " + std::string(name));
        return -1;
    }
    if (found.size() > 1) {
        std::string lines;
        for (const int k : found)
            lines += (lines.empty() ? "" : ", ") + std::to_string(k + 1);
        ctx.err << name << ": " << found.size() << " entries of this name (lines " << lines
                << " of ls), the first taken; get --entry N takes line N\n";
    }
    selectEntry(s, found.front());
    return found.front();
}

const AFILES* loadFileEntry(Context& ctx, const std::string& image, std::string_view file) {
    if (!loadImage(ctx, image)) return nullptr;
    const int k = findFile(ctx, file);
    if (k < 0) return nullptr;
    // The result points into the session's ALISTE rather than a copy, at the level findFile left
    // entered.
    const AFILES& entry = ctx.session.ALISTE[static_cast<std::size_t>(k)];
    if (entry.ATTR == FLAG_SUBDIR) {
        fail(ctx, "Not a file: " + std::string(file));
        return nullptr;
    }
    return &entry;
}

std::optional<std::vector<std::uint8_t>> readPcFile(Context& ctx, const std::string& path) {
    const OpenedFile file = openRegularFile(path);
    if (!file.opened()) {
        fail(ctx, "Cannot read " + path + ": " +
                      (file.error != 0 ? std::string(std::strerror(file.error))
                                       : std::string(kindText(file.kind))));
        return std::nullopt;
    }
    const auto limit =
        static_cast<std::size_t>(std::clamp(ctx.session.PUFF_MAX, 0, APUFFER_SIZE - 1));
    // One byte more than the limit tells a longer file from one of exactly the limit: with limit
    // 100, a 150-byte file fills 101 bytes and is cut to 100 with a warning, while a 100-byte file
    // stops at end of file with none.
    std::vector<std::uint8_t> bytes(limit + 1);
    std::size_t have = 0;
    ssize_t n = 1;
    // Reads until the buffer is full, end of file (0) or an error; EINTR sets n back to 1 so the
    // loop retries.
    while (have < bytes.size() && n > 0) {
        n = ::read(file.fd, bytes.data() + have, bytes.size() - have);
        if (n > 0) have += static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR) n = 1;
    }
    // errno is taken before close, which could overwrite it.
    const int error = n < 0 ? errno : 0;
    ::close(file.fd);
    if (error != 0) {
        fail(ctx, "Cannot read " + path + ": " + std::strerror(error));
        return std::nullopt;
    }
    bytes.resize(have);
    if (bytes.size() > limit) {
        bytes.resize(limit);
        ctx.err << "Warning: " << path << " is longer than the file buffer; only its first "
                << limit << " bytes are read\n";
    }
    return bytes;
}

FileType pcFileType(const Session& s, const std::string& path) {
    return FILETYP(s, SUCHEEXT(upper(std::filesystem::path(path).filename().string())));
}

void fail(Context& ctx, std::string_view message) {
    ctx.err << plainMessage(message) << '\n';
}

// A view of a whole file is thousands of lines: they go out in a few large writes, from a
// buffer small enough to stay in the cache.
void printBytesLines(Context& ctx, const std::vector<std::string>& byteLines) {
    // Text is written each time it reaches 64 KiB; reserving twice that leaves room for the line
    // that crosses the mark.
    constexpr std::size_t piece = 64 * 1024;
    std::string text;
    text.reserve(2 * piece);
    for (const std::string& line : byteLines) {
        appendUtf8(text, line);
        text += '\n';
        if (text.size() >= piece) {
            ctx.out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    }
    // The remainder, possibly empty, goes out last.
    ctx.out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace plinth::cli
