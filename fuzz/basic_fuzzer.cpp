// Any bytes as a saved Atari BASIC or Turbo-BASIC XL program: header, variable name and value
// tables, the scan for Turbo-BASIC XL's marks, and every line until the end line, an unknown
// statement or damage ends the listing.
#include "fuzz_support.h"

#include "views/basic/basic_listing.h"

#include <cstdint>
#include <span>

using namespace plinth;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BasicListing listing = BASICLIST(std::span<const std::uint8_t>(data, size));
    // Every listed line takes at least five bytes of the file (a Turbo-BASIC XL "--" line);
    // the longest expansion of one of its at most 256 bytes is a 255-character variable name,
    // and its indentation two blanks for each block opened before it.
    fuzzing::require(listing.lines.size() <= size / 5 + 1);
    for (const std::string& line : listing.lines)
        fuzzing::require(line.size() <= 256 * 256 + 2 * size);
    fuzzing::require(listing.end != BasicEnd::None);
    return 0;
}
