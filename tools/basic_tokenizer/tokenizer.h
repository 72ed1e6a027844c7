// A small Atari BASIC tokenizer: writes program text as the file that BASIC's SAVE writes.
//
// It covers what the tests and sample programs use: every statement keyword, the operators
// and functions, numeric and string constants, scalar, string and array variables, several
// statements per line, IF ... THEN with a line number or a statement, ON ... GOTO / GOSUB,
// and REM / DATA text. Keywords are upper case and must stand as words ("IF A=1 THEN 20",
// not "IFA=1THEN20"); ":" separates statements; REM and DATA take the rest of the line.
// Program text is ATASCII: bytes below $20 and above $7F stand for graphics and inverse
// characters.
//
// The saved file: a header of seven addresses (LOMEM, VNT, VNTE, VVT, STMTAB, STMCUR, STARP,
// relative to LOMEM as BASIC writes them), the variable name table (last character of each
// name with bit 7 set, a zero byte after the last), the value table (eight bytes per
// variable), the program lines in ascending order and, last, the immediate-mode line 32768
// that held the SAVE command.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace basic_tokenizer {

using Bytes = std::vector<std::uint8_t>;

// Tokenizes the program, one numbered line per text line; blank text lines are skipped and
// lines are stored in ascending line-number order. Throws std::invalid_argument naming the
// line for text it cannot tokenize, a line number given twice, a line longer than 255 bytes
// or more than 128 variables.
Bytes tokenize(std::string_view program, std::string_view saveCommand = "SAVE \"D:PROGRAM.BAS\"");

} // namespace basic_tokenizer
