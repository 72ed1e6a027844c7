#include "views/disassembler.h"

#include "views/columns.h"
#include "views/opcodes.h"

#include <algorithm>

namespace plinth {

namespace {

// The longest line, "12345 - FFFF:   6C FC FF  JMP ($FFFC)"; the lines of a 32 KB file
// fill about a megabyte of heap, so no line asks for more than it can use.
constexpr std::size_t LINE_CAPACITY = 37;

// The one or two bytes after the opcode, padded to columns 19-26.
void appendOperandBytes(std::string& line, std::span<const std::uint8_t> bytes) {
    line += ' ';
    appendHex(line, bytes[0], 2);
    if (bytes.size() == 1) {
        line += "     ";
        return;
    }
    line += ' ';
    appendHex(line, bytes[1], 2);
    line += "  ";
}

// Relative branches count from the address after the two-byte instruction.
std::uint16_t branchTarget(std::uint16_t BA, std::uint8_t offset) {
    return static_cast<std::uint16_t>(BA + 2 + static_cast<std::int8_t>(offset));
}

// The operand text: its prefix, the value in hex, its suffix.
struct OperandShape {
    std::string_view prefix;
    std::string_view suffix;
};

OperandShape shapeOf(AddressMode mode) {
    using M = AddressMode;
    switch (mode) {
    case M::Immediate:
        return {"#$", ""};
    case M::IndexedIndirect:
        return {"($", ",X)"};
    case M::IndirectIndexed:
        return {"($", "),Y"};
    case M::ZeroPageX:
    case M::AbsoluteX:
        return {"$", ",X"};
    case M::ZeroPageY:
    case M::AbsoluteY:
        return {"$", ",Y"};
    case M::Indirect:
        return {"($", ")"};
    default:
        return {"$", ""};
    }
}

void appendOperand(std::string& line, AddressMode mode, std::span<const std::uint8_t> bytes,
                   std::uint16_t BA) {
    if (bytes.empty()) return; // implied and accumulator: no operand, not even "A"
    const OperandShape shape = shapeOf(mode);
    line += shape.prefix;
    if (mode == AddressMode::Relative)
        appendHex(line, branchTarget(BA, bytes[0]), 4);
    else if (bytes.size() == 1)
        appendHex(line, bytes[0], 2);
    else
        appendHex(line, bytes[0] | (bytes[1] << 8), 4);
    line += shape.suffix;
}

} // namespace

std::string ASMZEILE(std::span<const std::uint8_t> file, std::int32_t& IX, std::uint16_t& BA,
                     std::int32_t& LN) {
    const std::int64_t inFile = static_cast<std::int64_t>(file.size()) - IX;
    if (IX < 0 || inFile <= 0 || LN <= 0) {
        LN = 0;
        return {};
    }
    LN = static_cast<std::int32_t>(std::min<std::int64_t>(LN, inFile));
    const std::uint8_t code = file[static_cast<std::size_t>(IX)];
    std::string line;
    line.reserve(LINE_CAPACITY);
    appendRightAligned(line, IX, 5);
    line += " - ";
    appendHex(line, BA, 4);
    line += ":   ";
    appendHex(line, code, 2);

    const Opcode* op = findOpcode(code);
    const int length = op ? instructionLength(op->TYP) : 1;
    if (length == 1) line += "        ";
    if (!op || LN < length) {
        line += "??? ";
    } else {
        const auto operand =
            file.subspan(static_cast<std::size_t>(IX) + 1, static_cast<std::size_t>(length - 1));
        if (length > 1) appendOperandBytes(line, operand);
        line += op->MNE;
        line += ' ';
        appendOperand(line, op->TYP, operand, BA);
    }
    LN -= length;
    BA = static_cast<std::uint16_t>(BA + length);
    IX += length;
    return line;
}

std::vector<std::string> ASSEMBL(std::span<const std::uint8_t> file, StartPosition START) {
    std::vector<std::string> lines;
    // Most 6502 code averages two bytes an instruction; growing the vector is what costs.
    lines.reserve(static_cast<std::size_t>(std::max(START.LN, 0)) / 2 + 2);
    lines.emplace_back(ASM_HEADER);
    while (START.LN > 0) {
        std::string line = ASMZEILE(file, START.K, START.AD, START.LN);
        if (line.empty()) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace plinth
