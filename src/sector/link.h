// The link bytes at the end of a DOS 2 data sector.
//
// With L the record size (128 or 256): byte L-3 holds the file number in bits 7..2 and the
// high bits of the next sector in bits 1..0, byte L-2 the next sector's low byte, byte L-1
// the count of data bytes. On disks above 1040 sectors (MSK 255) the whole byte L-3 is the
// high byte and no file number is kept. MyDOS files flagged $04 in their directory entry
// always hold the next sector as a 16-bit number there, whatever the disk's size.
#pragma once

#include <cstdint>
#include <span>

namespace plinth {

enum class LinkLayout {
    Dos2,   // high bits masked by MSK, file number above them while MSK is 3
    Mydos16 // byte L-3 is the high byte of the next sector
};

struct SectorLink {
    std::int32_t next = 0;       // 0 ends the chain
    std::uint8_t fileNumber = 0; // the directory slot the sector belongs to
    bool hasFileNumber = false;  // only a DOS 2 link on a disk of at most 1040 sectors
    std::uint8_t count = 0;      // data bytes in this sector
};

// The layout a file's chain uses, from the flag byte of its directory entry.
LinkLayout linkLayoutOf(std::uint8_t ATTR);

// The link of a whole sector record; a record shorter than three bytes has none (all 0).
SectorLink readLink(std::span<const std::uint8_t> record, std::uint8_t MSK, LinkLayout layout);

} // namespace plinth
