// A directory entry of 16 bytes written by hand, for fixtures whose names or links no DOS
// would write: flag, sector count and first sector (low byte first), then the 11 name bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

inline std::vector<std::uint8_t> rawEntry(std::uint8_t flag, int sectors, int first,
                                          std::string_view name11) {
    std::vector<std::uint8_t> raw(5 + name11.size());
    raw[0] = flag;
    raw[1] = static_cast<std::uint8_t>(sectors & 0xFF);
    raw[2] = static_cast<std::uint8_t>(sectors >> 8);
    raw[3] = static_cast<std::uint8_t>(first & 0xFF);
    raw[4] = static_cast<std::uint8_t>(first >> 8);
    for (std::size_t i = 0; i < name11.size(); ++i)
        raw[5 + i] = static_cast<std::uint8_t>(name11[i]);
    return raw;
}
