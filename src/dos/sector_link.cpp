/*
 * Decodes the three link bytes at the end of a data sector, in the format the flag and the disk's
 * mask select.
 */
#include "dos/sector_link.h"

namespace plinth {

LinkFormat linkFormat(std::uint8_t ATTR, std::uint8_t MSK) {
    return (ATTR & FLAG_WIDE_LINKS) || MSK == 0xFF ? LinkFormat::Wide : LinkFormat::FileNumber;
}

SectorLink readLink(std::span<const std::uint8_t> sector, LinkFormat format) {
    const std::size_t l = sector.size();
    if (l < 3) return {};
    const std::uint8_t high = sector[l - 3];
    SectorLink link;
    link.count = sector[l - 1];
    if (format == LinkFormat::Wide) {
        link.next = (high << 8) | sector[l - 2];
    } else {
        // For example, high byte 0x0D and low byte 0x20 give next sector 288 and file number 3.
        link.next = ((high & 0x03) << 8) | sector[l - 2];
        link.fileNumber = high >> 2;
    }
    return link;
}

} // namespace plinth
