// plinth dir: the directory view of the whole disk, as the text window shows it.
#include "cli/commands.h"

#include "cli/json_output.h"
#include "cli/view_problem.h"
#include "image/image.h"

namespace plinth::cli {

namespace {

// The directory runs that could not be read, in the order of the walk.
void reportUnreadable(Context& ctx, const std::vector<DiskTreeNode>& nodes, bool& failed) {
    for (const DiskTreeNode& node : nodes) {
        if (node.ioStatus != 0) {
            fail(ctx, IO_FEHLER(node.ioStatus));
            failed = true;
        }
        reportUnreadable(ctx, node.children, failed);
    }
}

int printTreeJson(Context& ctx) {
    Session& s = ctx.session;
    std::vector<DiskTreeNode> tree;
    try {
        tree = walkDiskTree(s);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return exitFailure;
    }
    printJson(ctx.out, Json{{"free_sectors", s.FREI}, {"entries", treeJson(s, tree)}});
    bool failed = false;
    reportUnreadable(ctx, tree, failed);
    return failed ? exitFailure : exitOk;
}

} // namespace

int cmdDir(Context& ctx) {
    CLI::App app{"The directory view of the whole disk."};
    std::string image;
    bool json = false;
    app.add_flag("--json", json, "Print the tree as JSON, sub-directories nested.");
    app.add_option("IMAGE", image, "An ATR, XFD or ATX image.")->required();
    if (const auto done = parse(ctx, app)) return *done;
    Session& s = ctx.session;
    if (!loadImage(ctx, image)) return exitFailure;
    if (json) return printTreeJson(ctx);
    s.TYP = TYP_DIRECTORY;
    const ViewResult view = buildView(s, false);
    printBytesLines(ctx, view.lines);
    return reportProblem(ctx, view) ? exitOk : exitFailure;
}

} // namespace plinth::cli
