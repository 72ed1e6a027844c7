/*
 * Classifies a path by stat and opens it read-only only when it is a regular file, checking the
 * name before open() and the descriptor after it.
 */
#include "core/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth {

namespace {

// Maps stat's mode bits to a FileKind; character and block devices both count as Device.
FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Directory;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

} // namespace

FileKind fileKind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    return kindOf(st.st_mode);
}

OpenedFile openRegularFile(const std::string& path) {
    OpenedFile result;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        result.error = errno;
        return result;
    }
    result.kind = kindOf(st.st_mode);
    if (result.kind != FileKind::Regular) return result;
    // O_NONBLOCK and O_NOCTTY matter only if the name was swapped after the stat: a FIFO then does
    // not hold up open(), and a terminal does not become the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    // Kind then reports what was opened, with error left at 0.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.kind = kindOf(st.st_mode);
        ::close(fd);
        return result;
    }
    // Reads of a regular file never block anyway; the flag only kept open() from waiting.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    result.fd = fd;
    return result;
}

} // namespace plinth
