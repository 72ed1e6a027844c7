// plinth ls: the Atari list lines of the root or of a sub-directory.
#include "cli/commands.h"

#include "cli/json_output.h"

#include "dos/directory.h"
#include "core/pcdir.h"

#include <algorithm>
#include <array>

namespace plinth::cli {

int cmdLs(Context& ctx) {
    CLI::App app{"The Atari list lines of the root or of a sub-directory."};
    std::string image, directory, order = "dir";
    // The option is kept so a bad word is reported only when --sort was given; its default "dir"
    // is always found.
    const CLI::Option* sort =
        app.add_option("--sort", order, "Sort order: dir, name or ext.")->type_name("order");
    bool json = false;
    app.add_flag("--json", json, "Print a JSON array, one object per entry.");
    app.add_option("IMAGE", image, "An ATR, XFD or ATX image.")->required();
    const CLI::Option* dirArgument =
        app.add_option("DIR", directory, "A sub-directory, e.g. GAMES or GAMES>ARCADE.");
    if (const auto done = parse(ctx, app)) return *done;
    constexpr std::array<std::string_view, 3> orders{"dir", "name", "ext"};
    const auto chosen = std::find(orders.begin(), orders.end(), order);
    // When --sort is absent, order stays "dir" and chosen points at the first word.
    if (given(sort) && chosen == orders.end()) {
        fail(ctx, "--sort takes dir, name or ext");
        return exitUsage;
    }
    Session& s = ctx.session;
    if (!loadImage(ctx, image)) return exitFailure;
    if (given(dirArgument) && !enterPath(ctx, directory)) return exitFailure;
    // The word's index becomes the sort code: dir 0, name 1, ext 2.
    s.SRT = static_cast<std::uint8_t>(chosen - orders.begin());
    // SRT_MAX is the index of the last entry, so one entry, or none, is left unsorted.
    if (s.SRT_MAX >= 1) ATSORT(s, s.SRT_MAX);
    // The JSON array has one object per entry, in the same sorted order as the text lines.
    if (json) {
        Json entries = Json::array();
        for (std::int32_t k = 0; k <= s.SRT_MAX; ++k)
            entries.push_back(entryJson(s, s.ALISTE[static_cast<std::size_t>(k)]));
        printJson(ctx.out, entries);
        return exitOk;
    }
    std::vector<std::string> lines;
    for (std::int32_t k = 0; k <= s.SRT_MAX; ++k)
        lines.push_back(atariListLine(s.ALISTE[static_cast<std::size_t>(k)]));
    printBytesLines(ctx, lines);
    return exitOk;
}

} // namespace plinth::cli
