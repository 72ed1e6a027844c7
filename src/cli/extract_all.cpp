/*
 * Copies a disk tree, walked beforehand, into a PC folder: extractAll makes the target, and an
 * Extraction walks the nodes, recursing into sub-folders and writing each file through writeFile.
 * Names pass safeFileName and a FolderNames for each folder, and any rename is reported with the
 * path relative to the target. Each problem is reported on stderr and sets a failure flag, but the
 * walk goes on with the next entry.
 */
#include "cli/extract_all.h"

#include "cli/copy_file.h"
#include "cli/safe_name.h"
#include "core/encoding.h"
#include "core/pcdir.h"
#include "core/replacing_file.h"
#include "core/strings.h"
#include "core/text.h"
#include "dos/directory.h"
#include "image/image.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth::cli {

namespace {

namespace fs = std::filesystem;

// Inside the folder nothing is followed: a new name only, or with force a regular file
// replaced; a link, a device or a FIFO met under the name is left alone.
std::string writeFile(const fs::path& target, const std::uint8_t* data, std::size_t size,
                      bool force) {
    using Target = ReplacingFile::Target;
    ReplacingFile out(target, force ? Target::RegularFile : Target::NewFile);
    out.write({data, size});
    if (out.commit() == io::Ok) return "";
    // When the commit fails, a refusal explains it first; otherwise the system error, or the
    // status text when there is none, follows ": ". The caller appends the result to the file's
    // relative path.
    switch (out.refusal()) {
    case ReplacingFile::Refusal::Exists:
        return " exists, not overwritten (--force overwrites)";
    case ReplacingFile::Refusal::NotRegular:
        return " is not a regular file, not overwritten";
    case ReplacingFile::Refusal::None:
        break;
    }
    return ": " +
           (out.error() != 0 ? std::string(std::strerror(out.error())) : IO_FEHLER(out.status()));
}

// A real folder at path, made when missing; an existing one must not be a link. Why it
// cannot be used, or empty.
std::string makeFolder(const fs::path& path) {
    // mkdir comes first; only a name that already exists is examined, with lstat, so a link is
    // seen as a link and not as the folder it points at.
    if (mkdir(path.c_str(), 0755) == 0) return "";
    if (errno != EEXIST) return std::strerror(errno);
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (S_ISLNK(info.st_mode)) return "a link, not followed";
    return S_ISDIR(info.st_mode) ? "" : "exists and is no folder";
}

class Extraction {
  public:
    Extraction(Context& ctx, bool force) : ctx_(ctx), force_(force) {}

    void folder(const std::vector<DiskTreeNode>& nodes, const fs::path& dir,
                const std::string& atariPath) {
        // A new FolderNames for each folder: entries whose safe names clash in one folder get
        // distinct names, while a sibling folder starts afresh.
        FolderNames names;
        for (const DiskTreeNode& node : nodes) {
            std::string atariName = entryFileName(node.entry);
            const bool isDir = node.entry.ATTR == FLAG_SUBDIR;
            if (isDir && !atariName.empty() && atariName.back() == '>') atariName.pop_back();
            // An entry left open for writing has no length yet: it is a file, not a comment.
            if (!isDir && !Dos2FileSystem::isOpenForWriting(node.entry.ATTR) &&
                entryType(ctx_.session, node.entry) == static_cast<int>(FileType::Comment))
                continue;
            const SafeName safe = safeFileName(node.entry.NAME, isDir, node.entry.NR);
            const std::string name = names.claim(safe.name);
            const std::string shown = atariPath + bytesToUtf8(atariName);
            const fs::path path = dir / name;
            // A rename is reported when safeFileName changed the name or the name was already
            // claimed in this folder.
            if (safe.replaced || name != safe.name)
                ctx_.err << shown << ": written as " << relative(path) << '\n';
            if (isDir)
                subFolder(node, path, shown);
            else
                file(node, path, shown);
        }
    }

    bool failed() const { return failed_; }
    void setRoot(const fs::path& root) { root_ = root; }

  private:
    std::string relative(const fs::path& path) const {
        return path.lexically_relative(root_).string();
    }

    void problem(const std::string& shown, std::string_view message) {
        ctx_.err << shown << ": " << message << '\n';
        failed_ = true;
    }

    void subFolder(const DiskTreeNode& node, const fs::path& path, const std::string& shown) {
        if (node.tooDeep)
            return problem(shown, "nested more than " + std::to_string(STAPEL_SIZE) +
                                      " levels deep, not written");
        // A directory met before is only noted; it does not mark the extraction as failed.
        if (!node.entered) {
            ctx_.err << shown << ": a directory listed already, not entered again\n";
            return;
        }
        if (const std::string why = makeFolder(path); !why.empty()) return problem(shown, why);
        // A read error in the directory counts as failure, but the children that were read are
        // still written.
        if (node.ioStatus != 0) problem(shown, IO_FEHLER(node.ioStatus));
        folder(node.children, path, shown + '>');
    }

    void file(const DiskTreeNode& node, const fs::path& path, const std::string& shown) {
        Dos2FileSystem::WholeFile whole;
        try {
            whole = readForCopy(ctx_, node.entry, shown);
        } catch (const IoError& e) {
            return problem(shown, e.what());
        }
        // A looped chain marks failure, yet the bytes up to the loop are still written.
        failed_ = failed_ || whole.looped;
        const std::string failure = writeFile(path, whole.bytes.data(), whole.bytes.size(), force_);
        if (!failure.empty()) problem(shown, relative(path) + failure);
    }

    Context& ctx_;
    bool force_;
    // Set by any problem and by a looped chain; never cleared.
    bool failed_ = false;
    fs::path root_;
};

} // namespace

bool extractAll(Context& ctx, const std::vector<DiskTreeNode>& tree, const fs::path& target,
                bool force) {
    std::error_code ec;
    fs::create_directories(target, ec);
    // Besides creating it, the target is checked to be a folder, so an existing file of that name
    // is refused.
    if (ec || !fs::is_directory(target)) {
        fail(ctx, target.string() + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    Extraction extraction(ctx, force);
    // The root is the base of the relative paths in every message.
    extraction.setRoot(target);
    extraction.folder(tree, target, "");
    return !extraction.failed();
}

} // namespace plinth::cli
