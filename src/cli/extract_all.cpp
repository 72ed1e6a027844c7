#include "cli/extract_all.h"

#include "cli/copy_file.h"
#include "cli/safe_name.h"
#include "core/encoding.h"
#include "core/pcdir.h"
#include "core/text.h"
#include "dos/directory.h"
#include "image/image.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth::cli {

namespace {

namespace fs = std::filesystem;

enum class WriteResult { Written, Exists, Failed };

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A fresh temporary file beside the target (O_EXCL: never an existing file or link), then
// link() for a new name or rename() over an old one with force.
WriteResult writeFile(const fs::path& target, const std::uint8_t* data, std::size_t size,
                      bool force) {
    std::string temp = (target.parent_path() / ".plinth-XXXXXX").string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return WriteResult::Failed;
    const bool written = fchmod(fd, 0644) == 0 && writeAll(fd, data, size);
    const bool closed = close(fd) == 0;
    WriteResult result = WriteResult::Failed;
    if (written && closed) {
        if (force)
            result = rename(temp.c_str(), target.c_str()) == 0 ? WriteResult::Written
                                                               : WriteResult::Failed;
        else if (link(temp.c_str(), target.c_str()) == 0)
            result = WriteResult::Written;
        else if (errno == EEXIST)
            result = WriteResult::Exists;
    }
    const int error = errno;
    if (result != WriteResult::Written || !force) unlink(temp.c_str());
    errno = error;
    return result;
}

// A real folder at path: made when missing; an existing one must not be a link.
bool makeFolder(const fs::path& path) {
    if (mkdir(path.c_str(), 0755) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) errno = S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
    return S_ISDIR(info.st_mode);
}

class Extraction {
  public:
    Extraction(Context& ctx, bool force) : ctx_(ctx), force_(force) {}

    void folder(const std::vector<DiskTreeNode>& nodes, const fs::path& dir,
                const std::string& atariPath) {
        FolderNames names;
        for (const DiskTreeNode& node : nodes) {
            std::string atariName = entryFileName(node.entry);
            const bool isDir = node.entry.ATTR == FLAG_SUBDIR;
            if (isDir && !atariName.empty() && atariName.back() == '>') atariName.pop_back();
            // An entry left open for writing has no length yet: it is a file, not a comment.
            if (!isDir && !Dos2FileSystem::isOpenForWriting(node.entry.ATTR) &&
                entryType(ctx_.session, node.entry) == static_cast<int>(FileType::Comment))
                continue;
            const SafeName safe = safeFileName(atariName, node.entry.NR);
            const std::string name = names.claim(safe.name);
            const std::string shown = atariPath + bytesToUtf8(atariName);
            const fs::path path = dir / name;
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
        if (!node.entered) {
            ctx_.err << shown << ": a directory listed already or nested too deep, not entered\n";
            return;
        }
        if (!makeFolder(path)) return problem(shown, std::strerror(errno));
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
        failed_ = failed_ || whole.looped;
        switch (writeFile(path, whole.bytes.data(), whole.bytes.size(), force_)) {
        case WriteResult::Written:
            return;
        case WriteResult::Exists:
            return problem(shown, relative(path) + " exists, not overwritten (--force overwrites)");
        case WriteResult::Failed:
            return problem(shown, relative(path) + ": " + std::strerror(errno));
        }
    }

    Context& ctx_;
    bool force_;
    bool failed_ = false;
    fs::path root_;
};

} // namespace

bool extractAll(Context& ctx, const std::vector<DiskTreeNode>& tree, const fs::path& target,
                bool force) {
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec || !fs::is_directory(target)) {
        fail(ctx, target.string() + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    Extraction extraction(ctx, force);
    extraction.setRoot(target);
    extraction.folder(tree, target, "");
    return !extraction.failed();
}

} // namespace plinth::cli
