// plinth check: the disk check's problems and summary, or one JSON object.
#include "cli/commands.h"

#include "cli/json_output.h"
#include "core/strings.h"
#include "dos/disk_check.h"
#include "image/image.h"

#include <ostream>

namespace plinth::cli {

namespace {

// One problem as a JSON object: its kind by name, the sectors and files it involves, and its
// message.
Json problemJson(const DiskProblem& p) {
    return Json{{"kind", problemKindName(p.kind)},
                {"sectors", p.sectors},
                {"files", p.files},
                {"message", p.text}};
}

// "dos" is null when the check recognised no DOS; "problem_count" repeats the size of the
// "problems" array.
Json checkJson(const Session& s, const DiskCheck& check) {
    Json problems = Json::array();
    for (const DiskProblem& p : check.problems)
        problems.push_back(problemJson(p));
    return Json{
        {"dos", check.dos ? Json(dosName(*check.dos)) : Json(nullptr)},
        {"sectors", s.SEK_MAX},
        {"bytes_per_sector", s.SEK_LN},
        {"files", check.files},
        {"directories", check.directories},
        {"used_sectors", check.usedSectors},
        {"free_sectors", check.freeSectors},
        {"vtoc_free_sectors", check.countedFree},
        {"problem_count", check.problems.size()},
        {"problems", std::move(problems)},
    };
}

} // namespace

int cmdCheck(Context& ctx) {
    CLI::App app{"Checks every chain of the disk against the others and against the VTOC; "
                 "repairs nothing. Exit code 1 when it finds a problem."};
    std::string path;
    bool json = false;
    app.add_flag("--json", json, "Print one JSON object.");
    app.add_option("IMAGE", path, "An ATR, XFD or ATX image.")->required();
    // parse yields a value when parsing already finished the command (help or a bad argument), and
    // that value is the exit code.
    if (const auto done = parse(ctx, app)) return *done;
    Session& s = ctx.session;
    if (!openDosImage(ctx, path)) return exitFailure;
    // The check reads the loaded image, with s.SPX passed along.
    const DiskCheck check = checkDisk(loadedImage(s), s.SPX);
    if (json) {
        printJson(ctx.out, checkJson(s, check));
    } else {
        for (const std::string& line : check.lines())
            ctx.out << line << '\n';
    }
    // Both output forms end with exit code 1 when the check found any problem.
    return check.problems.empty() ? exitOk : exitFailure;
}

} // namespace plinth::cli
