/*
 * Decodes the three trailing bytes of a sector record into the next sector, the file number and
 * the count. The next sector's high bits are masked by MSK, or kept whole for MyDOS 16-bit links.
 */
#include "sector/link.h"

namespace plinth {

namespace {

constexpr std::uint8_t longLinkFlag = 0x04;
constexpr std::uint8_t narrowMask = 3;

} // namespace

LinkLayout linkLayoutOf(std::uint8_t ATTR) {
    return (ATTR & longLinkFlag) != 0 ? LinkLayout::Mydos16 : LinkLayout::Dos2;
}

SectorLink readLink(std::span<const std::uint8_t> record, std::uint8_t MSK, LinkLayout layout) {
    SectorLink link;
    const std::size_t l = record.size();
    if (l < 3) return link;
    const std::uint8_t high = layout == LinkLayout::Mydos16 ? 0xFF : MSK;
    // Worked example with MSK 3: bytes 0D 42 give next (0x0D & 3) << 8 | 0x42 = 0x142 and file
    // number 0x0D >> 2 = 3.
    link.next = ((record[l - 3] & high) << 8) | record[l - 2];
    link.hasFileNumber = layout == LinkLayout::Dos2 && MSK == narrowMask;
    // fileNumber is computed for every layout; only hasFileNumber says whether it means anything.
    link.fileNumber = static_cast<std::uint8_t>(record[l - 3] >> 2);
    link.count = record[l - 1];
    return link;
}

} // namespace plinth
