#include "views/basic/basic_lister.h"

#include "views/basic/atascii.h"
#include "views/basic/basic_tables.h"
#include "views/basic/bcd.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr std::uint8_t NUMBER_TOKEN = 0x0E;
constexpr std::uint8_t STRING_TOKEN = 0x0F;
constexpr std::uint8_t END_OF_STATEMENT = 0x14;
constexpr std::uint8_t END_OF_LINE = 0x16;
constexpr std::uint8_t THEN_TOKEN = 0x1B;
constexpr std::uint8_t FIRST_VARIABLE = 0x80;
constexpr std::uint8_t ATASCII_EOL = 0x9B;
constexpr int LINE_HEADER = 5;
constexpr int SHORTEST_LINE = 6; // header and the end-of-line token
// Names are kept whole: BASIC takes a name as long as its 128-byte input line allows. A
// longer one comes from a damaged table and is cut here, so that a line of 250 variable
// tokens stays a line and not megabytes.
constexpr std::size_t LONGEST_NAME = 255;

} // namespace

std::uint16_t RHEADER::word(int index) const {
    return SEQUENZ[2 * index] | SEQUENZ[2 * index + 1] << 8;
}

bool BasicLister::holds(std::int32_t offset, std::int32_t count) const {
    return offset >= 0 &&
           static_cast<std::int64_t>(offset) + count <= static_cast<std::int64_t>(file_.size());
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
bool BasicLister::copyLine(std::int32_t Z_IX) {
    if (!holds(Z_IX, LINE_HEADER)) return false;
    auto& D = TK_ZEILE.DATEN;
    std::copy_n(file_.begin() + Z_IX, LINE_HEADER, D.begin());
    D[2] = std::max(D[2], D[3]);
    const int length = D[2];
    if (length < SHORTEST_LINE || !holds(Z_IX, length)) return false;
    std::copy_n(file_.begin() + Z_IX, length, D.begin());
    D[2] = static_cast<std::uint8_t>(length);
    NX_LINE = Z_IX + length;
    return true;
}

std::optional<std::string> BasicLister::BASICZEILE(std::int32_t Z_IX) {
    if (holds(Z_IX, 2) && (file_[Z_IX] | file_[Z_IX + 1] << 8) == BASIC_END_LINE)
        return stop(BasicEnd::EndLine);
    if (!copyLine(Z_IX)) return stop(BasicEnd::Damaged);
    std::string BZ = std::to_string(TK_ZEILE.ZEILEN_NR()) + " ";
    const std::uint8_t TOKEN = TK_ZEILE.TOKEN();
    if (TOKEN > BASIC_LAST_STATEMENT) {
        unknownStatement();
        return BZ + "???";
    }
    BZ += TOKENLST[TOKEN];
    if (TOKEN == BASIC_REM || TOKEN == BASIC_DATA)
        appendText(BZ, LINE_HEADER, true);
    else
        decodeOperands(BZ);
    return BZ;
}

void BasicLister::decodeOperands(std::string& BZ) {
    const auto& D = TK_ZEILE.DATEN;
    const int length = TK_ZEILE.ZEILEN_LN();
    int IX = LINE_HEADER;
    while (IX < length) {
        const std::uint8_t A = D[IX];
        if (A == END_OF_LINE) return;
        if (A == NUMBER_TOKEN) {
            if (!appendConstant(BZ, IX)) return;
        } else if (A == STRING_TOKEN) {
            if (!appendString(BZ, IX)) return;
        } else if (A >= FIRST_VARIABLE) {
            BZ += VARTAB[A - FIRST_VARIABLE];
            ++IX;
        } else if (A == END_OF_STATEMENT) {
            BZ += ':';
            IX += 2;
            if (!nextStatement(BZ, IX)) return;
        } else if (A == THEN_TOKEN) {
            BZ += OPERANDLIST[THEN_TOKEN];
            if (thenLineNumber(IX)) {
                ++IX;
            } else {
                IX += 2;
                if (!nextStatement(BZ, IX)) return;
            }
        } else {
            // Bytes that are no operand token here show nothing and are stepped over.
            if (A < OPERANDLIST.size()) BZ += OPERANDLIST[A];
            ++IX;
        }
    }
}

// THEN is followed either by a line number (a constant below 1000000, exponent $40-$42) or by
// a statement's offset byte and token.
bool BasicLister::thenLineNumber(int IX) const {
    const auto& D = TK_ZEILE.DATEN;
    const int length = TK_ZEILE.ZEILEN_LN();
    return IX + 2 < length && D[IX + 1] == NUMBER_TOKEN && D[IX + 2] >= 0x40 && D[IX + 2] <= 0x42;
}

// The statement token at IX after ":" or THEN. Returns false when the line ends with it:
// an unknown token, REM or DATA (their text runs to the end of the line), or no token left.
bool BasicLister::nextStatement(std::string& BZ, int& IX) {
    if (IX >= TK_ZEILE.ZEILEN_LN()) return false;
    const std::uint8_t T = TK_ZEILE.DATEN[IX];
    if (T > BASIC_LAST_STATEMENT) {
        BZ += "???";
        unknownStatement();
        return false;
    }
    BZ += TOKENLST[T];
    ++IX;
    if (T == BASIC_REM || T == BASIC_DATA) {
        appendText(BZ, IX, false);
        return false;
    }
    return true;
}

// The zero constant is stored as six zero bytes; its exponent is read as $40.
bool BasicLister::appendConstant(std::string& BZ, int& IX) const {
    if (IX + 6 >= TK_ZEILE.ZEILEN_LN()) return false;
    std::array<std::uint8_t, 6> number{};
    std::copy_n(TK_ZEILE.DATEN.begin() + IX + 1, number.size(), number.begin());
    if (number[0] == 0) number[0] = 0x40;
    BZ += BCDTOSTRING(number);
    IX += 7;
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

std::string unknownStatementMessage(std::uint16_t lineNumber) {
    return "Kein ATARI-Basic!\n\rUnbekanntes Statement in Zeile " + std::to_string(lineNumber);
}

} // namespace plinth
