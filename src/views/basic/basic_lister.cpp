#include "views/basic/basic_lister.h"

#include "views/basic/atascii.h"
#include "views/basic/basic_tables.h"
#include "views/basic/bcd.h"
#include "views/basic/turbo_marks.h"
#include "views/basic/turbo_tables.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr int LINE_HEADER = 5;
constexpr int SHORTEST_LINE = 6; // header and the end-of-line token
// Names are kept whole: BASIC takes a name as long as its 128-byte input line allows. A
// longer one comes from a damaged table and is cut here, so that a line of 250 variable
// tokens stays a line and not megabytes.
constexpr std::size_t LONGEST_NAME = 255;
constexpr std::size_t VALUE_ENTRY = 8; // type, number and six value bytes

} // namespace

bool lineNumberAfterThen(std::span<const std::uint8_t> line, std::size_t then) {
    return then + 2 < line.size() && line[then + 1] == BASIC_NUMBER && line[then + 2] >= 0x40 &&
           line[then + 2] <= 0x42;
}

std::uint16_t RHEADER::word(int index) const {
    return SEQUENZ[2 * index] | SEQUENZ[2 * index + 1] << 8;
}

bool BasicLister::holds(std::int32_t offset, std::int32_t count) const {
    return offset >= 0 &&
           static_cast<std::int64_t>(offset) + count <= static_cast<std::int64_t>(file_.size());
}

bool BasicLister::isEndLine(std::int32_t offset) const {
    return holds(offset, 2) && (file_[offset] | file_[offset + 1] << 8) == BASIC_END_LINE;
}

void BasicLister::LESEHEADER() {
    HEADER = {};
    const std::size_t count = std::min(file_.size(), HEADER.SEQUENZ.size());
    std::copy_n(file_.begin(), count, HEADER.SEQUENZ.begin());
    ST_VARTAB = 14;
    EN_VARTAB = std::int32_t{HEADER.VNTE()} - HEADER.VNT() + 14;
    NX_LINE = std::int32_t{HEADER.STMTAB()} - HEADER.VNT() + 14;
}

void BasicLister::LESEVARLISTE() {
    VARTAB.fill({});
    const std::int32_t end = std::min<std::int64_t>(EN_VARTAB, file_.size());
    std::int32_t IX = ST_VARTAB;
    std::size_t VNUM = 0;
    while (IX < end && VNUM < VARTAB.size()) {
        std::string VNAM;
        std::uint8_t A = 0;
        do {
            A = file_[static_cast<std::size_t>(IX++)];
            const char B = static_cast<char>(A & 0x7F);
            if ((B > '/' || B == '$') && VNAM.size() < LONGEST_NAME) VNAM += B;
        } while ((A & 0x80) == 0 && IX < end);
        VARTAB[VNUM++] = std::move(VNAM);
    }
}

void BasicLister::recogniseDialect() {
    dialect = BasicDialect::AtariBasic;
    if (labelInValueTable()) {
        dialect = BasicDialect::TurboBasicXl;
        return;
    }
    const std::int32_t first = NX_LINE;
    for (std::int32_t at = first; !isEndLine(at) && copyLine(at); at = NX_LINE) {
        if (turboMarkIn(std::span(TK_ZEILE.DATEN).first(TK_ZEILE.ZEILEN_LN()))) {
            dialect = BasicDialect::TurboBasicXl;
            break;
        }
    }
    NX_LINE = first;
}

// The value table runs from VVT to the statement table, one entry per name.
bool BasicLister::labelInValueTable() const {
    const std::int64_t begin = std::int64_t{HEADER.VVT()} - HEADER.VNT() + 14;
    const std::int64_t end = std::min<std::int64_t>(NX_LINE, file_.size());
    for (std::int64_t at = std::max<std::int64_t>(begin, 0); at < end; at += VALUE_ENTRY)
        if (file_[static_cast<std::size_t>(at)] == TURBO_LABEL_TYPE) return true;
    return false;
}

std::optional<std::string> BasicLister::stop(BasicEnd reason) {
    END = reason;
    return std::nullopt;
}

void BasicLister::unknownStatement() {
    BRK = true;
    END = BasicEnd::UnknownStatement;
    errorLine = TK_ZEILE.ZEILEN_NR();
}

// A line whose length byte is below its first statement's end is taken to be that long.
// Turbo-BASIC XL saves a "--" line as its header and the token alone.
bool BasicLister::copyLine(std::int32_t Z_IX) {
    if (!holds(Z_IX, LINE_HEADER)) return false;
    auto& D = TK_ZEILE.DATEN;
    std::copy_n(file_.begin() + Z_IX, LINE_HEADER, D.begin());
    D[2] = std::max(D[2], D[3]);
    const int length = D[2];
    const int shortest = D[4] == TURBO_DASHES ? LINE_HEADER : SHORTEST_LINE;
    if (length < shortest || !holds(Z_IX, length)) return false;
    std::copy_n(file_.begin() + Z_IX, length, D.begin());
    D[2] = static_cast<std::uint8_t>(length);
    NX_LINE = Z_IX + length;
    return true;
}

std::optional<std::string> BasicLister::BASICZEILE(std::int32_t Z_IX) {
    if (isEndLine(Z_IX)) return stop(BasicEnd::EndLine);
    if (!copyLine(Z_IX)) return stop(BasicEnd::Damaged);
    std::string BZ = std::to_string(TK_ZEILE.ZEILEN_NR()) + " ";
    const std::uint8_t TOKEN = TK_ZEILE.TOKEN();
    const auto word = keyword(TOKEN);
    if (!word) {
        unknownStatement();
        return BZ + "???";
    }
    BZ.append(indentation(TOKEN), ' ');
    BZ += *word;
    beginStatement(TOKEN);
    if (TOKEN == BASIC_REM || TOKEN == BASIC_DATA)
        appendText(BZ, LINE_HEADER, true);
    else if (!endsLine(TOKEN))
        decodeOperands(BZ);
    endStatement();
    return BZ;
}

std::optional<std::string_view> BasicLister::keyword(std::uint8_t T) const {
    if (T <= BASIC_LAST_STATEMENT) return TOKENLST[T];
    if (const TurboStatement* row = turboStatement(T); row && turbo()) return row->text;
    return std::nullopt;
}

bool BasicLister::endsLine(std::uint8_t T) const {
    const TurboStatement* row = turboStatement(T);
    return turbo() && row && row->operands == TurboOperands::EndsLine;
}

// Two blanks a level; a line that begins by closing a block stands at the block's own level.
std::size_t BasicLister::indentation(std::uint8_t first) const {
    if (!turbo()) return 0;
    const TurboBlock block = turboBlock(first);
    const bool lower = (block == TurboBlock::Closes || block == TurboBlock::Else) && level_ > 0;
    return 2 * (lower ? level_ - 1 : level_);
}

void BasicLister::beginStatement(std::uint8_t T) {
    if (!turbo()) return;
    switch (turboBlock(T)) {
    case TurboBlock::Opens:
        ++level_;
        break;
    case TurboBlock::Closes:
        if (level_ > 0) --level_;
        break;
    case TurboBlock::IfWithoutThen:
        ifWithoutThen_ = true;
        break;
    case TurboBlock::None:
    case TurboBlock::Else:
        break;
    }
}

// An IF whose statement ends without THEN opens a block up to its ENDIF.
void BasicLister::endStatement() {
    if (ifWithoutThen_) ++level_;
    ifWithoutThen_ = false;
}

void BasicLister::decodeOperands(std::string& BZ) {
    int IX = LINE_HEADER;
    while (IX < TK_ZEILE.ZEILEN_LN() && appendOperand(BZ, IX)) {
    }
}

// Appends the operand at IX and moves IX past it. Returns false when the line ends with it.
bool BasicLister::appendOperand(std::string& BZ, int& IX) {
    const std::uint8_t A = TK_ZEILE.DATEN[IX];
    if (A == BASIC_END_OF_LINE) return false;
    if (A == BASIC_NUMBER) return appendConstant(BZ, IX, false);
    if (A == BASIC_STRING) return appendString(BZ, IX);
    if (A >= BASIC_FIRST_VARIABLE) {
        BZ += VARTAB[A - BASIC_FIRST_VARIABLE];
        ++IX;
        return true;
    }
    if (A == BASIC_END_OF_STATEMENT) {
        BZ += ':';
        endStatement();
        IX += 2;
        return nextStatement(BZ, IX);
    }
    if (A == BASIC_THEN) return appendThen(BZ, IX);
    if (turbo() && A == TURBO_HEX_CONSTANT) return appendConstant(BZ, IX, true);
    if (turbo() && A == TURBO_LONG_VARIABLE) return appendLongVariable(BZ, IX);
    // Bytes that are no operand token here show nothing and are stepped over.
    if (A < OPERANDLIST.size())
        BZ += OPERANDLIST[A];
    else if (const std::string_view* text = turboOperand(A); text && turbo())
        BZ += *text;
    ++IX;
    return true;
}

bool BasicLister::appendThen(std::string& BZ, int& IX) {
    BZ += OPERANDLIST[BASIC_THEN];
    ifWithoutThen_ = false;
    if (thenLineNumber(IX)) {
        ++IX;
        return true;
    }
    IX += 2;
    return nextStatement(BZ, IX);
}

bool BasicLister::thenLineNumber(int IX) const {
    return lineNumberAfterThen(std::span(TK_ZEILE.DATEN).first(TK_ZEILE.ZEILEN_LN()),
                               static_cast<std::size_t>(IX));
}

// The statement token at IX after ":" or THEN. Returns false when the line ends with it:
// an unknown token, REM or DATA (their text runs to the end of the line), "--", or no token
// left.
bool BasicLister::nextStatement(std::string& BZ, int& IX) {
    if (IX >= TK_ZEILE.ZEILEN_LN()) return false;
    const std::uint8_t T = TK_ZEILE.DATEN[IX];
    const auto word = keyword(T);
    if (!word) {
        BZ += "???";
        unknownStatement();
        return false;
    }
    BZ += *word;
    ++IX;
    beginStatement(T);
    if (T == BASIC_REM || T == BASIC_DATA) {
        appendText(BZ, IX, false);
        return false;
    }
    return !endsLine(T);
}

// The zero constant is stored as six zero bytes; its exponent is read as $40.
bool BasicLister::appendConstant(std::string& BZ, int& IX, bool hex) const {
    if (IX + 6 >= TK_ZEILE.ZEILEN_LN()) return false;
    std::array<std::uint8_t, 6> number{};
    std::copy_n(TK_ZEILE.DATEN.begin() + IX + 1, number.size(), number.begin());
    if (number[0] == 0) number[0] = 0x40;
    BZ += hex ? hexConstantText(number) : BCDTOSTRING(number);
    IX += 7;
    return true;
}

// Turbo-BASIC XL's variables 128-255: $00 and the number - 128. A byte above 127 names no
// variable and shows nothing.
bool BasicLister::appendLongVariable(std::string& BZ, int& IX) const {
    if (IX + 1 >= TK_ZEILE.ZEILEN_LN()) return false;
    const std::size_t number = 128 + std::size_t{TK_ZEILE.DATEN[IX + 1]};
    if (number < VARTAB.size()) BZ += VARTAB[number];
    IX += 2;
    return true;
}

// A string whose length runs past the end of its line ends the line unlisted.
bool BasicLister::appendString(std::string& BZ, int& IX) const {
    const int length = TK_ZEILE.ZEILEN_LN();
    if (IX + 1 >= length) return false;
    const int L = TK_ZEILE.DATEN[IX + 1];
    if (IX + 2 + L > length) return false;
    BZ += '"';
    for (int i = IX + 2; i < IX + 2 + L; ++i)
        BZ += static_cast<char>(ATASCII(TK_ZEILE.DATEN[i]));
    BZ += '"';
    IX += 2 + L;
    return true;
}

// REM and DATA text runs to the ATASCII end of line, the last byte of the line. Only the
// first statement's text is converted; after ":" or THEN it is copied byte for byte.
void BasicLister::appendText(std::string& BZ, int IX, bool convert) const {
    const int length = TK_ZEILE.ZEILEN_LN();
    for (; IX < length && TK_ZEILE.DATEN[IX] != ATASCII_EOL; ++IX) {
        const std::uint8_t Z = TK_ZEILE.DATEN[IX];
        BZ += static_cast<char>(convert ? ATASCII(Z) : Z);
    }
}

std::string notBasicMessage() {
    return "Kein ATARI-Basic!";
}

std::string unknownStatementMessage(std::uint16_t lineNumber) {
    return notBasicMessage() + "\n\rUnbekanntes Statement in Zeile " + std::to_string(lineNumber);
}

} // namespace plinth
