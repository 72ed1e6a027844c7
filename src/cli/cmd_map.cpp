// plinth map: what every sector of the disk is, a run of equal sectors a line.
#include "cli/commands.h"

#include "cli/json_output.h"
#include "core/strings.h"
#include "dos/sector_map.h"
#include "image/image.h"

#include <ostream>

namespace plinth::cli {

namespace {

// A file's use adds its position in the file's sector list: a run of sectors 40 to 42 starting at
// index 3 gives from 3, to 5, of the file's length.
Json useJson(const SectorMap& map, const SectorMap::Run& run, const SectorUse& use) {
    const SectorOwner& owner = map.owner(use);
    Json item{{"owner", ownerLabel(owner)}};
    if (owner.kind == SectorOwner::Kind::File) {
        item["from"] = use.index;
        item["to"] = use.index + (run.last - run.first);
        item["of"] = owner.length;
    }
    return item;
}

Json mapJson(const SectorMap& map) {
    Json runs = Json::array();
    for (const SectorMap::Run& run : map.runs()) {
        Json item{{"first", run.first}, {"last", run.last}, {"kind", sectorKindName(run.kind)}};
        // A run whose sectors have no users has no "uses" field.
        if (!run.uses.empty()) {
            Json uses = Json::array();
            for (const SectorUse& use : run.uses)
                uses.push_back(useJson(map, run, use));
            item["uses"] = std::move(uses);
        }
        runs.push_back(std::move(item));
    }
    // "dos" is null when the survey found no VTOC.
    const auto& vtoc = map.survey().vtoc;
    return Json{{"dos", vtoc ? Json(dosName(vtoc->dos)) : Json(nullptr)},
                {"sectors", map.sectors()},
                {"runs", std::move(runs)}};
}

} // namespace

int cmdMap(Context& ctx) {
    CLI::App app{"What every sector of the disk is: boot, VTOC, directory, a file's sector, "
                 "free, lost or reserved."};
    std::string path;
    bool json = false;
    app.add_flag("--json", json, "Print one JSON object with the runs of sectors.");
    app.add_option("IMAGE", path, "An ATR, XFD or ATX image.")->required();
    if (const auto done = parse(ctx, app)) return *done;
    Session& s = ctx.session;
    if (!openDosImage(ctx, path)) return exitFailure;
    // The map is built from the loaded image, with s.SPX passed along.
    const SectorMap map = SectorMap::of(loadedImage(s), s.SPX);
    if (json) {
        printJson(ctx.out, mapJson(map));
        return exitOk;
    }
    for (const std::string& line : map.lines())
        ctx.out << line << '\n';
    // Both output forms exit with 0; the map reports what it finds without failing on it.
    return exitOk;
}

} // namespace plinth::cli
