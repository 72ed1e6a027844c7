// Reading an Atari file along its sector chain into APUFFER.
//
// The last three bytes of every data sector form the link (dos/sector_link.h): the next
// sector and the count of data bytes from byte 0. Which of the two link formats a chain
// uses follows SEK_ATTR, the directory flag of the entry the caller took the first sector
// from (selectEntry sets both), and the size of the disk. A next sector of 0 or of SEK_MAX and
// above ends the file. A chain that loops ends at PUFF_MAX bytes.
#pragma once

#include "core/session.h"

#include <span>

#include <cstdint>
#include <string>

namespace plinth {

// Reads the file starting at sector S_NR; returns the index of the last byte (length - 1).
// At most PUFF_MAX bytes are stored. Throws IoError when a sector lies beyond the image.
std::int32_t LESEFILE(Session& s, std::int32_t S_NR);

// Reads the file as text: unpacks the packed text format (KENNUNG at the start), then
// converts ATASCII with KONVERT. Returns the index of the last text byte.
std::int32_t LESETEXT(Session& s, std::int32_t S_NR);

// LESEFILE and LESETEXT for a file of the PC instead of a sector chain: the same limit of
// PUFF_MAX bytes, the same unpacking and conversion.
std::int32_t fileFromBytes(Session& s, std::span<const std::uint8_t> bytes);
std::int32_t textFromBytes(Session& s, std::span<const std::uint8_t> bytes);

// Converts APUFFER[0..MAX_IX] from ATASCII to PC text in place (EOLC becomes 13).
void KONVERT(Session& s, std::int32_t MAX_IX);

// Writes APUFFER[0..LN] to the PC file ZK as a ReplacingFile (a link followed, a device
// written into, any other target replaced only once the new file is complete);
// returns an I/O status number (0 on success).
int SAVEFILE(const Session& s, const std::string& ZK, std::int32_t LN);

} // namespace plinth
