/*
 * Runs a headless sub-command chosen by name from one fixed table of names, summaries and entry
 * functions. The same table drives the help overview, isCommand's test and run's dispatch, so a
 * new command needs one more row and a larger array size. runHeadless installs the temporary-file
 * cleanup, points std::cout at a StdoutBuffer while the command runs, restores it, and lets
 * finishOutput turn the command's code and the buffered output into the exit status.
 */
#include "cli/cli.h"

#include "cli/commands.h"
#include "cli/output.h"
#include "core/temporary_files.h"

#include <array>
#include <iostream>

namespace plinth::cli {

namespace {

// A row of the table: the word compared exactly with argv[1], the summary shown in the overview,
// and the function that parses the rest of the command line itself.
struct CommandEntry {
    std::string_view name;
    std::string_view summary;
    int (*run)(Context&);
};

// The array size must equal the number of rows, and the row order is the order of the help
// overview.
constexpr std::array<CommandEntry, 11> commandTable = {{
    {"info", "geometry, SpartaDOS mark and free sectors of an image", cmdInfo},
    {"ls", "the Atari list lines of the root or of a sub-directory", cmdLs},
    {"get", "a file's bytes, unconverted", cmdGet},
    {"dir", "the directory view of the whole disk", cmdDir},
    {"show", "a file as text, hex dump, segments or 6502 code", cmdShow},
    {"sector", "a sector as the sector editor shows it, a file's chain, a patched image",
     cmdSector},
    {"picture", "a picture file drawn as a PNG file", cmdPicture},
    {"charset", "a character set drawn as a PNG file", cmdCharset},
    {"check", "the disk's chains checked against each other and the VTOC", cmdCheck},
    {"map", "what every sector of the disk is", cmdMap},
    {"scan", "every disk image in a folder tree, with its check", cmdScan},
}};

void printOverview(std::ostream& out) {
    out << "Usage: plinth [DIR]          start the desktop program, showing DIR\n"
           "       plinth COMMAND ...    run headless\n\nCommands:\n";
    for (const CommandEntry& c : commandTable)
        out << "  " << c.name << std::string(10 - c.name.size(), ' ') << c.summary << '\n';
    out << "\nplinth COMMAND --help shows a command's arguments.\n";
}

} // namespace

bool isCommand(std::string_view arg) {
    // The help words count as commands, so the headless path also handles them.
    if (arg == "--help" || arg == "-h") return true;
    for (const CommandEntry& c : commandTable)
        if (c.name == arg) return true;
    return false;
}

int run(int argc, char** argv) {
    // Expects at least one argument after the program name.
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        printOverview(std::cout);
        return exitOk;
    }
    for (const CommandEntry& c : commandTable) {
        if (c.name != name) continue;
        // The command receives the whole argv, program and command name included, for its own
        // parser.
        Context ctx{{argv, argv + argc}, std::cout, std::cerr, {}};
        return c.run(ctx);
    }
    // An unknown word prints the overview to stderr and ends with the usage exit code.
    printOverview(std::cerr);
    return exitUsage;
}

int runHeadless(int argc, char** argv) {
    temporaries::installCleanupHandlers();
    StdoutBuffer out;
    // The previous buffer is put back before finishOutput, so std::cout never keeps pointing at
    // the local buffer after it is destroyed.
    std::streambuf* const previous = std::cout.rdbuf(&out);
    const int code = run(argc, argv);
    std::cout.rdbuf(previous);
    return finishOutput(code, out, std::cerr);
}

} // namespace plinth::cli
