#include "core/replacing_file.h"

#include "core/io_status.h"
#include "core/temporary_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth {

namespace {

namespace fs = std::filesystem;

// The final target of a symbolic link, so that saving keeps the link: the file it names, or
// for a link that points nowhere yet, the place it points to. A link that cannot be resolved
// to a path (/dev/stdout naming a pipe) is opened as it is.
std::string resolved(const std::string& link, bool targetExists) {
    std::error_code ec;
    const fs::path real = targetExists ? fs::canonical(link, ec) : fs::weakly_canonical(link, ec);
    return ec ? link : real.string();
}

// New files get the usual permissions: 0666 less the umask.
mode_t newFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    return folder.empty() ? "." : folder.string();
}

// ".NAME.XXXXXX" beside the target, XXXXXX random.
std::string hiddenName(const std::string& target) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string suffix(6, 'X');
    for (char& c : suffix)
        c = letters[pick(random)];
    const fs::path path(target);
    return (path.parent_path() / ("." + path.filename().string() + "." + suffix)).string();
}

// An unnamed file can be given a name through its /proc entry only.
bool canLinkUnnamed() {
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return procMounted;
}

// Best effort: a rename is on the disk once its folder is; some file systems cannot sync a
// folder, which is no reason to call the save failed.
void syncFolder(const std::string& target) {
    const int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& target, Target kind)
    : target_(target), kind_(kind) {
    open(kind);
}

ReplacingFile::ReplacingFile(int descriptor) : fd_(descriptor), ownsFd_(false), direct_(true) {}

ReplacingFile::~ReplacingFile() {
    discard();
}

void ReplacingFile::open(Target kind) {
    struct stat st {};
    bool exists = ::lstat(target_.c_str(), &st) == 0;
    if (exists && kind == Target::NewFile) return refuse(Refusal::Exists);
    if (exists && !S_ISREG(st.st_mode) && kind != Target::Any) return refuse(Refusal::NotRegular);
    if (exists && S_ISLNK(st.st_mode) && kind == Target::Any) {
        exists = ::stat(target_.c_str(), &st) == 0;
        target_ = resolved(target_, exists);
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a FIFO is written into: renaming a regular file over /dev/null or over
        // a pipe a reader waits on would break it for everyone.
        direct_ = true;
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) fail(io::AccessDenied);
        return;
    }
    if (exists && ::access(target_.c_str(), W_OK) != 0) return fail(io::AccessDenied);
    createTemporary();
    if (status_ == io::Ok && ::fchmod(fd_, exists ? st.st_mode & 07777 : newFilePermissions()) != 0)
        fail(io::AccessDenied);
}

void ReplacingFile::createTemporary() {
    const std::string folder = folderOf(target_);
    if (canLinkUnnamed()) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        unnamed_ = fd_ >= 0;
    }
    if (unnamed_) return;
    // O_TMPFILE is not known to every file system (nor to a folder that does not exist).
    std::string pattern = hiddenName(target_);
    pattern.replace(pattern.size() - 6, 6, "XXXXXX");
    const temporaries::SignalsHeld held;
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return fail(io::AccessDenied);
    named_ = pattern;
    slot_ = temporaries::add(named_);
}

bool ReplacingFile::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (status_ == io::Ok && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0)
            fail(io::DiskFull);
        else
            done += static_cast<std::size_t>(n);
    }
    return status_ == io::Ok;
}

int ReplacingFile::commit() {
    if (status_ == io::Ok && !direct_ && ::fsync(fd_) != 0) fail(io::DiskFull);
    if (status_ == io::Ok && unnamed_) linkUnnamed();
    if (ownsFd_ && fd_ >= 0 && ::close(fd_) != 0 && status_ == io::Ok) fail(io::DiskFull);
    fd_ = -1;
    if (status_ == io::Ok && !direct_ && !named_.empty()) putInPlace();
    discard();
    return status_;
}

// Gives the unnamed file its name: the target itself when it must be new (linkat never
// replaces), else a hidden name to rename from.
void ReplacingFile::linkUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (kind_ == Target::NewFile) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return syncFolder(target_);
        return errno == EEXIST ? refuse(Refusal::Exists) : fail(io::DiskFull);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = hiddenName(target_);
        const temporaries::SignalsHeld held;
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            named_ = name;
            slot_ = temporaries::add(named_);
            return;
        }
        if (errno != EEXIST) return fail(io::AccessDenied);
    }
    fail(io::AccessDenied);
}

void ReplacingFile::putInPlace() {
    if (kind_ == Target::NewFile) {
        // link() never replaces: a name taken since the check stays as it is.
        if (::link(named_.c_str(), target_.c_str()) != 0)
            return errno == EEXIST ? refuse(Refusal::Exists) : fail(io::AccessDenied);
    } else {
        const temporaries::SignalsHeld held;
        if (std::rename(named_.c_str(), target_.c_str()) != 0) return fail(io::AccessDenied);
        temporaries::release(slot_);
        slot_ = -1;
        named_.clear();
    }
    syncFolder(target_);
}

void ReplacingFile::fail(int fallbackStatus) {
    error_ = errno;
    status_ = io::statusFromErrno(fallbackStatus);
}

void ReplacingFile::refuse(Refusal why) {
    refusal_ = why;
    status_ = io::AccessDenied;
}

void ReplacingFile::discard() {
    if (ownsFd_ && fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!named_.empty()) ::unlink(named_.c_str());
    temporaries::release(slot_);
    slot_ = -1;
    named_.clear();
}

} // namespace plinth
