// The 6502 opcode table of the disassembler.
//
// One row per opcode: the 151 documented NMOS 6502 opcodes, then $9C and $9E, which the
// NMOS chip executes as unstable stores (SHY abs,X and SHX abs,Y) and which are shown as
// plain STY abs,X and STX abs,Y. The rows hold the columns CODLST (opcode), MNELST
// (mnemonic) and TYPLST (addressing mode); OPERANT gives each mode's instruction length.
// The other 103 byte values are unknown opcodes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plinth {

// The addressing-mode codes 1..13 of TYPLST.
enum class AddressMode : std::uint8_t {
    Implied = 1,
    Accumulator,     // shown without "A"
    Immediate,       // #$HH
    IndexedIndirect, // ($HH,X)
    IndirectIndexed, // ($HH),Y
    ZeroPage,        // $HH
    ZeroPageX,       // $HH,X
    ZeroPageY,       // $HH,Y
    Absolute,        // $HHLL
    AbsoluteX,       // $HHLL,X
    AbsoluteY,       // $HHLL,Y
    Indirect,        // ($HHLL)
    Relative,        // $TTTT, the branch target
};

// Instruction length by mode code; index 0 is unused.
constexpr std::array<std::uint8_t, 14> OPERANT = {0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 2};

struct Opcode {
    std::uint8_t CODE;
    std::string_view MNE;
    AddressMode TYP;
};

namespace opcode_rows {
using M = AddressMode;
constexpr std::array<Opcode, 153> OPCODES = {{
    {0x00, "BRK", M::Implied},         // $00
    {0x01, "ORA", M::IndexedIndirect}, // $01
    {0x05, "ORA", M::ZeroPage},        // $05
    {0x06, "ASL", M::ZeroPage},        // $06
    {0x08, "PHP", M::Implied},         // $08
    {0x09, "ORA", M::Immediate},       // $09
    {0x0A, "ASL", M::Accumulator},     // $0A
    {0x0D, "ORA", M::Absolute},        // $0D
    {0x0E, "ASL", M::Absolute},        // $0E
    {0x10, "BPL", M::Relative},        // $10
    {0x11, "ORA", M::IndirectIndexed}, // $11
    {0x15, "ORA", M::ZeroPageX},       // $15
    {0x16, "ASL", M::ZeroPageX},       // $16
    {0x18, "CLC", M::Implied},         // $18
    {0x19, "ORA", M::AbsoluteY},       // $19
    {0x1D, "ORA", M::AbsoluteX},       // $1D
    {0x1E, "ASL", M::AbsoluteX},       // $1E
    {0x20, "JSR", M::Absolute},        // $20
    {0x21, "AND", M::IndexedIndirect}, // $21
    {0x24, "BIT", M::ZeroPage},        // $24
    {0x25, "AND", M::ZeroPage},        // $25
    {0x26, "ROL", M::ZeroPage},        // $26
    {0x28, "PLP", M::Implied},         // $28
    {0x29, "AND", M::Immediate},       // $29
    {0x2A, "ROL", M::Accumulator},     // $2A
    {0x2C, "BIT", M::Absolute},        // $2C
    {0x2D, "AND", M::Absolute},        // $2D
    {0x2E, "ROL", M::Absolute},        // $2E
    {0x30, "BMI", M::Relative},        // $30
    {0x31, "AND", M::IndirectIndexed}, // $31
    {0x35, "AND", M::ZeroPageX},       // $35
    {0x36, "ROL", M::ZeroPageX},       // $36
    {0x38, "SEC", M::Implied},         // $38
    {0x39, "AND", M::AbsoluteY},       // $39
    {0x3D, "AND", M::AbsoluteX},       // $3D
    {0x3E, "ROL", M::AbsoluteX},       // $3E
    {0x40, "RTI", M::Implied},         // $40
    {0x41, "EOR", M::IndexedIndirect}, // $41
    {0x45, "EOR", M::ZeroPage},        // $45
    {0x46, "LSR", M::ZeroPage},        // $46
    {0x48, "PHA", M::Implied},         // $48
    {0x49, "EOR", M::Immediate},       // $49
    {0x4A, "LSR", M::Accumulator},     // $4A
    {0x4C, "JMP", M::Absolute},        // $4C
    {0x4D, "EOR", M::Absolute},        // $4D
    {0x4E, "LSR", M::Absolute},        // $4E
    {0x50, "BVC", M::Relative},        // $50
    {0x51, "EOR", M::IndirectIndexed}, // $51
    {0x55, "EOR", M::ZeroPageX},       // $55
    {0x56, "LSR", M::ZeroPageX},       // $56
    {0x58, "CLI", M::Implied},         // $58
    {0x59, "EOR", M::AbsoluteY},       // $59
    {0x5D, "EOR", M::AbsoluteX},       // $5D
    {0x5E, "LSR", M::AbsoluteX},       // $5E
    {0x60, "RTS", M::Implied},         // $60
    {0x61, "ADC", M::IndexedIndirect}, // $61
    {0x65, "ADC", M::ZeroPage},        // $65
    {0x66, "ROR", M::ZeroPage},        // $66
    {0x68, "PLA", M::Implied},         // $68
    {0x69, "ADC", M::Immediate},       // $69
    {0x6A, "ROR", M::Accumulator},     // $6A
    {0x6C, "JMP", M::Indirect},        // $6C
    {0x6D, "ADC", M::Absolute},        // $6D
    {0x6E, "ROR", M::Absolute},        // $6E
    {0x70, "BVS", M::Relative},        // $70
    {0x71, "ADC", M::IndirectIndexed}, // $71
    {0x75, "ADC", M::ZeroPageX},       // $75
    {0x78, "SEI", M::Implied},         // $78
    {0x79, "ADC", M::AbsoluteY},       // $79
    {0x7D, "ADC", M::AbsoluteX},       // $7D
    {0x81, "STA", M::IndexedIndirect}, // $81
    {0x84, "STY", M::ZeroPage},        // $84
    {0x85, "STA", M::ZeroPage},        // $85
    {0x86, "STX", M::ZeroPage},        // $86
    {0x88, "DEY", M::Implied},         // $88
    {0x8A, "TXA", M::Implied},         // $8A
    {0x8C, "STY", M::Absolute},        // $8C
    {0x8D, "STA", M::Absolute},        // $8D
    {0x8E, "STX", M::Absolute},        // $8E
    {0x90, "BCC", M::Relative},        // $90
    {0x91, "STA", M::IndirectIndexed}, // $91
    {0x94, "STY", M::ZeroPageX},       // $94
    {0x95, "STA", M::ZeroPageX},       // $95
    {0x96, "STX", M::ZeroPageY},       // $96
    {0x98, "TYA", M::Implied},         // $98
    {0x99, "STA", M::AbsoluteY},       // $99
    {0x9A, "TXS", M::Implied},         // $9A
    {0x9D, "STA", M::AbsoluteX},       // $9D
    {0xA0, "LDY", M::Immediate},       // $A0
    {0xA1, "LDA", M::IndexedIndirect}, // $A1
    {0xA2, "LDX", M::Immediate},       // $A2
    {0xA4, "LDY", M::ZeroPage},        // $A4
    {0xA5, "LDA", M::ZeroPage},        // $A5
    {0xA6, "LDX", M::ZeroPage},        // $A6
    {0xA8, "TAY", M::Implied},         // $A8
    {0xA9, "LDA", M::Immediate},       // $A9
    {0xAA, "TAX", M::Implied},         // $AA
    {0xAC, "LDY", M::Absolute},        // $AC
    {0xAD, "LDA", M::Absolute},        // $AD
    {0xAE, "LDX", M::Absolute},        // $AE
    {0xB0, "BCS", M::Relative},        // $B0
    {0xB1, "LDA", M::IndirectIndexed}, // $B1
    {0xB4, "LDY", M::ZeroPageX},       // $B4
    {0xB5, "LDA", M::ZeroPageX},       // $B5
    {0xB6, "LDX", M::ZeroPageY},       // $B6
    {0xB8, "CLV", M::Implied},         // $B8
    {0xB9, "LDA", M::AbsoluteY},       // $B9
    {0xBA, "TSX", M::Implied},         // $BA
    {0xBC, "LDY", M::AbsoluteX},       // $BC
    {0xBD, "LDA", M::AbsoluteX},       // $BD
    {0xBE, "LDX", M::AbsoluteY},       // $BE
    {0xC0, "CPY", M::Immediate},       // $C0
    {0xC1, "CMP", M::IndexedIndirect}, // $C1
    {0xC4, "CPY", M::ZeroPage},        // $C4
    {0xC5, "CMP", M::ZeroPage},        // $C5
    {0xC6, "DEC", M::ZeroPage},        // $C6
    {0xC8, "INY", M::Implied},         // $C8
    {0xC9, "CMP", M::Immediate},       // $C9
    {0xCA, "DEX", M::Implied},         // $CA
    {0xCC, "CPY", M::Absolute},        // $CC
    {0xCD, "CMP", M::Absolute},        // $CD
    {0xCE, "DEC", M::Absolute},        // $CE
    {0xD0, "BNE", M::Relative},        // $D0
    {0xD1, "CMP", M::IndirectIndexed}, // $D1
    {0xD5, "CMP", M::ZeroPageX},       // $D5
    {0xD6, "DEC", M::ZeroPageX},       // $D6
    {0xD8, "CLD", M::Implied},         // $D8
    {0xD9, "CMP", M::AbsoluteY},       // $D9
    {0xDD, "CMP", M::AbsoluteX},       // $DD
    {0xDE, "DEC", M::AbsoluteX},       // $DE
    {0xE0, "CPX", M::Immediate},       // $E0
    {0xE1, "SBC", M::IndexedIndirect}, // $E1
    {0xE4, "CPX", M::ZeroPage},        // $E4
    {0xE5, "SBC", M::ZeroPage},        // $E5
    {0xE6, "INC", M::ZeroPage},        // $E6
    {0xE8, "INX", M::Implied},         // $E8
    {0xE9, "SBC", M::Immediate},       // $E9
    {0xEA, "NOP", M::Implied},         // $EA
    {0xEC, "CPX", M::Absolute},        // $EC
    {0xED, "SBC", M::Absolute},        // $ED
    {0xEE, "INC", M::Absolute},        // $EE
    {0xF0, "BEQ", M::Relative},        // $F0
    {0xF1, "SBC", M::IndirectIndexed}, // $F1
    {0xF5, "SBC", M::ZeroPageX},       // $F5
    {0xF6, "INC", M::ZeroPageX},       // $F6
    {0xF8, "SED", M::Implied},         // $F8
    {0xF9, "SBC", M::AbsoluteY},       // $F9
    {0xFD, "SBC", M::AbsoluteX},       // $FD
    {0xFE, "INC", M::AbsoluteX},       // $FE
    {0x76, "ROR", M::ZeroPageX},       // $76
    {0x7E, "ROR", M::AbsoluteX},       // $7E
    {0x9C, "STY", M::AbsoluteX},       // $9C
    {0x9E, "STX", M::AbsoluteY},       // $9E
}};
} // namespace opcode_rows

using opcode_rows::OPCODES;

namespace opcode_rows {
constexpr std::array<std::int16_t, 256> rowIndexByCode() {
    std::array<std::int16_t, 256> index{};
    index.fill(-1);
    for (std::size_t row = 0; row < OPCODES.size(); ++row)
        index[OPCODES[row].CODE] = static_cast<std::int16_t>(row);
    return index;
}
constexpr auto ROW_OF_CODE = rowIndexByCode();
} // namespace opcode_rows

// The row of an opcode byte, nullptr for an unknown opcode.
constexpr const Opcode* findOpcode(std::uint8_t code) {
    const int row = opcode_rows::ROW_OF_CODE[code];
    return row < 0 ? nullptr : &OPCODES[static_cast<std::size_t>(row)];
}

constexpr int instructionLength(AddressMode mode) {
    return OPERANT[static_cast<std::size_t>(mode)];
}

} // namespace plinth
