// plinth info: geometry, SpartaDOS mark, free sectors and root entries of an image.
#include "cli/commands.h"

#include "cli/json_output.h"

#include <ostream>

namespace plinth::cli {

namespace {

std::string upperExtension(const std::string& path) {
    std::string ext = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ext;
}

int printInfoJson(Context& ctx, const std::string& path) {
    const Session& s = ctx.session;
    Json info{
        {"format", upperExtension(path) == "XFD" ? "XFD" : "ATR"},
        {"sectors", s.SEK_MAX},
        {"bytes_per_sector", s.SEK_LN},
        {"sparta", s.SPARTA},
    };
    if (!s.SPARTA) {
        if (!listRoot(ctx)) return exitFailure;
        info["free_sectors"] = s.FREI;
        info["entries"] = s.SRT_MAX + 1;
    }
    printJson(ctx.out, info);
    return exitOk;
}

} // namespace

int cmdInfo(Context& ctx) {
    CLI::App app{"Geometry, SpartaDOS mark and free sectors of an image."};
    std::string path;
    bool json = false;
    app.add_flag("--json", json, "Print a JSON object.");
    app.add_option("IMAGE", path, "An ATR or XFD image.")->required();
    if (const auto done = parse(ctx, app)) return *done;
    if (!openImage(ctx, path)) return exitFailure;
    const Session& s = ctx.session;
    if (json) return printInfoJson(ctx, path);
    ctx.out << "format: " << (upperExtension(path) == "XFD" ? "XFD" : "ATR") << '\n'
            << "sectors: " << s.SEK_MAX << '\n'
            << "bytes per sector: " << s.SEK_LN << '\n'
            << "sparta: " << (s.SPARTA ? "yes" : "no") << '\n';
    if (s.SPARTA) return exitOk;
    if (!listRoot(ctx)) return exitFailure;
    ctx.out << "free sectors: " << s.FREI << '\n' << "entries: " << s.SRT_MAX + 1 << '\n';
    return exitOk;
}

} // namespace plinth::cli
