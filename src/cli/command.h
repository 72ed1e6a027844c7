// What every sub-command shares: its arguments, the session with its own image, the
// language of its messages, and finding an image's file by the name the main window shows.
//
// A command is a function `int cmdX(Context&)` in a file of its own and one row of the table
// in cli.cpp. It declares its arguments on a CLI::App, calls parse(), then does its work:
//
//     CLI::App app{"What the command prints."};
//     std::string image;
//     app.add_option("IMAGE", image, "An ATR or XFD image.")->required();
//     if (const auto done = parse(ctx, app)) return *done;
#pragma once

#include "core/pcdir.h"
#include "core/session.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::cli {

constexpr int exitOk = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

struct Context {
    std::vector<std::string> arguments; // the program name, the command, then its arguments
    std::ostream& out;
    std::ostream& err;
    Session session; // its own image, read in place or held in memory; never a shared file
};

// Parses the command's arguments against the options and positionals declared on app (adds
// -h/--help and --lang) and sets the session's language and extension lists. Returns the
// exit code when the command is done already: help shown, or usage printed on wrong usage
// (an unknown option, a missing value, a missing or an extra positional argument).
std::optional<int> parse(Context& ctx, CLI::App& app);

// True when the option was given on the command line.
inline bool given(const CLI::Option* option) {
    return option->count() > 0;
}

// Checks IMAGE and reads its sectors where they lie; a command's writes stay in the session's
// image until it saves. Prints the system's message and returns false when the image is
// refused. SpartaDOS disks are opened too (SPARTA is set).
bool openImage(Context& ctx, const std::string& path);

// openImage, then refuses a SpartaDOS disk with the system's message.
bool openDosImage(Context& ctx, const std::string& path);

// Refuses a SpartaDOS disk and a disk without a DOS 2 file system, else counts free sectors
// and lists the root (FREI, SRT_MAX).
bool listRoot(Context& ctx);

// openImage, then listRoot.
bool loadImage(Context& ctx, const std::string& path);

// Enters the sub-directories of a path like "GAMES>ARCADE" or "GAMES/ARCADE" level by
// level; prints a message and returns false when one is missing.
bool enterPath(Context& ctx, std::string_view path);

// Finds FILE ("DOS.SYS", "GAMES>PACMAN.COM", "GAMES/PACMAN.COM"; blanks ignored, any case),
// enters its sub-directories, and returns its index in ALISTE; prints a message and
// returns -1 when there is none.
int findFile(Context& ctx, std::string_view name);

// loadImage, then findFile; refuses a sub-directory entry. The entry, or nullptr after a
// message.
const AFILES* loadFileEntry(Context& ctx, const std::string& image, std::string_view file);

// A file of the PC in place of IMAGE FILE (show, picture, charset): its bytes as far as the
// file buffer takes an Atari file (PUFF_MAX), with a warning on stderr when the file is
// longer. nullopt after a message when it cannot be read.
std::optional<std::vector<std::uint8_t>> readPcFile(Context& ctx, const std::string& path);

// The type of a file of the PC by its extension, as an Atari file of that extension has.
FileType pcFileType(const Session& s, const std::string& path);

// "-" as OUT: the output goes to stdout instead of a file.
inline bool isStdout(const std::string& outPath) {
    return outPath == "-";
}

// Prints a message of the system's tables or an I/O error to stderr.
void fail(Context& ctx, std::string_view message);

// Writes UTF-8 lines to stdout, one per line.
void printBytesLines(Context& ctx, const std::vector<std::string>& byteLines);

} // namespace plinth::cli
