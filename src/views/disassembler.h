// The 6502 disassembler: a linear sweep, one instruction a line, no labels.
//
//     "    6 - 2000:   A9 00     LDA #$00"
//
// Columns: byte number right-aligned in 1-5, " - ", address in 9-12, ":" and three blanks,
// the opcode in 17-18, the operand bytes in 19-26, the mnemonic in 27-29, a blank, and the
// operand from column 31. Implied and accumulator instructions keep the blank after the
// mnemonic. An unknown opcode shows "??? " after eight blanks and counts as one byte; an
// instruction cut short by the end of the bytes to show shows "??? " right after its opcode.
#pragma once

#include "views/start_position.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

constexpr std::string_view ASM_HEADER = "Byte#   Adr.    Code      Mnemo";

// One instruction from byte IX of the file at address BA, LN bytes still to show. Advances
// IX and BA (16 bits) and decreases LN by the instruction's length, so a cut-short last
// instruction leaves LN negative. Bytes beyond the file count as not to be shown; with
// nothing to show at IX the result is empty and LN becomes 0.
std::string ASMZEILE(std::span<const std::uint8_t> file, std::int32_t& IX, std::uint16_t& BA,
                     std::int32_t& LN);

// The header and the instructions from START until its bytes are used up.
std::vector<std::string> ASSEMBL(std::span<const std::uint8_t> file, StartPosition START);

} // namespace plinth
