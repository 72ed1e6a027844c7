// Decimal text of Atari floating-point numbers.
//
// An Atari number is six bytes: an exponent byte (a power of 100, excess 64, bit 7 the sign)
// and ten BCD digits, two per byte, high nibble first. The value is d1d2.d3...d10 times
// 100^(exponent - 64); zero is six zero bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plinth {

using BCDTYP = std::span<const std::uint8_t, 6>;

// The number as Atari BASIC would list it: fixed point for 1E-2 <= |x| < 1E10
// ("12.34", "0.05", "1234567890"), otherwise one digit before the point and a decimal
// exponent ("1.234E+11", "1.5E-4"). Ten zero digits give "0" whatever the exponent byte. A set
// sign bit gives a leading "-"; saved programs never hold one, since BASIC keeps the minus
// as an operator token. Nibbles above 9 show as the ASCII characters after "9".
std::string BCDTOSTRING(BCDTYP BCD);

// A Turbo-BASIC XL hex constant, stored as an Atari number: "$" and at least four upper-case
// hex digits ("$00FF", "$0000", "$12345"). A value that is no whole number from 0 to
// 9999999999 lists as BCDTOSTRING shows it, without "$".
std::string hexConstantText(BCDTYP BCD);

// Cuts the zeros after the last significant decimal, and the point when nothing is left
// behind it. Text without a point is left alone.
void ENDEKAPPEN(std::string& ZK);

} // namespace plinth
