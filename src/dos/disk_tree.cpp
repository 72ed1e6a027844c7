/*
 * Builds the whole directory tree by reusing ATLISTE. walkDiskTree saves the list state and puts
 * the root in STAPEL[0]. TreeWalk then reads each level into ALISTE and recurses into
 * sub-directories at the next stack slot.
 */
#include "dos/disk_tree.h"

#include "dos/directory.h"
#include "image/image.h"

#include <set>
#include <utility>

namespace plinth {

namespace {

class TreeWalk {
  public:
    explicit TreeWalk(Session& s) : s_(s) {}

    // The entries of the directory run in STAPEL[depth].
    std::vector<DiskTreeNode> level(int depth) {
        // The run is marked before it is read, so an entry pointing back at it is not entered
        // again.
        walked_.insert(s_.STAPEL[static_cast<std::size_t>(depth)].SECT);
        s_.STX = depth;
        const std::int32_t last = ATLISTE(s_);
        std::vector<DiskTreeNode> nodes;
        for (std::int32_t k = 0; k <= last; ++k)
            nodes.push_back({s_.ALISTE[static_cast<std::size_t>(k)], {}, false, false, 0});
        for (DiskTreeNode& node : nodes)
            if (node.entry.ATTR == FLAG_SUBDIR) enter(node, depth + 1);
        return nodes;
    }

  private:
    void enter(DiskTreeNode& node, int depth) {
        node.tooDeep = depth >= STAPEL_SIZE;
        if (node.tooDeep || walked_.count(node.entry.SECT) != 0) return;
        s_.STAPEL[static_cast<std::size_t>(depth)] =
            SUBDIR{node.entry.NAME, node.entry.SIZE, node.entry.SECT, 0, 0};
        node.entered = true;
        try {
            node.children = level(depth);
        } catch (const IoError& e) {
            node.ioStatus = e.status();
        }
    }

    Session& s_;
    std::set<std::int32_t> walked_;
};

} // namespace

std::vector<DiskTreeNode> walkDiskTree(Session& s) {
    DirectoryStateGuard guard(s);
    s.STAPEL[0] = rootLevel();
    return TreeWalk(s).level(0);
}

} // namespace plinth
