// plinth scan: every disk image in a folder tree, read in parallel and reported in the byte
// order of the paths, one line (or one JSON object) an image.
#include "cli/commands.h"

#include "cli/file_digest.h"
#include "cli/json_output.h"
#include "core/ordered_jobs.h"
#include "core/strings.h"
#include "dos/disk_check.h"
#include "image/image.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>
#include <unistd.h>

namespace plinth::cli {

namespace {

namespace fs = std::filesystem;

// The outcome for one image. read is false for every result made by failed(), including damaged
// and unrecognised images, and a single false makes the command exit with failure.
struct ScanResult {
    std::string line; // the text line or the JSON object
    bool read = false;
};

// The image files under dir, sorted by the bytes of their paths.
std::vector<std::string> imagePaths(const std::string& dir) {
    std::vector<std::string> paths;
    // Walk errors go into ec instead of throwing. A folder that cannot be opened, or a failed
    // step, ends the walk with the paths found so far.
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(dir, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        // With its own error code, an entry whose status cannot be read counts as not a regular
        // file and is skipped, and the walk goes on.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && isImageName(it->path().string()))
            paths.push_back(it->path().string());
    }
    // std::string compares bytes, so the order does not depend on the directory or on the number
    // of jobs. For example, "b/Z.atr" comes before "b/a.atr" because 'Z' sorts below 'a'.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The "s" is added unless n is exactly 1: counted(0, "file") gives "0 files" and counted(1,
// "problem") gives "1 problem".
std::string counted(int n, const std::string& thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// Builds one line for one image. In JSON mode object_ starts with the path and gains a field at
// each step, so a failure reports what was learned before it.
class ImageScan {
  public:
    ImageScan(const std::string& path, bool json, int SPX)
        : path_(path), json_(json), SPX_(SPX), object_{{"path", path}} {}

    // In JSON mode the whole file is hashed first; a file that cannot be hashed is reported
    // unreadable without probing. Otherwise the probe's verdict chooses between opening the image
    // and one of three error kinds.
    ScanResult run() {
        if (json_ && !digest()) return failed("unreadable", IO_FEHLER(io::NotReadable));
        const ImageProbe probe = probeImage(path_);
        switch (probe.check) {
        case FormatCheck::Accepted:
            return opened(probe);
        case FormatCheck::NotOpened:
            return failed("unreadable", IO_FEHLER(probe.ioStatus));
        case FormatCheck::Corrupt:
            return failed("damaged", std::string(TX(ERRMSG, 1, SPX_)));
        case FormatCheck::Unknown:
            return failed("not_an_image", std::string(TX(ERRMSG, 2, SPX_)));
        }
        // Reached only when check holds a value outside the four cases above.
        return failed("unreadable", IO_FEHLER(io::NotReadable));
    }

  private:
    bool digest() {
        const std::optional<FileDigest> d = digestFile(path_);
        if (!d) return false;
        object_["length"] = d->length;
        object_["sha256"] = d->sha256;
        return true;
    }

    ScanResult failed(std::string_view kind, const std::string& message) {
        // Text mode gives "path: kind (message)". JSON mode adds error and message beside any
        // length and sha256 already set.
        if (!json_) return {path_ + ": " + std::string(kind) + " (" + message + ")", false};
        object_["error"] = kind;
        object_["message"] = message;
        return {dumped(), false};
    }

    // Each thread keeps one session for the images it reads.
    ScanResult opened(const ImageProbe& probe) {
        // SPX and pcDirectory are set again for every image, because the session outlives each
        // image a thread reads.
        thread_local Session s;
        const fs::path p(path_);
        s.SPX = SPX_;
        // openImageInPlace takes a name relative to pcDirectory, so the path is split into folder
        // and file name.
        s.pcDirectory = p.parent_path().string();
        openImageInPlace(s, p.filename().string());
        if (s.IOSTA > 0 || !s.image) return failed("unreadable", IO_FEHLER(s.IOSTA));
        const Geometry& g = s.image->geometry();
        const std::string_view format = formatName(probe.layout.format);
        std::string line = path_ + ": " + std::string(format) + ", " + std::to_string(g.sectors) +
                           " sectors of " + std::to_string(g.sectorSize) + " bytes, ";
        object_["format"] = format;
        object_["sectors"] = g.sectors;
        object_["bytes_per_sector"] = g.sectorSize;
        // A SpartaDOS disk gets no disk check, yet it still counts as read. The image is dropped
        // before returning.
        if (s.SPARTA) {
            object_["file_system"] = "SpartaDOS";
            object_["refused"] = true;
            s.image.reset();
            return {json_ ? dumped() : line + "SpartaDOS (refused)", true};
        }
        const DiskCheck check = checkDisk(*s.image);
        // The image is dropped only after checkDisk, which reads it. Only the counts go into the
        // result.
        s.image.reset();
        const std::string system = check.dos ? std::string(dosName(*check.dos)) : "none";
        object_["file_system"] = system;
        object_["files"] = check.files;
        object_["problems"] = check.problems.size();
        line += system + ", " + counted(check.files, "file") + ", " +
                counted(static_cast<int>(check.problems.size()), "problem");
        return {json_ ? dumped() : line, true};
    }

    // Paths of the PC need not be UTF-8: bytes that are not become U+FFFD.
    std::string dumped() const {
        // An indent of -1 puts the object on one line. ensure_ascii false leaves non-ASCII UTF-8
        // as it is.
        return object_.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // A reference: the string passed in must outlive the ImageScan. cmdScan passes an element of
    // paths, which lives through the whole run.
    const std::string& path_;
    bool json_;
    int SPX_;
    Json object_;
};

// "scanned 120 of 10000 images" on a terminal's stderr, at most ten times a second.
class Progress {
  public:
    Progress(std::ostream& err, std::size_t total)
        : err_(err), total_(total), shown_(isatty(STDERR_FILENO) == 1) {}
    ~Progress() {
        // Carriage return plus erase-to-end-of-line removes the last progress text, so later
        // stderr output starts on a clean line.
        if (shown_ && drawn_) err_ << "\r\033[K" << std::flush;
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void update(std::size_t done) {
        const auto now = std::chrono::steady_clock::now();
        // Calls that come within 100 ms of the last drawing are skipped, which limits redraws to
        // about ten a second.
        if (!shown_ || now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        drawn_ = true;
        err_ << "\rscanned " << done << " of " << total_ << " images" << std::flush;
    }

  private:
    std::ostream& err_;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace

int cmdScan(Context& ctx) {
    CLI::App app{"Every disk image (.atr, .xfd in any case) in a folder tree: format, geometry, "
                 "file system, files and the problems the disk check finds, in path order. "
                 "Exit code 1 when an image could not be read."};
    std::string dir;
    bool json = false;
    // hardware_concurrency may return 0 when unknown; the max keeps at least one job.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
    app.add_flag("--json", json, "One JSON object a line, with each file's length and SHA-256.");
    app.add_option("--jobs", jobs, "Images read at once (default: one a core).")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_option("DIR", dir, "The folder to walk.")->required();
    // parse gives an exit code when parsing ends the command, for example after help or a bad
    // option.
    if (const auto done = parse(ctx, app)) return *done;
    std::error_code ec;
    // The error_code form does not throw. A missing folder, or one that cannot be checked, both
    // land here.
    if (!fs::is_directory(dir, ec)) {
        fail(ctx, "Not a folder: " + dir);
        return exitFailure;
    }
    const std::vector<std::string> paths = imagePaths(dir);
    // Read once here, so the worker threads get the value and not the session.
    const int SPX = ctx.session.SPX;
    bool allRead = true;
    Progress progress(ctx.err, paths.size());
    // The first lambda scans image i on a worker. The second receives each result with its index
    // and prints it, so i + 1 counts the images reported so far.
    runInOrder(
        paths.size(), jobs, [&](std::size_t i) { return ImageScan(paths[i], json, SPX).run(); },
        [&](std::size_t i, const ScanResult& result) {
            ctx.out << result.line << '\n';
            // One unread image is enough to make the exit code failure.
            allRead = allRead && result.read;
            progress.update(i + 1);
        });
    return allRead ? exitOk : exitFailure;
}

} // namespace plinth::cli
