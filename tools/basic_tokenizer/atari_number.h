// Atari floating-point numbers from decimal text, as BASIC stores its numeric constants.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace basic_tokenizer {

using AtariNumber = std::array<std::uint8_t, 6>;

// "12.34", ".5", "1E+10", "1.5E-4" to the exponent byte (power of 100, excess 64) and ten
// BCD digits. Digits beyond the tenth are cut, not rounded. Zero is six zero bytes. Throws
// std::invalid_argument for text that is no unsigned decimal number, or out of range.
AtariNumber atariNumber(std::string_view text);

} // namespace basic_tokenizer
