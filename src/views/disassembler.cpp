#include "views/disassembler.h"

#include "core/text.h"
#include "views/columns.h"
#include "views/opcodes.h"

#include <algorithm>

namespace plinth {

namespace {

std::string hex2(std::uint8_t b) {
    return DEZTOHEX(b, 2);
}

// The one or two bytes after the opcode, padded to columns 19-26.
std::string operandBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() == 1) return ' ' + hex2(bytes[0]) + "     ";
    return ' ' + hex2(bytes[0]) + ' ' + hex2(bytes[1]) + "  ";
}

// Relative branches count from the address after the two-byte instruction.
std::uint16_t branchTarget(std::uint16_t BA, std::uint8_t offset) {
    return static_cast<std::uint16_t>(BA + 2 + static_cast<std::int8_t>(offset));
}

std::string operandText(AddressMode mode, std::span<const std::uint8_t> bytes, std::uint16_t BA) {
    using M = AddressMode;
    const std::string zp = bytes.empty() ? std::string() : hex2(bytes[0]);
    const std::string abs = bytes.size() < 2 ? std::string() : hex2(bytes[1]) + zp;
    switch (mode) {
    case M::Implied:
    case M::Accumulator:
        return {};
    case M::Immediate:
        return "#$" + zp;
    case M::IndexedIndirect:
        return "($" + zp + ",X)";
    case M::IndirectIndexed:
        return "($" + zp + "),Y";
    case M::ZeroPage:
        return '$' + zp;
    case M::ZeroPageX:
        return '$' + zp + ",X";
    case M::ZeroPageY:
        return '$' + zp + ",Y";
    case M::Absolute:
        return '$' + abs;
    case M::AbsoluteX:
        return '$' + abs + ",X";
    case M::AbsoluteY:
        return '$' + abs + ",Y";
    case M::Indirect:
        return "($" + abs + ')';
    case M::Relative:
        return '$' + DEZTOHEX(branchTarget(BA, bytes[0]), 4);
    }
    return {};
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
    std::string line = rightAligned(IX, 5) + " - " + DEZTOHEX(BA, 4) + ":   " + hex2(code);

    const Opcode* op = findOpcode(code);
    const int length = op ? instructionLength(op->TYP) : 1;
    if (length == 1) line += std::string(8, ' ');
    if (!op || LN < length) {
        line += "??? ";
    } else {
        const auto operand =
            file.subspan(static_cast<std::size_t>(IX) + 1, static_cast<std::size_t>(length - 1));
        if (length > 1) line += operandBytes(operand);
        line += std::string(op->MNE) + ' ' + operandText(op->TYP, operand, BA);
    }
    LN -= length;
    BA = static_cast<std::uint16_t>(BA + length);
    IX += length;
    return line;
}

std::vector<std::string> ASSEMBL(std::span<const std::uint8_t> file, StartPosition START) {
    std::vector<std::string> lines{std::string(ASM_HEADER)};
    while (START.LN > 0) {
        std::string line = ASMZEILE(file, START.K, START.AD, START.LN);
        if (line.empty()) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace plinth
