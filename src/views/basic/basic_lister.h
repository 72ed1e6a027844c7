// Decoding of a saved (tokenized) Atari BASIC or Turbo-BASIC XL program, one program line at
// a time.
//
// A saved program is a 14-byte header of seven addresses, then the variable name table at
// file offset 14, the variable value table and the statement table. An Atari address X lies
// at file offset X - VNT + 14. Everything here is read from the file and checked against it:
// a damaged file ends the listing, it never makes the lister read outside the file or loop.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plinth {

// The header of a saved program: LOMEM, VNT, VNTE, VVT, STMTAB, STMCUR, STARP, as
// little-endian words. The lister needs only VNT, VNTE and STMTAB.
struct RHEADER {
    std::array<std::uint8_t, 14> SEQUENZ{};

    std::uint16_t VNT() const { return word(1); }
    std::uint16_t VNTE() const { return word(2); }
    std::uint16_t VVT() const { return word(3); }
    std::uint16_t STMTAB() const { return word(4); }

  private:
    std::uint16_t word(int index) const;
};

// One program line: line number, length of the whole line (the offset of the next one),
// offset of the end of the first statement, the first statement's token, then its operands.
struct RZEILE {
    std::array<std::uint8_t, 256> DATEN{};

    std::uint16_t ZEILEN_NR() const { return DATEN[0] | DATEN[1] << 8; }
    std::uint8_t ZEILEN_LN() const { return DATEN[2]; }
    std::uint8_t TOKEN_LN() const { return DATEN[3]; }
    std::uint8_t TOKEN() const { return DATEN[4]; }
};

// Why the listing ended.
enum class BasicEnd {
    None,             // not ended yet
    EndLine,          // the end-of-program line 32768 was reached
    UnknownStatement, // a statement token the dialect lacks; the line was listed with "???"
    Damaged,          // a line lies outside the file, is shorter than 6 bytes, or is missing
};

constexpr std::uint16_t BASIC_END_LINE = 32768;

// Turbo-BASIC XL saves in Atari BASIC's layout and adds tokens; its LIST also indents blocks.
enum class BasicDialect { AtariBasic, TurboBasicXl };

// THEN at index `then` of a line is followed by a line number (a constant below 1000000,
// exponent $40-$42) rather than by a statement's offset byte and token.
bool lineNumberAfterThen(std::span<const std::uint8_t> line, std::size_t then);

class BasicLister {
  public:
    // file: the saved program as loaded (APUFFER[0..I_MAX]); it must outlive the lister.
    explicit BasicLister(std::span<const std::uint8_t> file) : file_(file) {}

    // Reads the header and sets ST_VARTAB, EN_VARTAB and NX_LINE. A file shorter than the
    // header reads as zeros beyond its end, which makes the first line fall outside it.
    void LESEHEADER();

    // Reads the variable names into VARTAB. Only the 256 names that variable tokens can
    // address are kept (Atari BASIC's reach 128 of them); a name cut off by the end of the
    // table or of the file keeps the characters read so far.
    void LESEVARLISTE();

    // Sets dialect: Turbo-BASIC XL when the value table holds a label or any line from
    // NX_LINE to the end line carries a token only Turbo-BASIC XL writes, else Atari BASIC.
    // Every line is looked at before the first is listed, as a mark may first come late.
    // Must run after LESEHEADER; NX_LINE is left as it was.
    void recogniseDialect();

    // Decodes the line at file offset Z_IX and sets NX_LINE to the line after it. Returns
    // nothing at the end line 32768 or when the line is damaged (END says which). A
    // statement token the dialect lacks (above $37, or $64 for Turbo-BASIC XL) sets BRK: the
    // line is returned up to the fault with "???". A Turbo-BASIC XL line is indented by the
    // blocks that the lines listed before it opened.
    std::optional<std::string> BASICZEILE(std::int32_t Z_IX);

    RHEADER HEADER;
    RZEILE TK_ZEILE;
    std::int32_t ST_VARTAB = 0;
    std::int32_t EN_VARTAB = 0;
    std::int32_t NX_LINE = 0;
    std::array<std::string, 256> VARTAB;
    bool BRK = false;
    BasicEnd END = BasicEnd::None;
    std::uint16_t errorLine = 0; // line number of the unknown statement
    BasicDialect dialect = BasicDialect::AtariBasic;

  private:
    bool holds(std::int32_t offset, std::int32_t count) const;
    bool isEndLine(std::int32_t offset) const;
    bool labelInValueTable() const;
    bool copyLine(std::int32_t Z_IX);
    std::optional<std::string> stop(BasicEnd reason);
    void unknownStatement();
    bool turbo() const { return dialect == BasicDialect::TurboBasicXl; }
    std::optional<std::string_view> keyword(std::uint8_t T) const;
    bool endsLine(std::uint8_t T) const;
    std::size_t indentation(std::uint8_t first) const;
    void beginStatement(std::uint8_t T);
    void endStatement();
    void decodeOperands(std::string& BZ);
    bool appendOperand(std::string& BZ, int& IX);
    bool appendThen(std::string& BZ, int& IX);
    bool nextStatement(std::string& BZ, int& IX);
    bool thenLineNumber(int IX) const;
    bool appendConstant(std::string& BZ, int& IX, bool hex) const;
    bool appendLongVariable(std::string& BZ, int& IX) const;
    bool appendString(std::string& BZ, int& IX) const;
    void appendText(std::string& BZ, int IX, bool convert) const;

    std::span<const std::uint8_t> file_;
    std::size_t level_ = 0;      // blocks open before the next line (Turbo-BASIC XL)
    bool ifWithoutThen_ = false; // the statement being decoded is an IF that saw no THEN yet
};

// The error box for a file that is no saved program at all (a listing saved as text, say),
// the same in both languages.
std::string notBasicMessage();

// The text of the error box for an unknown statement token, the same in both languages.
std::string unknownStatementMessage(std::uint16_t lineNumber);

} // namespace plinth
