// The Atari DOS 2 / MyDOS directory and the free-sector count.
//
// A directory is a run of consecutive sectors (the root: 361..368), each holding 8 entries
// of 16 bytes in its first 128 bytes, also on double density:
// flag, length in sectors (LE), first sector (LE), 8 name and 3 extension characters.
// Flags 0x42 0x62 0x43 0x03 0x23 are files, and so are MyDOS's 0x46 and 0x66, whose bit
// 0x04 marks 16-bit sector links (core/sector_link.h); 0x10 is a MyDOS sub-directory whose
// length and first sector describe its own directory run, 0x00 ends the directory,
// anything else (deleted 0x80) is skipped. The VTOC is sector 360; its bytes 3..4 count free sectors.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plinth {

constexpr std::uint8_t FLAG_SUBDIR = 0x10;
constexpr std::int32_t ROOT_DIR_SECTOR = 361;
constexpr std::int32_t ROOT_DIR_SIZE = 8;
constexpr std::int32_t VTOC_SECTOR = 360;

// Reads the level STAPEL[STX] into ALISTE; returns the index of the last entry, -1 for none.
// Stops at 128 entries. Throws IoError when a directory sector lies beyond the work file.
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
