// plinth info: format, geometry, the odd sectors of an ATX disk, SpartaDOS mark, free
// sectors and root entries of an image.
#include "cli/commands.h"

#include "cli/json_output.h"
#include "image/image.h"

#include <array>
#include <ostream>

namespace plinth::cli {

namespace {

bool isAtx(const Session& s) {
    return loadedImage(s).layout().format == ImageFormat::Atx;
}

// One ATX counter, with its key for the text line and its key for the JSON field.
struct AtxCount {
    const char* line; // the key of the text line
    const char* json; // the JSON field
    std::int32_t value;
};

// This order sets the order of both the text lines and the JSON fields.
std::array<AtxCount, 5> atxCounts(const Session& s) {
    const AtxCounts& c = loadedImage(s).atxCounts();
    return {{{"missing sectors", "missing_sectors", c.missing},
             {"duplicate sectors", "duplicate_sectors", c.duplicate},
             {"crc error sectors", "crc_error_sectors", c.crcError},
             {"deleted sectors", "deleted_sectors", c.deleted},
             {"weak sectors", "weak_sectors", c.weak}}};
}

int printInfoJson(Context& ctx) {
    const Session& s = ctx.session;
    Json info{
        {"format", formatName(loadedImage(s).layout().format)},
        {"sectors", s.SEK_MAX},
        {"bytes_per_sector", s.SEK_LN},
        {"sparta", s.SPARTA},
    };
    // The ATX counters appear only for ATX images.
    if (isAtx(s))
        for (const AtxCount& count : atxCounts(s))
            info[count.json] = count.value;
    // Free sectors and the entry count are added only for non-SpartaDOS disks. If listRoot fails,
    // the command fails and prints no JSON at all.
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
    app.add_option("IMAGE", path, "An ATR, XFD or ATX image.")->required();
    if (const auto done = parse(ctx, app)) return *done;
    if (!openImage(ctx, path)) return exitFailure;
    const Session& s = ctx.session;
    // The JSON form returns here, before any text line is written.
    if (json) return printInfoJson(ctx);
    ctx.out << "format: " << formatName(loadedImage(s).layout().format) << '\n'
            << "sectors: " << s.SEK_MAX << '\n'
            << "bytes per sector: " << s.SEK_LN << '\n';
    if (isAtx(s))
        for (const AtxCount& count : atxCounts(s))
            ctx.out << count.line << ": " << count.value << '\n';
    ctx.out << "sparta: " << (s.SPARTA ? "yes" : "no") << '\n';
    if (s.SPARTA) return exitOk;
    if (!listRoot(ctx)) return exitFailure;
    ctx.out << "free sectors: " << s.FREI << '\n' << "entries: " << s.SRT_MAX + 1 << '\n';
    return exitOk;
}

} // namespace plinth::cli
