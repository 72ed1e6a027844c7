// What tells a Turbo-BASIC XL program from an Atari BASIC one, line by line.
//
// Both save in the same layout. Turbo-BASIC XL writes statement tokens $38-$64, operand
// tokens $55-$6D, hex constants ($0D) and variables 128-255 ($00 and a byte), none of which
// Atari BASIC writes. Bytes inside constants, strings and REM, DATA or ERROR text are no
// tokens and are stepped over, or a quote or a number could pass for a mark. BASIC XL/XE and
// Altirra BASIC use some of the same numbers otherwise; these marks do not tell them apart.
#pragma once

#include <cstdint>
#include <span>

namespace plinth {

// line: a whole program line, its five header bytes included, cut to its length. A statement
// token of Turbo-BASIC XL counts only with the operands Turbo-BASIC XL writes after it
// (TURBO_STATEMENTS), so that one damaged byte of an Atari BASIC program does not make it
// one. The scan ends at the first token that neither dialect knows.
bool turboMarkIn(std::span<const std::uint8_t> line);

} // namespace plinth
