// I/O status numbers: the one way the engine reports a failed file or sector operation.
//
// A routine that copies or saves a whole file returns a status number (0 for success); a
// sector access that fails throws IoError, which carries the same number. IO_FEHLER turns
// a number into the text the user sees, and ioStatusFromErrno is the one map from a failed
// system call to a number.
#pragma once

#include <stdexcept>
#include <string>

namespace plinth {

namespace io {
constexpr int Ok = 0;
constexpr int NotFound = 2;
constexpr int AccessDenied = 5;   // "File RO - access denied"
constexpr int NotReadable = 100;  // reading past the end of a file, or a read error
constexpr int DiskFull = 101;     // a failed write
constexpr int DiskReadOnly = 150; // a read-only file system, or an image that is never written
constexpr int PrinterNotReady = 160;

// The status number of the failure errno describes now; fallback for any other.
int statusFromErrno(int fallback);
} // namespace io

// A sector or file operation that failed; status is an I/O status number.
class IoError : public std::runtime_error {
  public:
    explicit IoError(int status);
    int status() const { return status_; }

  private:
    int status_;
};

// The text of an I/O status number; English in both languages.
std::string IO_FEHLER(int ERR);

// The I/O status number of a failed system call's errno: no permission AccessDenied, no such
// file NotFound, no space DiskFull, a read-only file system DiskReadOnly; every other error
// (a device error EIO among them) gives fallback, NotReadable for a read and DiskFull for a
// write. The errno value itself is never a status: EIO is 5, the number of AccessDenied.
int ioStatusFromErrno(int err, int fallback);

} // namespace plinth
