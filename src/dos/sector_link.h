// The link in the last three bytes of every data sector of an Atari DOS 2 / MyDOS file.
//
// With L the sector length:
//   L-3  bits 7..2 file number (the directory slot), bits 1..0 bits 9..8 of the next sector
//   L-2  bits 7..0 of the next sector
//   L-1  number of data bytes in this sector, counted from byte 0
// Disks above 1040 sectors (MSK 255) use the whole byte L-3 as the high byte of the next
// sector and carry no file number. MyDOS does the same for each file it writes on a disk
// of more than 1023 sectors and marks such a file with bit $04 in its directory flag ($46,
// $66 when locked), so one disk can hold files of both kinds.
#pragma once

#include <cstdint>
#include <span>

namespace plinth {

enum class LinkFormat {
    FileNumber, // 10-bit next sector and a 6-bit file number
    Wide,       // 16-bit next sector, high byte first, no file number
};

// The directory flag bit of a MyDOS file with 16-bit links.
constexpr std::uint8_t FLAG_WIDE_LINKS = 0x04;

// How the chain of a file with directory flag ATTR is linked on a disk with mask MSK.
LinkFormat linkFormat(std::uint8_t ATTR, std::uint8_t MSK);

struct SectorLink {
    std::int32_t next = 0; // 0 ends the chain
    int count = 0;         // byte L-1 as stored; may exceed the data area of a damaged sector
    int fileNumber = -1;   // -1 when the format carries none
};

// The link of one whole sector; a sector shorter than the three link bytes has none.
SectorLink readLink(std::span<const std::uint8_t> sector, LinkFormat format);

} // namespace plinth
