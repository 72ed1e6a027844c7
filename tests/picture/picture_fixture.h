// A session holding one file in APUFFER as LESEFILE leaves it, for the picture tests.
#pragma once

#include "core/session.h"
#include "picture/colors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

inline plinth::Session sessionWithFile(const Bytes& file, int SPX = 2) {
    plinth::Session s;
    plinth::INITPALETTE(s);
    s.SPX = SPX;
    std::copy_n(file.begin(), std::min(file.size(), s.APUFFER.size()), s.APUFFER.begin());
    s.I_MAX = static_cast<std::int32_t>(file.size()) - 1;
    return s;
}

// A Koala file: the 27-byte header with the packing byte and the colour bytes of values
// 0..3, then the packed data.
inline Bytes koalaFile(std::uint8_t packing, const Bytes& data,
                       std::array<std::uint8_t, 4> colours = {0x00, 0x36, 0xA8, 0x96}) {
    Bytes file(27 + data.size(), 0);
    file[0] = 0xFF;
    file[1] = 0x80;
    file[7] = packing;
    file[17] = colours[0];
    file[13] = colours[1];
    file[14] = colours[2];
    file[15] = colours[3];
    std::copy(data.begin(), data.end(), file.begin() + 27);
    return file;
}

} // namespace testsupport
