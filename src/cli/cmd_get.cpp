// plinth get: a file's bytes, unconverted; with --all every file of the disk into a folder.
#include "cli/commands.h"

#include "cli/copy_file.h"
#include "cli/extract_all.h"
#include "core/encoding.h"
#include "core/replacing_file.h"
#include "core/text.h"
#include "dos/directory.h"
#include "image/image.h"

#include <ostream>

namespace plinth::cli {

namespace {

// The parsed values of get's arguments. The option pointers are kept so misuse can tell an option
// that was given from one left at its default, such as entry 0.
struct GetArguments {
    std::string image, file, outPath, folder;
    bool all = false;
    bool force = false;
    int entry = 0;
    const CLI::Option* fileArgument = nullptr;
    const CLI::Option* output = nullptr;
    const CLI::Option* folderOption = nullptr;
    const CLI::Option* entryOption = nullptr;
};

// The message for a wrong combination of FILE, -o, --all, -d and --force; empty when right.
std::string misuse(const GetArguments& a) {
    // The rules are tried in this order and the first match is reported: `get --all IMAGE FILE`
    // without -d reports "--all takes no FILE", not the missing folder.
    if (a.all && given(a.fileArgument)) return "--all takes no FILE";
    if (a.all && !given(a.folderOption)) return "--all needs -d DIR";
    if (a.all && given(a.output)) return "-o and --all exclude each other";
    if (a.all && given(a.entryOption)) return "--entry and --all exclude each other";
    if (!a.all && (given(a.folderOption) || a.force)) return "-d and --force need --all";
    if (!a.all && !given(a.fileArgument) && !given(a.entryOption))
        return "get needs FILE, --entry N or --all";
    return "";
}

// The whole tree is walked before extractAll runs, so a directory that fails to read stops the
// command before any file is written.
int getAll(Context& ctx, const GetArguments& a) {
    if (!loadImage(ctx, a.image)) return exitFailure;
    std::vector<DiskTreeNode> tree;
    try {
        tree = walkDiskTree(ctx.session);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return exitFailure;
    }
    return extractAll(ctx, tree, a.folder, a.force) ? exitOk : exitFailure;
}

// Line N of `plinth ls IMAGE [DIR]` (directory order, from 1), for entries that share a name.
const AFILES* entryByLine(Context& ctx, const GetArguments& a) {
    Session& s = ctx.session;
    if (!loadImage(ctx, a.image)) return nullptr;
    if (given(a.fileArgument) && !enterPath(ctx, a.file)) return nullptr;
    if (a.entry < 1 || a.entry > s.SRT_MAX + 1) {
        fail(ctx, "--entry takes a line of ls, 1 to " + std::to_string(s.SRT_MAX + 1));
        return nullptr;
    }
    const AFILES& entry = s.ALISTE[static_cast<std::size_t>(a.entry - 1)];
    // A sub-directory's line is refused; only file entries are copied.
    if (entry.ATTR == FLAG_SUBDIR) {
        fail(ctx, "Not a file: line " + std::to_string(a.entry));
        return nullptr;
    }
    // The returned pointer points into s.ALISTE, so it stays valid only while that list is
    // unchanged.
    selectEntry(s, a.entry - 1);
    return &entry;
}

// The whole file, however long: the window's limit of the file buffer does not bind a copy.
int getOne(Context& ctx, const GetArguments& a) {
    // With --entry, a FILE argument is the directory whose lines are counted; without it, FILE
    // names the file itself.
    const AFILES* entry =
        given(a.entryOption) ? entryByLine(ctx, a) : loadFileEntry(ctx, a.image, a.file);
    if (!entry) return exitFailure;
    const std::string shown = bytesToUtf8(ENTFLEER(entry->NAME));
    Dos2FileSystem::WholeFile file;
    try {
        file = readForCopy(ctx, *entry, shown);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return exitFailure;
    }
    // A chain that loops still has its bytes written out, but the command then exits with 1.
    const int copied = file.looped ? exitFailure : exitOk;
    // The bytes go to stdout when -o is absent or is "-".
    if (!given(a.output) || isStdout(a.outPath)) {
        ctx.out.write(reinterpret_cast<const char*>(file.bytes.data()),
                      static_cast<std::streamsize>(file.bytes.size()));
        return copied;
    }
    // The bytes reach OUT through a ReplacingFile, and commit's status alone decides whether the
    // command succeeds.
    ReplacingFile out(a.outPath);
    out.write(file.bytes);
    const int status = out.commit();
    if (status != io::Ok) fail(ctx, IO_FEHLER(status));
    return status == io::Ok ? copied : exitFailure;
}

} // namespace

int cmdGet(Context& ctx) {
    CLI::App app{"A file's bytes, unconverted, to stdout or to OUT; with --all every file."};
    GetArguments a;
    a.output = app.add_option("-o,--output", a.outPath, "Write the bytes to OUT (- for stdout).")
                   ->type_name("OUT");
    app.add_flag("--all", a.all, "Every file, sub-directories as folders, into DIR.");
    a.folderOption =
        app.add_option("-d,--directory", a.folder, "The folder for --all.")->type_name("DIR");
    app.add_flag("--force", a.force, "Let --all overwrite existing files.");
    app.add_option("IMAGE", a.image, "An ATR, XFD or ATX image.")->required();
    a.entryOption =
        app.add_option("--entry", a.entry, "Line N of ls (of the root, or of FILE as a directory).")
            ->type_name("N");
    a.fileArgument =
        app.add_option("FILE", a.file, "The file as listed, e.g. DOS.SYS or GAMES>PACMAN.COM.");
    // Argument combinations are checked only after parsing succeeds, and a wrong one exits with
    // the usage code.
    if (const auto done = parse(ctx, app)) return *done;
    if (const std::string problem = misuse(a); !problem.empty()) {
        fail(ctx, problem);
        return exitUsage;
    }
    return a.all ? getAll(ctx, a) : getOne(ctx, a);
}

} // namespace plinth::cli
