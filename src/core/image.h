// Disk images and the work file.
//
// An image file (ATR with its 16-byte header, or headerless XFD) is checked by SEKFORMAT,
// which sets the geometry, and copied without its header into the work file by LESEPCFILE.
// Everything after that reads the work file only: sector n is the record at offset
// (n - 1) * SEK_LN, with 256-byte records exactly when SEK_LN is 256. Most double-density
// ATR files store the boot sectors 1..3 with 128 bytes each (the drive reads them in single
// density); such an image gets its boot sectors padded to full records in the work file,
// so every sector sits at its place, and shortBootSectors remembers the layout.
//
// A command that only reads need not copy the image: openImageInPlace makes the readers
// take the sectors from the image file itself, past its header and at the places the short
// boot sectors leave, and makes every write fail.
//
// Every sector access opens the work file, moves one record and closes it again. A sector
// the work file cannot provide throws IoError; the caller decides what the user sees.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace plinth {

// I/O status numbers of IOSTA and IoError; 0 is success.
namespace io {
constexpr int Ok = 0;
constexpr int AccessDenied = 5; // "File RO - access denied"
constexpr int NotFound = 2;
constexpr int NotReadable = 100; // reading past the end of a file
constexpr int DiskFull = 101;    // a failed write
constexpr int DiskReadOnly = 150;

// The status number of the failure errno describes; fallback for any other.
int statusFromErrno(int fallback);
} // namespace io

// A sector or file operation on the work file that failed; status is an I/O status number.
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

// Outcome of SEKFORMAT.
enum class FormatCheck {
    Accepted,
    NotOpened, // the file could not be opened (a directory, say); nothing is shown
    Corrupt,   // ERRMSG[1] "Corrupt image file"
    Unknown,   // ERRMSG[2] "unknown size"
};

// Sets STAMMPFAD and TEMPPFAD from $HOME (the system's temporary directory when empty),
// workFile to TEMPPFAD + "/atari.tmp", and creates the empty work file (status in IOSTA).
void TMPPFAD(Session& s);

// Checks the image NAME in s.pcDirectory and sets SEK_LN, SEK_MAX, DD, MSK, FGROESSE and
// atrHeader. Every name but "*.xfd" is checked as an ATR file.
FormatCheck SEKFORMAT(Session& s, const std::string& NAME);

// Copies the image NAME into the work file, without its header when SEKFORMAT took it for
// an ATR file, whatever its extension; sets IOSTA and SPARTA, and reads sectors from the
// work file again after openImageInPlace. SPARTA is also set for an
// image whose sectors are neither 128 nor 256 bytes long: it holds no DOS 2 file system.
// Call only after SEKFORMAT accepted the image.
void LESEPCFILE(Session& s, const std::string& NAME);

// Reads the sectors of the image NAME from the image file itself from now on, as they would
// read from the work file after LESEPCFILE; sets inPlaceImage, and IOSTA and SPARTA as
// LESEPCFILE does. Call only after SEKFORMAT accepted the image.
void openImageInPlace(Session& s, const std::string& NAME);

// Reads sector S_NR into APUFFER[0..]; returns the record size (128 or 256).
int READATSEKTOR(Session& s, std::int32_t S_NR);

// Writes APUFFER[0..record size - 1] as sector S_NR; an image read in place is never
// written (IoError DiskReadOnly).
void WRITEATSEKTOR(Session& s, std::int32_t S_NR);

// Deletes the work file; a missing file is no error.
void LOESCHETEMP(const Session& s);

// Reads whole sectors of the work file (or of the image read in place) through one open
// handle, for the directory and file readers that walk many sectors in one operation.
class WorkFileReader {
  public:
    explicit WorkFileReader(const Session& s); // throws IoError when the file cannot be opened
    ~WorkFileReader();
    WorkFileReader(const WorkFileReader&) = delete;
    WorkFileReader& operator=(const WorkFileReader&) = delete;

    // The record of sector S_NR (1-based); throws IoError when the work file ends before it.
    std::span<const std::uint8_t> sector(std::int32_t S_NR);
    int recordSize() const { return recordSize_; }

  private:
    static constexpr std::size_t windowSize = 16384;

    // count bytes of the file from offset on; throws IoError when the file ends before.
    const std::uint8_t* readAt(std::int64_t offset, std::size_t count);

    int fd_;
    int recordSize_;
    std::int64_t firstOffset_;         // where sector 1 starts: past the ATR header when in place
    bool shortBoot_;                   // sectors 1..3 stored with 128 bytes each (in place only)
    std::vector<std::uint8_t> window_; // the file's bytes from windowStart_ on, read ahead
    std::int64_t windowStart_ = 0;
    std::int64_t windowFill_ = 0;
    std::uint8_t buffer_[256];
};

} // namespace plinth
