/*
 * Checks the 6502 disassembler. ASMZEILE decodes one instruction into a line and advances the byte
 * index, address and remaining count it is given. ASSEMBL repeats it under ASM_HEADER for a
 * StartPosition, and OPCODES with findOpcode is the table both rely on.
 */
#include "views/disassembler.h"
#include "views/opcodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct AsmCase {
    const char* name;
    Bytes bytes;
    std::uint16_t address;
    std::string line; // from column 17: code bytes, mnemonic, operand
    int length;
};

class AsmLineTest : public ::testing::TestWithParam<AsmCase> {};

TEST_P(AsmLineTest, DecodesOneInstruction) {
    const AsmCase& c = GetParam();
    std::int32_t ix = 0;
    std::uint16_t ba = c.address;
    // The call advances ix and ba by the instruction's length and takes the same amount off ln.
    std::int32_t ln = static_cast<std::int32_t>(c.bytes.size());
    const std::string line = ASMZEILE(c.bytes, ix, ba, ln);
    EXPECT_EQ(line.substr(16), c.line);
    EXPECT_EQ(ix, c.length);
    EXPECT_EQ(ba, static_cast<std::uint16_t>(c.address + c.length));
    EXPECT_EQ(ln, static_cast<std::int32_t>(c.bytes.size()) - c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Instructions, AsmLineTest,
    ::testing::Values(
        AsmCase{"Immediate", {0xA9, 0x00}, 0x2000, "A9 00     LDA #$00", 2},
        AsmCase{"Jsr", {0x20, 0xE4, 0xFF}, 0x2000, "20 E4 FF  JSR $FFE4", 3},
        AsmCase{"JmpIndirect", {0x6C, 0xFC, 0xFF}, 0x2000, "6C FC FF  JMP ($FFFC)", 3},
        AsmCase{"BranchToItself", {0xD0, 0xFE}, 0x3000, "D0 FE     BNE $3000", 2},
        AsmCase{"BranchForward", {0x10, 0x7F}, 0x3000, "10 7F     BPL $3081", 2},
        AsmCase{"BranchWrapsBelowZero", {0xF0, 0x80}, 0x0010, "F0 80     BEQ $FF92", 2},
        AsmCase{"Accumulator", {0x0A}, 0x2000, "0A        ASL ", 1},
        AsmCase{"Implied", {0x60}, 0x2000, "60        RTS ", 1},
        AsmCase{"Unknown", {0x02, 0xEA}, 0x2000, "02        ??? ", 1},
        AsmCase{"IndexedIndirect", {0xA1, 0x80}, 0, "A1 80     LDA ($80,X)", 2},
        AsmCase{"IndirectIndexed", {0x91, 0x58}, 0, "91 58     STA ($58),Y", 2},
        AsmCase{"ZeroPageY", {0xB6, 0x10}, 0, "B6 10     LDX $10,Y", 2},
        AsmCase{"ZeroPageX", {0x76, 0x10}, 0, "76 10     ROR $10,X", 2},
        AsmCase{"AbsoluteX", {0x7E, 0x00, 0x40}, 0, "7E 00 40  ROR $4000,X", 3},
        AsmCase{"AbsoluteY", {0xBE, 0x34, 0x12}, 0, "BE 34 12  LDX $1234,Y", 3},
        AsmCase{"UndocumentedStoreY", {0x9C, 0x00, 0x40}, 0, "9C 00 40  STY $4000,X", 3},
        AsmCase{"UndocumentedStoreX", {0x9E, 0x00, 0x40}, 0, "9E 00 40  STX $4000,Y", 3},
        AsmCase{"CutShortAfterOpcode", {0xAD, 0x00}, 0, "AD??? ", 3},
        AsmCase{"CutShortTwoByte", {0xA9}, 0, "A9??? ", 2}),
    [](const auto& info) { return info.param.name; });

TEST(Disassembler, LineColumnsAndHeader) {
    const Bytes file = {0, 0, 0, 0, 0, 0, 0xA9, 0x00};
    std::int32_t ix = 6;
    std::uint16_t ba = 0x2000;
    std::int32_t ln = 2;
    // The byte number is right-aligned in five columns and the address takes four hex digits. Code
    // bytes start at column 16, padded to ten, and the mnemonic starts at 26; the header's titles
    // stand at those same columns.
    EXPECT_EQ(ASMZEILE(file, ix, ba, ln), "    6 - 2000:   A9 00     LDA #$00");
    EXPECT_EQ(ASM_HEADER.find("Adr."), 8u);
    EXPECT_EQ(ASM_HEADER.find("Code"), 16u);
    EXPECT_EQ(ASM_HEADER.find("Mnemo"), 26u);
}

TEST(Disassembler, ViewEndsWithACutShortInstruction) {
    const Bytes file = {0xEA, 0x02, 0xAD, 0x00};
    const std::vector<std::string> expected = {
        std::string(ASM_HEADER),
        "    0 - 0600:   EA        NOP ",
        "    1 - 0601:   02        ??? ",
        "    2 - 0602:   AD??? ",
    };
    // The $AD line ends the view because its operand lies past the end of the four-byte file.
    EXPECT_EQ(ASSEMBL(file, {0, 0x0600, 4}), expected);
}

TEST(Disassembler, NeverReadsPastTheFile) {
    // The start position claims 50 bytes; the file has 2. The operand is cut short.
    const Bytes file = {0x20, 0x56};
    const auto lines = ASSEMBL(file, {0, 0x2000, 50});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "    0 - 2000:   20??? ");
    std::int32_t ix = 2;
    std::uint16_t ba = 0;
    std::int32_t ln = 5;
    // Once ix reaches the file end, ASMZEILE returns an empty line and sets ln to 0, whatever ln
    // claimed.
    EXPECT_EQ(ASMZEILE(file, ix, ba, ln), "");
    EXPECT_EQ(ln, 0);
}

TEST(OpcodeTable, HoldsTheDocumentedSetAndTwoStores) {
    std::set<std::uint8_t> codes;
    for (const Opcode& row : OPCODES)
        codes.insert(row.CODE);
    // The 153 codes are the 151 documented ones plus $9C and $9E, which leaves 256 − 153 = 103
    // codes with no entry.
    EXPECT_EQ(codes.size(), 153u);
    // Entries 0..148 ascend; $76 and $7E follow, then the two stores.
    EXPECT_TRUE(std::is_sorted(OPCODES.begin(), OPCODES.begin() + 149,
                               [](const Opcode& a, const Opcode& b) { return a.CODE < b.CODE; }));
    EXPECT_EQ(OPCODES[149].CODE, 0x76);
    EXPECT_EQ(OPCODES[150].CODE, 0x7E);
    EXPECT_EQ(OPCODES[151].CODE, 0x9C);
    EXPECT_EQ(OPCODES[152].CODE, 0x9E);
    int unknown = 0;
    for (int code = 0; code < 256; ++code)
        unknown += findOpcode(code) == nullptr;
    EXPECT_EQ(unknown, 103);
}

} // namespace
