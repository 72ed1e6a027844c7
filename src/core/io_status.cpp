/*
 * Defines the status numbers declared in the header. io::statusFromErrno passes the current errno
 * to ioStatusFromErrno, which maps several errno values to each status. IoError carries the number
 * and uses IO_FEHLER's text as its message.
 */
#include "core/io_status.h"

#include <cerrno>

namespace plinth {

int io::statusFromErrno(int fallback) {
    return ioStatusFromErrno(errno, fallback);
}

IoError::IoError(int status) : std::runtime_error(IO_FEHLER(status)), status_(status) {}

int ioStatusFromErrno(int err, int fallback) {
    switch (err) {
    case EACCES:
    case EPERM:
        return io::AccessDenied;
    case ENOENT:
    case ENOTDIR:
        return io::NotFound;
    case ENOSPC:
    case EDQUOT:
    // A file grown past its size limit reports the same status as a full disk.
    case EFBIG:
        return io::DiskFull;
    case EROFS:
        return io::DiskReadOnly;
    default:
        return fallback;
    }
}

std::string IO_FEHLER(int ERR) {
    switch (ERR) {
    case 5:
        return "File RO - access denied";
    case 100:
        return "File not readable";
    case 101:
        return "Disk full";
    case 150:
        return "Disk RO";
    case 152:
        return "Drive not ready";
    case 157:
        return "Unknown disk size";
    case 159:
        return "Printer has no paper";
    case 160:
        return "Printer not ready";
    default:
        return "I/O-Error #" + std::to_string(ERR);
    }
}

} // namespace plinth
