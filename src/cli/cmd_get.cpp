// plinth get: a file's bytes, unconverted; with --all every file of the disk into a folder.
#include "cli/commands.h"

#include "cli/extract_all.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "core/strings.h"

#include <ostream>

namespace plinth::cli {

namespace {

struct GetArguments {
    std::string image, file, outPath, folder;
    bool all = false;
    bool force = false;
    const CLI::Option* fileArgument = nullptr;
    const CLI::Option* output = nullptr;
    const CLI::Option* folderOption = nullptr;
};

// The message for a wrong combination of FILE, -o, --all, -d and --force; empty when right.
std::string misuse(const GetArguments& a) {
    if (a.all && given(a.fileArgument)) return "--all takes no FILE";
    if (a.all && !given(a.folderOption)) return "--all needs -d DIR";
    if (a.all && given(a.output)) return "-o and --all exclude each other";
    if (!a.all && (given(a.folderOption) || a.force)) return "-d and --force need --all";
    if (!a.all && !given(a.fileArgument)) return "get needs FILE or --all";
    return "";
}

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

int getOne(Context& ctx, const GetArguments& a) {
    Session& s = ctx.session;
    if (!loadFileEntry(ctx, a.image, a.file)) return exitFailure;
    try {
        s.I_MAX = LESEFILE(s, s.SEK_NR);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return exitFailure;
    }
    if (s.I_MAX == s.PUFF_MAX - 1) {
        fail(ctx, TX(H_MSG, 6, s.SPX));
        return exitFailure;
    }
    if (given(a.output) && !isStdout(a.outPath)) {
        const int status = SAVEFILE(s, a.outPath, s.I_MAX);
        if (status != io::Ok) fail(ctx, IO_FEHLER(status));
        return status == io::Ok ? exitOk : exitFailure;
    }
    ctx.out.write(reinterpret_cast<const char*>(s.APUFFER.data()), s.I_MAX + 1);
    return exitOk;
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
    a.fileArgument =
        app.add_option("FILE", a.file, "The file as listed, e.g. DOS.SYS or GAMES>PACMAN.COM.");
    if (const auto done = parse(ctx, app)) return *done;
    if (const std::string problem = misuse(a); !problem.empty()) {
        fail(ctx, problem);
        return exitUsage;
    }
    return a.all ? getAll(ctx, a) : getOne(ctx, a);
}

} // namespace plinth::cli
