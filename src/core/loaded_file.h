// The bytes of the file that LESEFILE loaded: APUFFER[0..I_MAX], never more than the
// buffer holds. I_MAX of -1 (an empty file) gives no bytes.
#pragma once

#include "core/session.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace plinth {

inline std::span<const std::uint8_t> loadedFile(const Session& s) {
    const std::size_t length =
        s.I_MAX < 0 ? 0 : std::min<std::size_t>(std::size_t(s.I_MAX) + 1, s.APUFFER.size());
    return {s.APUFFER.data(), length};
}

} // namespace plinth
