/*
 * Clears the inverse-video bit, then maps control and upper graphics codes through the GZ and SZ
 * tables.
 */
#include "views/basic/atascii.h"

#include "views/basic/basic_tables.h"

namespace plinth {

std::uint8_t ATASCII(std::uint8_t Z) {
    Z &= 0x7F;
    if (Z < 0x20) Z = GZ[Z];
    // With bit 7 cleared, Z is at most $7F here, so SZ is indexed from 0 to 4.
    if (Z > 0x7A) Z = SZ[Z - 0x7B];
    return Z;
}

} // namespace plinth
