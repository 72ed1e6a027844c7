// The Atari list of the loaded image: the listed entries of one directory level in ALISTE,
// the sub-directory stack, sorting, and the free-sector count, read through the image's
// DOS 2 file system (dos/dos2_filesystem.h).
#pragma once

#include "core/session.h"
#include "dos/dos2_filesystem.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plinth {

// Reads the level STAPEL[STX] into ALISTE; returns the index of the last entry, -1 for none.
// Stops at 128 entries. Throws IoError when a directory sector lies beyond the image.
std::int32_t ATLISTE(Session& s);

// Reorders ALISTE[0..MAX] by SRT (0 directory order, 1 name, 2 extension) with the
// selection sort whose exchanges decide where equal keys end up.
void ATSORT(Session& s, std::int32_t MAX);

// Free sectors from the VTOC. Throws IoError when sector 360 is missing.
std::int32_t ATFREI(Session& s);

// Level 0 of the sub-directory stack: the root directory.
SUBDIR rootLevel();

// Shows the root of a freshly loaded image: STX 0 with the root as STAPEL[0], FREI from the
// VTOC, ALISTE and SRT_MAX from the root directory. Throws IoError like ATFREI and ATLISTE.
void openRootDirectory(Session& s);

// Makes entry K (0..127) of ALISTE the file to read: I_AKT, SEK_NR and SEK_ATTR.
void selectEntry(Session& s, std::int32_t K);

// Empties NR and NAME of all 128 entries; the other fields keep their values.
void APUFFERCLEAR(Session& s);

// The entry's name as a file name: NAME without blanks, and without the '.' that NAME
// shows for a file with an empty extension ('DISK    .   ' gives "DISK").
std::string entryFileName(const AFILES& entry);

// 'DOS     .SYS   37  $0004': the 12-character NAME, SIZE in 5 columns, "  $", SECT in
// four hex digits.
std::string atariListLine(const AFILES& entry);

// A walk over sub-directories borrows the session's list state (ALISTE, STAPEL, STX,
// SRT_MAX, I_AKT); this puts it back when the walk ends, however it ends, so the main
// window's list stays valid.
class DirectoryStateGuard {
  public:
    explicit DirectoryStateGuard(Session& s)
        : s_(s), aliste_(s.ALISTE), stapel_(s.STAPEL), stx_(s.STX), srtMax_(s.SRT_MAX),
          iAkt_(s.I_AKT) {}
    ~DirectoryStateGuard() {
        s_.ALISTE = std::move(aliste_);
        s_.STAPEL = std::move(stapel_);
        s_.STX = stx_;
        s_.SRT_MAX = srtMax_;
        s_.I_AKT = iAkt_;
    }
    DirectoryStateGuard(const DirectoryStateGuard&) = delete;
    DirectoryStateGuard& operator=(const DirectoryStateGuard&) = delete;

  private:
    Session& s_;
    decltype(Session::ALISTE) aliste_;
    decltype(Session::STAPEL) stapel_;
    std::int32_t stx_;
    std::int32_t srtMax_;
    std::int32_t iAkt_;
};

} // namespace plinth
