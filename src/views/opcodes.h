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
    {0x00, "BRK", M::Implied},         // $00 BRK
    {0x01, "ORA", M::IndexedIndirect}, // $01 ORA ($nn,X)
    {0x05, "ORA", M::ZeroPage},        // $05 ORA $nn
    {0x06, "ASL", M::ZeroPage},        // $06 ASL $nn
    {0x08, "PHP", M::Implied},         // $08 PHP
    {0x09, "ORA", M::Immediate},       // $09 ORA #$nn
    {0x0A, "ASL", M::Accumulator},     // $0A ASL A
    {0x0D, "ORA", M::Absolute},        // $0D ORA $nnnn
    {0x0E, "ASL", M::Absolute},        // $0E ASL $nnnn
    {0x10, "BPL", M::Relative},        // $10 BPL $nnnn (branch)
    {0x11, "ORA", M::IndirectIndexed}, // $11 ORA ($nn),Y
    {0x15, "ORA", M::ZeroPageX},       // $15 ORA $nn,X
    {0x16, "ASL", M::ZeroPageX},       // $16 ASL $nn,X
    {0x18, "CLC", M::Implied},         // $18 CLC
    {0x19, "ORA", M::AbsoluteY},       // $19 ORA $nnnn,Y
    {0x1D, "ORA", M::AbsoluteX},       // $1D ORA $nnnn,X
    {0x1E, "ASL", M::AbsoluteX},       // $1E ASL $nnnn,X
    {0x20, "JSR", M::Absolute},        // $20 JSR $nnnn
    {0x21, "AND", M::IndexedIndirect}, // $21 AND ($nn,X)
    {0x24, "BIT", M::ZeroPage},        // $24 BIT $nn
    {0x25, "AND", M::ZeroPage},        // $25 AND $nn
    {0x26, "ROL", M::ZeroPage},        // $26 ROL $nn
    {0x28, "PLP", M::Implied},         // $28 PLP
    {0x29, "AND", M::Immediate},       // $29 AND #$nn
    {0x2A, "ROL", M::Accumulator},     // $2A ROL A
    {0x2C, "BIT", M::Absolute},        // $2C BIT $nnnn
    {0x2D, "AND", M::Absolute},        // $2D AND $nnnn
    {0x2E, "ROL", M::Absolute},        // $2E ROL $nnnn
    {0x30, "BMI", M::Relative},        // $30 BMI $nnnn (branch)
    {0x31, "AND", M::IndirectIndexed}, // $31 AND ($nn),Y
    {0x35, "AND", M::ZeroPageX},       // $35 AND $nn,X
    {0x36, "ROL", M::ZeroPageX},       // $36 ROL $nn,X
    {0x38, "SEC", M::Implied},         // $38 SEC
    {0x39, "AND", M::AbsoluteY},       // $39 AND $nnnn,Y
    {0x3D, "AND", M::AbsoluteX},       // $3D AND $nnnn,X
    {0x3E, "ROL", M::AbsoluteX},       // $3E ROL $nnnn,X
    {0x40, "RTI", M::Implied},         // $40 RTI
    {0x41, "EOR", M::IndexedIndirect}, // $41 EOR ($nn,X)
    {0x45, "EOR", M::ZeroPage},        // $45 EOR $nn
    {0x46, "LSR", M::ZeroPage},        // $46 LSR $nn
    {0x48, "PHA", M::Implied},         // $48 PHA
    {0x49, "EOR", M::Immediate},       // $49 EOR #$nn
    {0x4A, "LSR", M::Accumulator},     // $4A LSR A
    {0x4C, "JMP", M::Absolute},        // $4C JMP $nnnn
    {0x4D, "EOR", M::Absolute},        // $4D EOR $nnnn
    {0x4E, "LSR", M::Absolute},        // $4E LSR $nnnn
    {0x50, "BVC", M::Relative},        // $50 BVC $nnnn (branch)
    {0x51, "EOR", M::IndirectIndexed}, // $51 EOR ($nn),Y
    {0x55, "EOR", M::ZeroPageX},       // $55 EOR $nn,X
    {0x56, "LSR", M::ZeroPageX},       // $56 LSR $nn,X
    {0x58, "CLI", M::Implied},         // $58 CLI
    {0x59, "EOR", M::AbsoluteY},       // $59 EOR $nnnn,Y
    {0x5D, "EOR", M::AbsoluteX},       // $5D EOR $nnnn,X
    {0x5E, "LSR", M::AbsoluteX},       // $5E LSR $nnnn,X
    {0x60, "RTS", M::Implied},         // $60 RTS
    {0x61, "ADC", M::IndexedIndirect}, // $61 ADC ($nn,X)
    {0x65, "ADC", M::ZeroPage},        // $65 ADC $nn
    {0x66, "ROR", M::ZeroPage},        // $66 ROR $nn
    {0x68, "PLA", M::Implied},         // $68 PLA
    {0x69, "ADC", M::Immediate},       // $69 ADC #$nn
    {0x6A, "ROR", M::Accumulator},     // $6A ROR A
    {0x6C, "JMP", M::Indirect},        // $6C JMP ($nnnn)
    {0x6D, "ADC", M::Absolute},        // $6D ADC $nnnn
    {0x6E, "ROR", M::Absolute},        // $6E ROR $nnnn
    {0x70, "BVS", M::Relative},        // $70 BVS $nnnn (branch)
    {0x71, "ADC", M::IndirectIndexed}, // $71 ADC ($nn),Y
    {0x75, "ADC", M::ZeroPageX},       // $75 ADC $nn,X
    {0x78, "SEI", M::Implied},         // $78 SEI
    {0x79, "ADC", M::AbsoluteY},       // $79 ADC $nnnn,Y
    {0x7D, "ADC", M::AbsoluteX},       // $7D ADC $nnnn,X
    {0x81, "STA", M::IndexedIndirect}, // $81 STA ($nn,X)
    {0x84, "STY", M::ZeroPage},        // $84 STY $nn
    {0x85, "STA", M::ZeroPage},        // $85 STA $nn
    {0x86, "STX", M::ZeroPage},        // $86 STX $nn
    {0x88, "DEY", M::Implied},         // $88 DEY
    {0x8A, "TXA", M::Implied},         // $8A TXA
    {0x8C, "STY", M::Absolute},        // $8C STY $nnnn
    {0x8D, "STA", M::Absolute},        // $8D STA $nnnn
    {0x8E, "STX", M::Absolute},        // $8E STX $nnnn
    {0x90, "BCC", M::Relative},        // $90 BCC $nnnn (branch)
    {0x91, "STA", M::IndirectIndexed}, // $91 STA ($nn),Y
    {0x94, "STY", M::ZeroPageX},       // $94 STY $nn,X
    {0x95, "STA", M::ZeroPageX},       // $95 STA $nn,X
    {0x96, "STX", M::ZeroPageY},       // $96 STX $nn,Y
    {0x98, "TYA", M::Implied},         // $98 TYA
    {0x99, "STA", M::AbsoluteY},       // $99 STA $nnnn,Y
    {0x9A, "TXS", M::Implied},         // $9A TXS
    {0x9D, "STA", M::AbsoluteX},       // $9D STA $nnnn,X
    {0xA0, "LDY", M::Immediate},       // $A0 LDY #$nn
    {0xA1, "LDA", M::IndexedIndirect}, // $A1 LDA ($nn,X)
    {0xA2, "LDX", M::Immediate},       // $A2 LDX #$nn
    {0xA4, "LDY", M::ZeroPage},        // $A4 LDY $nn
    {0xA5, "LDA", M::ZeroPage},        // $A5 LDA $nn
    {0xA6, "LDX", M::ZeroPage},        // $A6 LDX $nn
    {0xA8, "TAY", M::Implied},         // $A8 TAY
    {0xA9, "LDA", M::Immediate},       // $A9 LDA #$nn
    {0xAA, "TAX", M::Implied},         // $AA TAX
    {0xAC, "LDY", M::Absolute},        // $AC LDY $nnnn
    {0xAD, "LDA", M::Absolute},        // $AD LDA $nnnn
    {0xAE, "LDX", M::Absolute},        // $AE LDX $nnnn
    {0xB0, "BCS", M::Relative},        // $B0 BCS $nnnn (branch)
    {0xB1, "LDA", M::IndirectIndexed}, // $B1 LDA ($nn),Y
    {0xB4, "LDY", M::ZeroPageX},       // $B4 LDY $nn,X
    {0xB5, "LDA", M::ZeroPageX},       // $B5 LDA $nn,X
    {0xB6, "LDX", M::ZeroPageY},       // $B6 LDX $nn,Y
    {0xB8, "CLV", M::Implied},         // $B8 CLV
    {0xB9, "LDA", M::AbsoluteY},       // $B9 LDA $nnnn,Y
    {0xBA, "TSX", M::Implied},         // $BA TSX
    {0xBC, "LDY", M::AbsoluteX},       // $BC LDY $nnnn,X
    {0xBD, "LDA", M::AbsoluteX},       // $BD LDA $nnnn,X
    {0xBE, "LDX", M::AbsoluteY},       // $BE LDX $nnnn,Y
    {0xC0, "CPY", M::Immediate},       // $C0 CPY #$nn
    {0xC1, "CMP", M::IndexedIndirect}, // $C1 CMP ($nn,X)
    {0xC4, "CPY", M::ZeroPage},        // $C4 CPY $nn
    {0xC5, "CMP", M::ZeroPage},        // $C5 CMP $nn
    {0xC6, "DEC", M::ZeroPage},        // $C6 DEC $nn
    {0xC8, "INY", M::Implied},         // $C8 INY
    {0xC9, "CMP", M::Immediate},       // $C9 CMP #$nn
    {0xCA, "DEX", M::Implied},         // $CA DEX
    {0xCC, "CPY", M::Absolute},        // $CC CPY $nnnn
    {0xCD, "CMP", M::Absolute},        // $CD CMP $nnnn
    {0xCE, "DEC", M::Absolute},        // $CE DEC $nnnn
    {0xD0, "BNE", M::Relative},        // $D0 BNE $nnnn (branch)
    {0xD1, "CMP", M::IndirectIndexed}, // $D1 CMP ($nn),Y
    {0xD5, "CMP", M::ZeroPageX},       // $D5 CMP $nn,X
    {0xD6, "DEC", M::ZeroPageX},       // $D6 DEC $nn,X
    {0xD8, "CLD", M::Implied},         // $D8 CLD
    {0xD9, "CMP", M::AbsoluteY},       // $D9 CMP $nnnn,Y
    {0xDD, "CMP", M::AbsoluteX},       // $DD CMP $nnnn,X
    {0xDE, "DEC", M::AbsoluteX},       // $DE DEC $nnnn,X
    {0xE0, "CPX", M::Immediate},       // $E0 CPX #$nn
    {0xE1, "SBC", M::IndexedIndirect}, // $E1 SBC ($nn,X)
    {0xE4, "CPX", M::ZeroPage},        // $E4 CPX $nn
    {0xE5, "SBC", M::ZeroPage},        // $E5 SBC $nn
    {0xE6, "INC", M::ZeroPage},        // $E6 INC $nn
    {0xE8, "INX", M::Implied},         // $E8 INX
    {0xE9, "SBC", M::Immediate},       // $E9 SBC #$nn
    {0xEA, "NOP", M::Implied},         // $EA NOP
    {0xEC, "CPX", M::Absolute},        // $EC CPX $nnnn
    {0xED, "SBC", M::Absolute},        // $ED SBC $nnnn
    {0xEE, "INC", M::Absolute},        // $EE INC $nnnn
    {0xF0, "BEQ", M::Relative},        // $F0 BEQ $nnnn (branch)
    {0xF1, "SBC", M::IndirectIndexed}, // $F1 SBC ($nn),Y
    {0xF5, "SBC", M::ZeroPageX},       // $F5 SBC $nn,X
    {0xF6, "INC", M::ZeroPageX},       // $F6 INC $nn,X
    {0xF8, "SED", M::Implied},         // $F8 SED
    {0xF9, "SBC", M::AbsoluteY},       // $F9 SBC $nnnn,Y
    {0xFD, "SBC", M::AbsoluteX},       // $FD SBC $nnnn,X
    {0xFE, "INC", M::AbsoluteX},       // $FE INC $nnnn,X
    {0x76, "ROR", M::ZeroPageX},       // $76 ROR $nn,X
    {0x7E, "ROR", M::AbsoluteX},       // $7E ROR $nnnn,X
    {0x9C, "STY", M::AbsoluteX},       // $9C STY $nnnn,X
    {0x9E, "STX", M::AbsoluteY},       // $9E STX $nnnn,Y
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
