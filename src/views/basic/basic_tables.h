// The Atari BASIC token tables as the lister shows them.
//
// A statement keyword keeps its trailing blank, so a statement without operands ("RETURN ")
// lists with a blank at the end; POP alone has none. Operator texts carry their own blanks
// (" TO ", " THEN "); the ON ... GOTO / GOSUB forms ($17, $18) have no leading blank.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plinth {

constexpr std::uint8_t BASIC_REM = 0x00;
constexpr std::uint8_t BASIC_DATA = 0x01;
constexpr std::uint8_t BASIC_LAST_STATEMENT = 0x37; // ERROR -, a line saved with its syntax error

// Operand tokens with a meaning of their own. A number is followed by six BCD bytes, a string
// by its length byte and characters, the end of a statement by the next statement's offset
// byte and token.
constexpr std::uint8_t BASIC_NUMBER = 0x0E;
constexpr std::uint8_t BASIC_STRING = 0x0F;
constexpr std::uint8_t BASIC_END_OF_STATEMENT = 0x14;
constexpr std::uint8_t BASIC_END_OF_LINE = 0x16;
constexpr std::uint8_t BASIC_THEN = 0x1B;
constexpr std::uint8_t BASIC_FIRST_VARIABLE = 0x80;
constexpr std::uint8_t ATASCII_EOL = 0x9B; // ends the text of REM, DATA and ERROR -

// Statement keywords, indexed by the statement token.
constexpr std::array<std::string_view, 56> TOKENLST = {
    "REM ",      // $00
    "DATA ",     // $01
    "INPUT ",    // $02
    "COLOR ",    // $03
    "LIST ",     // $04
    "ENTER ",    // $05
    "LET ",      // $06
    "IF ",       // $07
    "FOR ",      // $08
    "NEXT ",     // $09
    "GOTO ",     // $0A
    "GO TO ",    // $0B
    "GOSUB ",    // $0C
    "TRAP ",     // $0D
    "BYE ",      // $0E
    "CONT ",     // $0F
    "COM ",      // $10
    "CLOSE ",    // $11
    "CLR ",      // $12
    "DEG ",      // $13
    "DIM ",      // $14
    "END ",      // $15
    "NEW ",      // $16
    "OPEN ",     // $17
    "LOAD ",     // $18
    "SAVE ",     // $19
    "STATUS ",   // $1A
    "NOTE ",     // $1B
    "POINT ",    // $1C
    "XIO ",      // $1D
    "ON ",       // $1E
    "POKE ",     // $1F
    "PRINT ",    // $20
    "RAD ",      // $21
    "READ ",     // $22
    "RESTORE ",  // $23
    "RETURN ",   // $24
    "RUN ",      // $25
    "STOP ",     // $26
    "POP",       // $27
    "? ",        // $28
    "GET ",      // $29
    "PUT ",      // $2A
    "GRAPHICS ", // $2B
    "PLOT ",     // $2C
    "POSITION ", // $2D
    "DOS ",      // $2E
    "DRAWTO ",   // $2F
    "SETCOLOR ", // $30
    "LOCATE ",   // $31
    "SOUND ",    // $32
    "LPRINT ",   // $33
    "CSAVE ",    // $34
    "CLOAD ",    // $35
    "",          // $36 implied LET
    "ERROR - ",  // $37
};

static_assert(TOKENLST[0x36].empty() && TOKENLST[0x37] == "ERROR - ");

// Operators and functions, indexed by the operand token. $00-$11 are no operators: constants,
// variables and the end tokens are decoded before this table is consulted.
constexpr std::array<std::string_view, 85> OPERANDLIST = {
    "",       "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", // $00-$11
    ",",                                                                          // $12
    "$",                                                                          // $13
    ":",      // $14 end of statement
    ";",      // $15
    "EOL",    // $16 end of line, never shown
    "GOTO ",  // $17 ON ... GOTO
    "GOSUB ", // $18 ON ... GOSUB
    " TO ",   // $19
    " STEP ", // $1A
    " THEN ", // $1B
    "#",      // $1C
    "<=",     // $1D
    "<>",     // $1E
    ">=",     // $1F
    "<",      // $20
    ">",      // $21
    "=",      // $22
    "^",      // $23
    "*",      // $24
    "+",      // $25
    "-",      // $26
    "/",      // $27
    " NOT ",  // $28
    " OR ",   // $29
    " AND ",  // $2A
    "(",      // $2B
    ")",      // $2C
    "=",      // $2D numeric assignment
    "=",      // $2E string assignment
    "<=",     // $2F string comparisons $2F-$34
    "<>",     // $30
    ">=",     // $31
    "<",      // $32
    ">",      // $33
    "=",      // $34
    "+",      // $35 unary
    "-",      // $36 unary
    "(",      // $37 substring
    "(",      // $38 array element
    "(",      // $39 DIM of an array
    "(",      // $3A function argument
    "(",      // $3B DIM of a string
    ",",      // $3C between subscripts
    "STR$",   // $3D
    "CHR$",   // $3E
    "USR",    // $3F
    "ASC",    // $40
    "VAL",    // $41
    "LEN",    // $42
    "ADR",    // $43
    "ATN",    // $44
    "COS",    // $45
    "PEEK",   // $46
    "SIN",    // $47
    "RND",    // $48
    "FRE",    // $49
    "EXP",    // $4A
    "LOG",    // $4B
    "CLOG",   // $4C
    "SQR",    // $4D
    "SGN",    // $4E
    "ABS",    // $4F
    "INT",    // $50
    "PADDLE", // $51
    "STICK",  // $52
    "PTRIG",  // $53
    "STRIG",  // $54
};

static_assert(OPERANDLIST[0x12] == "," && OPERANDLIST[0x54] == "STRIG");

// ATASCII graphics characters $00-$1F to the nearest PC display byte.
constexpr std::array<std::uint8_t, 32> GZ = {
    0x07, 0x19, 0x05, 0x04, 0x17, 0x02, 0x2F, 0x5C, 0x2F, 0x2E, 0x5C, 0x60, 0x60, 0x06, 0x06, 0x2E,
    0x0C, 0x20, 0x06, 0x10, 0x07, 0x06, 0x05, 0x16, 0x15, 0x05, 0x03, 0x0F, 0x18, 0x12, 0x1B, 0x1A,
};

// ATASCII $7B-$7F: spade, bar, clear-screen arrow, back-space arrow, tab arrow.
constexpr std::array<std::uint8_t, 5> SZ = {0x08, 0x7C, 0x0B, 0x11, 0x3E};

} // namespace plinth
