/*
 * Looks through one saved line, statement by statement, for a sign that Turbo-BASIC XL wrote it.
 * turboMarkIn reads each statement token; for a Turbo-BASIC XL row, fits checks the operands that
 * follow. Otherwise scanOperands walks the operands, stepping over numbers and strings, and
 * reports a mark, the next statement or the line end. The walk stops at REM, DATA or ERROR - text,
 * at a token that neither dialect knows, and at the end of the line.
 */
#include "views/basic/turbo_marks.h"

#include "views/basic/basic_lister.h"
#include "views/basic/basic_tables.h"
#include "views/basic/turbo_tables.h"

namespace plinth {

namespace {

constexpr std::size_t FIRST_STATEMENT = 4;
constexpr std::uint8_t ERROR_LINE = BASIC_LAST_STATEMENT;

enum class Scan { Mark, NextStatement, LineEnd };

bool endsStatement(std::span<const std::uint8_t> line, std::size_t at) {
    return at >= line.size() || line[at] == BASIC_END_OF_STATEMENT || line[at] == BASIC_END_OF_LINE;
}

bool isName(std::uint8_t A) {
    return A >= BASIC_FIRST_VARIABLE || A == TURBO_LONG_VARIABLE;
}

// Whether the operands at `at` fit a Turbo-BASIC XL statement of that row.
bool fits(const TurboStatement& row, std::span<const std::uint8_t> line, std::size_t at) {
    switch (row.operands) {
    case TurboOperands::None:
        return endsStatement(line, at);
    case TurboOperands::Some:
        return !endsStatement(line, at);
    case TurboOperands::Label:
        // A label needs its name token present within the line.
        return at < line.size() && isName(line[at]);
    case TurboOperands::Optional:
    case TurboOperands::EndsLine:
        return true;
    }
    return false;
}

// Walks the operands from `at`; on NextStatement `at` is the next statement's token.
Scan scanOperands(std::span<const std::uint8_t> line, std::size_t& at) {
    while (at < line.size()) {
        const std::uint8_t A = line[at];
        if (A == BASIC_END_OF_LINE) return Scan::LineEnd;
        if (A == TURBO_HEX_CONSTANT || A == TURBO_LONG_VARIABLE || turboOperand(A))
            return Scan::Mark;
        if (A == BASIC_NUMBER) {
            // A number token and its six BCD bytes are skipped together; overshooting the line
            // ends the loop with LineEnd.
            at += 7;
        } else if (A == BASIC_STRING) {
            // The length byte must lie inside the line; a length that reaches past its end also
            // ends the walk.
            if (at + 1 >= line.size()) return Scan::LineEnd;
            at += 2 + std::size_t{line[at + 1]};
        } else if (A == BASIC_END_OF_STATEMENT ||
                   (A == BASIC_THEN && !lineNumberAfterThen(line, at))) {
            // Skips the token and the offset byte, leaving `at` on the next statement's token; a
            // THEN followed by a line number is stepped over as one byte.
            at += 2;
            return Scan::NextStatement;
        } else {
            ++at;
        }
    }
    return Scan::LineEnd;
}

} // namespace

bool turboMarkIn(std::span<const std::uint8_t> line) {
    std::size_t at = FIRST_STATEMENT;
    while (at < line.size()) {
        const std::uint8_t T = line[at++];
        // A Turbo-BASIC XL token whose operands do not fit is no mark, but its operands are still
        // walked, so a later mark counts.
        if (const TurboStatement* row = turboStatement(T)) {
            if (fits(*row, line, at)) return true;
        } else if (T > BASIC_LAST_STATEMENT) {
            return false;
        }
        // The text after these tokens holds no tokens, so nothing after them can be a mark.
        if (T == BASIC_REM || T == BASIC_DATA || T == ERROR_LINE) return false;
        const Scan next = scanOperands(line, at);
        if (next != Scan::NextStatement) return next == Scan::Mark;
    }
    return false;
}

} // namespace plinth
