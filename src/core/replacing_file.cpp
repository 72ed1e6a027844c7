#include "core/replacing_file.h"

#include "image/image.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth {

namespace {

// The symbolic link's final target, so that saving keeps the link.
std::filesystem::path resolved(const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec)) return target;
    const std::filesystem::path real = std::filesystem::weakly_canonical(target, ec);
    return ec ? target : real;
}

// New files get the usual permissions (0666 less the umask), a replaced file keeps its own.
mode_t permissionsFor(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& target) : target_(resolved(target)) {
    if (::access(target_.c_str(), F_OK) == 0 && ::access(target_.c_str(), W_OK) != 0) {
        status_ = io::AccessDenied;
        return;
    }
    const std::filesystem::path path(target_);
    std::string pattern =
        (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        status_ = io::statusFromErrno(io::AccessDenied);
        return;
    }
    temporary_ = pattern;
    if (::fchmod(fd_, permissionsFor(path)) != 0) status_ = io::statusFromErrno(io::AccessDenied);
}

ReplacingFile::~ReplacingFile() {
    discard();
}

bool ReplacingFile::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (status_ == io::Ok && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            status_ = io::statusFromErrno(io::DiskFull);
        else
            done += static_cast<std::size_t>(n);
    }
    return status_ == io::Ok;
}

int ReplacingFile::commit() {
    if (status_ == io::Ok && ::fsync(fd_) != 0) status_ = io::statusFromErrno(io::DiskFull);
    if (fd_ >= 0 && ::close(fd_) != 0 && status_ == io::Ok)
        status_ = io::statusFromErrno(io::DiskFull);
    fd_ = -1;
    if (status_ == io::Ok && std::rename(temporary_.c_str(), target_.c_str()) != 0)
        status_ = io::statusFromErrno(io::AccessDenied);
    if (status_ == io::Ok) temporary_.clear();
    discard();
    return status_;
}

void ReplacingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

} // namespace plinth
