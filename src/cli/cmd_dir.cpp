// plinth dir: the directory view of the whole disk, as the text window shows it.
#include "cli/commands.h"

#include "cli/view_problem.h"

namespace plinth::cli {

int cmdDir(Context& ctx) {
    CLI::App app{"The directory view of the whole disk."};
    std::string image;
    app.add_option("IMAGE", image, "An ATR or XFD image.")->required();
    if (const auto done = parse(ctx, app)) return *done;
    Session& s = ctx.session;
    if (!loadImage(ctx, image)) return exitFailure;
    s.TYP = TYP_DIRECTORY;
    const ViewResult view = buildView(s, false);
    printBytesLines(ctx, view.lines);
    return reportProblem(ctx, view) ? exitOk : exitFailure;
}

} // namespace plinth::cli
