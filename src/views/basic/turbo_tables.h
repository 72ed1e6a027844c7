// The tokens Turbo-BASIC XL adds to Atari BASIC's, as its LIST shows them.
//
// A program is saved in Atari BASIC's layout; the extra statements follow the Atari ones
// ($38-$64) and the extra operators and functions follow STRIG ($55-$6D). Two more operand
// forms have no table row: $0D and six BCD bytes is a hex constant, $00 and one byte names
// variable 128 + that byte.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plinth {

constexpr std::uint8_t TURBO_FIRST_STATEMENT = 0x38;
constexpr std::uint8_t TURBO_LAST_STATEMENT = 0x64;
constexpr std::uint8_t TURBO_FIRST_OPERAND = 0x55;
constexpr std::uint8_t TURBO_DASHES = 0x54; // the "--" line
constexpr std::uint8_t TURBO_HEX_CONSTANT = 0x0D;
constexpr std::uint8_t TURBO_LONG_VARIABLE = 0x00;
constexpr std::uint8_t TURBO_LABEL_TYPE = 0xC0; // value-table type of a label or procedure

// What may follow the statement token where Turbo-BASIC XL wrote the statement. A damaged
// Atari BASIC program can hold any byte where a statement token stands; only a token with
// fitting operands tells that the program was written by Turbo-BASIC XL.
enum class TurboOperands : std::uint8_t {
    None,     // the end of the statement follows at once
    Some,     // at least one operand
    Optional, // operands or none
    Label,    // a name: a variable token or the $00 form
    EndsLine, // "--": the line ends with the token, whatever follows
};

// How a statement moves the indentation of the lines after it. FOR, NEXT and the IF without
// THEN do so too (TURBO_ATARI_BLOCKS).
enum class TurboBlock : std::uint8_t {
    None,
    Opens,
    Closes,
    Else,         // the line it begins is printed one level lower
    IfWithoutThen // opens a block when its condition ends the statement
};

struct TurboStatement {
    std::string_view text; // as LIST shows it, trailing blank included
    TurboOperands operands;
    TurboBlock block;
};

// Statement keywords, indexed by the statement token - $38.
constexpr std::array<TurboStatement, 45> TURBO_STATEMENTS = {{
    {"DPOKE ", TurboOperands::Some, TurboBlock::None},                             // $38
    {"MOVE ", TurboOperands::Some, TurboBlock::None},                              // $39
    {"-MOVE ", TurboOperands::Some, TurboBlock::None},                             // $3A
    {"*F ", TurboOperands::Optional, TurboBlock::None},                            // $3B
    {"REPEAT ", TurboOperands::None, TurboBlock::Opens},                           // $3C
    {"UNTIL ", TurboOperands::Some, TurboBlock::Closes},                           // $3D
    {"WHILE ", TurboOperands::Some, TurboBlock::Opens},                            // $3E
    {"WEND ", TurboOperands::None, TurboBlock::Closes},                            // $3F
    {"ELSE ", TurboOperands::None, TurboBlock::Else},                              // $40
    {"ENDIF ", TurboOperands::None, TurboBlock::Closes},                           // $41
    {"BPUT ", TurboOperands::Some, TurboBlock::None},                              // $42
    {"BGET ", TurboOperands::Some, TurboBlock::None},                              // $43
    {"FILLTO ", TurboOperands::Some, TurboBlock::None},                            // $44
    {"DO ", TurboOperands::None, TurboBlock::Opens},                               // $45
    {"LOOP ", TurboOperands::None, TurboBlock::Closes},                            // $46
    {"EXIT ", TurboOperands::None, TurboBlock::None},                              // $47
    {"DIR ", TurboOperands::Optional, TurboBlock::None},                           // $48
    {"LOCK ", TurboOperands::Some, TurboBlock::None},                              // $49
    {"UNLOCK ", TurboOperands::Some, TurboBlock::None},                            // $4A
    {"RENAME ", TurboOperands::Some, TurboBlock::None},                            // $4B
    {"DELETE ", TurboOperands::Some, TurboBlock::None},                            // $4C
    {"PAUSE ", TurboOperands::Some, TurboBlock::None},                             // $4D
    {"TIME$= ", TurboOperands::Some, TurboBlock::None},                            // $4E
    {"PROC ", TurboOperands::Label, TurboBlock::Opens},                            // $4F
    {"EXEC ", TurboOperands::Label, TurboBlock::None},                             // $50
    {"ENDPROC ", TurboOperands::None, TurboBlock::Closes},                         // $51
    {"FCOLOR ", TurboOperands::Some, TurboBlock::None},                            // $52
    {"*L ", TurboOperands::Optional, TurboBlock::None},                            // $53
    {"------------------------------", TurboOperands::EndsLine, TurboBlock::None}, // $54
    {"RENUM ", TurboOperands::Some, TurboBlock::None},                             // $55
    {"DEL ", TurboOperands::Some, TurboBlock::None},                               // $56
    {"DUMP ", TurboOperands::Optional, TurboBlock::None},                          // $57
    {"TRACE ", TurboOperands::Optional, TurboBlock::None},                         // $58
    {"TEXT ", TurboOperands::Some, TurboBlock::None},                              // $59
    {"BLOAD ", TurboOperands::Some, TurboBlock::None},                             // $5A
    {"BRUN ", TurboOperands::Some, TurboBlock::None},                              // $5B
    {"GO# ", TurboOperands::Label, TurboBlock::None},                              // $5C
    {"# ", TurboOperands::Label, TurboBlock::None},                                // $5D
    {"*B ", TurboOperands::Optional, TurboBlock::None},                            // $5E
    {"PAINT ", TurboOperands::Some, TurboBlock::None},                             // $5F
    {"CLS ", TurboOperands::Optional, TurboBlock::None},                           // $60
    {"DSOUND ", TurboOperands::Optional, TurboBlock::None},                        // $61
    {"CIRCLE ", TurboOperands::Some, TurboBlock::None},                            // $62
    {"%PUT ", TurboOperands::Some, TurboBlock::None},                              // $63
    {"%GET ", TurboOperands::Some, TurboBlock::None},                              // $64
}};

static_assert(TURBO_STATEMENTS.size() == TURBO_LAST_STATEMENT - TURBO_FIRST_STATEMENT + 1);
static_assert(TURBO_STATEMENTS[TURBO_DASHES - TURBO_FIRST_STATEMENT].text.size() == 30);

struct TurboAtariBlock {
    std::uint8_t token;
    TurboBlock block;
};

// Atari BASIC statements that indent in a Turbo-BASIC XL listing.
constexpr std::array<TurboAtariBlock, 3> TURBO_ATARI_BLOCKS = {{
    {0x07, TurboBlock::IfWithoutThen}, // IF
    {0x08, TurboBlock::Opens},         // FOR
    {0x09, TurboBlock::Closes},        // NEXT
}};

// Operators and functions, indexed by the operand token - $55. Word operators carry a blank
// on each side, as Atari BASIC's " AND " does.
constexpr std::array<std::string_view, 25> TURBO_OPERANDS = {
    "DPEEK",  // $55
    "&",      // $56
    "!",      // $57
    "INSTR",  // $58
    "INKEY$", // $59
    " EXOR ", // $5A
    "HEX$",   // $5B
    "DEC",    // $5C
    " DIV ",  // $5D
    "FRAC",   // $5E
    "TIME$",  // $5F
    "TIME",   // $60
    " MOD ",  // $61
    " EXEC ", // $62 ON ... EXEC
    "RND",    // $63 without argument
    "RAND",   // $64
    "TRUNC",  // $65
    "%0",     // $66
    "%1",     // $67
    "%2",     // $68
    "%3",     // $69
    " GO# ",  // $6A ON ... GO#
    "UINSTR", // $6B
    "ERR",    // $6C
    "ERL",    // $6D
};

static_assert(TURBO_OPERANDS[0x6D - TURBO_FIRST_OPERAND] == "ERL");

// The row of a Turbo-BASIC XL statement token, nullptr for any other token.
constexpr const TurboStatement* turboStatement(std::uint8_t T) {
    if (T < TURBO_FIRST_STATEMENT || T > TURBO_LAST_STATEMENT) return nullptr;
    return &TURBO_STATEMENTS[T - TURBO_FIRST_STATEMENT];
}

// How statement token T indents in a Turbo-BASIC XL listing.
constexpr TurboBlock turboBlock(std::uint8_t T) {
    if (const TurboStatement* row = turboStatement(T)) return row->block;
    for (const TurboAtariBlock& row : TURBO_ATARI_BLOCKS)
        if (row.token == T) return row.block;
    return TurboBlock::None;
}

// The text of a Turbo-BASIC XL operator or function token, nullptr for any other token.
constexpr const std::string_view* turboOperand(std::uint8_t A) {
    const std::size_t index = A - TURBO_FIRST_OPERAND;
    if (A < TURBO_FIRST_OPERAND || index >= TURBO_OPERANDS.size()) return nullptr;
    return &TURBO_OPERANDS[index];
}

} // namespace plinth
