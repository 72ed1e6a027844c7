#include "basic_tokenizer/tokenizer.h"

#include "basic_tokenizer/atari_number.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace basic_tokenizer {

namespace {

// Statement keywords by token. "GO TO" ($0B), "?" ($28), the implied LET ($36) and
// "ERROR -" ($37, only ever produced by BASIC for a line it could not parse) are found by
// special cases or never typed.
constexpr std::array<std::string_view, 56> STATEMENTS = {
    "REM",      "DATA",   "INPUT",  "COLOR",    "LIST",   "ENTER",    "LET",  "IF",
    "FOR",      "NEXT",   "GOTO",   "GO TO",    "GOSUB",  "TRAP",     "BYE",  "CONT",
    "COM",      "CLOSE",  "CLR",    "DEG",      "DIM",    "END",      "NEW",  "OPEN",
    "LOAD",     "SAVE",   "STATUS", "NOTE",     "POINT",  "XIO",      "ON",   "POKE",
    "PRINT",    "RAD",    "READ",   "RESTORE",  "RETURN", "RUN",      "STOP", "POP",
    "?",        "GET",    "PUT",    "GRAPHICS", "PLOT",   "POSITION", "DOS",  "DRAWTO",
    "SETCOLOR", "LOCATE", "SOUND",  "LPRINT",   "CSAVE",  "CLOAD",    "",     "ERROR -",
};

// Statement tokens are indices into STATEMENTS; these are the ones the tokenizer branches on. The
// operand tokens below reuse the same byte values in a separate space, so DIM and END_OF_STATEMENT
// are both $14.
constexpr std::uint8_t REM = 0x00, DATA = 0x01, LET = 0x06, IF = 0x07, FOR = 0x08, GO_TO = 0x0B,
                       DIM = 0x14, ON = 0x1E, QUESTION_PRINT = 0x28, IMPLIED_LET = 0x36;

// Functions from $3D on, in token order; STR$ and CHR$ give strings.
constexpr std::array<std::string_view, 24> FUNCTIONS = {
    "STR$", "CHR$", "USR", "ASC",  "VAL", "LEN", "ADR", "ATN", "COS",    "PEEK",  "SIN",   "RND",
    "FRE",  "EXP",  "LOG", "CLOG", "SQR", "SGN", "ABS", "INT", "PADDLE", "STICK", "PTRIG", "STRIG",
};
// A function's token is this plus its index in FUNCTIONS: STR$ is $3D and STRIG is $54.
constexpr std::uint8_t FIRST_FUNCTION = 0x3D;

// Operand tokens. The relational operators for strings are those for numbers plus $12.
enum : std::uint8_t {
    NUMBER = 0x0E,
    STRING = 0x0F,
    COMMA = 0x12,
    END_OF_STATEMENT = 0x14,
    SEMICOLON = 0x15,
    END_OF_LINE = 0x16,
    ON_GOTO = 0x17,
    ON_GOSUB = 0x18,
    TO = 0x19,
    STEP = 0x1A,
    THEN = 0x1B,
    HASH = 0x1C,
    LESS_EQUAL = 0x1D,
    NOT_EQUAL = 0x1E,
    GREATER_EQUAL = 0x1F,
    LESS = 0x20,
    GREATER = 0x21,
    EQUAL = 0x22,
    POWER = 0x23,
    TIMES = 0x24,
    PLUS = 0x25,
    MINUS = 0x26,
    DIVIDE = 0x27,
    NOT_OP = 0x28,
    OR_OP = 0x29,
    AND_OP = 0x2A,
    OPEN_PAREN = 0x2B,
    CLOSE_PAREN = 0x2C,
    ASSIGN_NUMBER = 0x2D,
    ASSIGN_STRING = 0x2E,
    // Not a token of its own but an offset added to a numeric relation: LESS $20 becomes $32 when
    // the left operand is a string. It shares its value with COMMA.
    STRING_RELATION = 0x12,
    UNARY_PLUS = 0x35,
    UNARY_MINUS = 0x36,
    SUBSTRING_PAREN = 0x37,
    ARRAY_PAREN = 0x38,
    DIM_ARRAY_PAREN = 0x39,
    FUNCTION_PAREN = 0x3A,
    DIM_STRING_PAREN = 0x3B,
    SUBSCRIPT_COMMA = 0x3C,
    // A variable's token is this plus its index in Variables, so 128 variables fill $80..$FF.
    FIRST_VARIABLE = 0x80,
    ATASCII_EOL = 0x9B,
};

// Words that stand for operator tokens. word checks them before functions and variables, so none
// of these can name a variable.
const std::map<std::string_view, std::uint8_t> OPERATOR_WORDS = {
    {"NOT", NOT_OP}, {"OR", OR_OP}, {"AND", AND_OP}, {"TO", TO}, {"STEP", STEP},
};

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
// Only upper case counts; a lower-case letter falls through to symbol and is refused.
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

[[noreturn]] void refuse(std::string_view what) {
    throw std::invalid_argument(std::string(what));
}

// Variables are numbered in the order the program first names them. "A", "A$" and the array
// "A(" are three different variables.
class Variables {
  public:
    // A linear search keeps first-seen order, and a new name is appended, so its token is $80 plus
    // the number of names before it. A 129th distinct name is refused because its token would no
    // longer fit in a byte.
    std::uint8_t token(const std::string& name) {
        auto it = std::find(names_.begin(), names_.end(), name);
        if (it == names_.end()) {
            if (names_.size() == 128) refuse("more than 128 variables");
            it = names_.insert(names_.end(), name);
        }
        return static_cast<std::uint8_t>(FIRST_VARIABLE + (it - names_.begin()));
    }
    const std::vector<std::string>& names() const { return names_; }

  private:
    // Names as typed, with "$" for strings and a trailing "(" for numeric arrays; nameTable and
    // valueTable read them in this order.
    std::vector<std::string> names_;
};

// Tells statement how operands stopped: at the end of the text, at a colon, or at the THEN of an
// IF.
enum class StatementEnd { Line, Colon, Then };

struct Paren {
    bool subscript; // of an array or a string: its commas are subscript commas
    bool string;    // the group's value is a string
};

// One program line, from the text after its line number.
class LineTokenizer {
  public:
    LineTokenizer(std::string_view text, Variables& variables) : text_(text), vars_(variables) {}
    Bytes tokenize(std::uint16_t lineNumber);

  private:
    bool statement(std::size_t offsetAt);
    std::uint8_t statementToken();
    void rawText();
    bool thenLineNumber();
    StatementEnd operands();
    void word(const std::string& w);
    void function(std::size_t index);
    void variable(const std::string& w);
    void symbol(char c);
    void relation();
    void stringConstant();
    void numberConstant();
    std::string identifier();
    void skipBlanks();
    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    // After an operand, a + or - is binary, and lastString_ records the operand's type for a
    // following relation or assignment.
    void operand(bool string) {
        expectOperand_ = false;
        lastString_ = string;
    }
    // Emits an operator or separator; the next + or - is then unary, and the operand type resets
    // to numeric.
    void op(std::uint8_t token) {
        out_.push_back(token);
        expectOperand_ = true;
        lastString_ = false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Variables& vars_;
    Bytes out_;
    // Token of the statement being read; it decides whether THEN, GOTO/GOSUB and the DIM
    // parenthesis tokens apply.
    std::uint8_t statement_ = 0;
    bool expectOperand_ = true;
    bool lastString_ = false;
    // Set for LET, implied LET and FOR until their first top-level "=" has been emitted as an
    // assignment.
    bool assignPending_ = false;
    // Open groups, innermost last; it must be empty wherever a statement ends.
    std::vector<Paren> parens_;
};

Bytes LineTokenizer::tokenize(std::uint16_t lineNumber) {
    out_ = {static_cast<std::uint8_t>(lineNumber & 0xFF),
            static_cast<std::uint8_t>(lineNumber >> 8), 0};
    std::size_t offsetAt = 0;
    do {
        offsetAt = out_.size();
        // Placeholder for this statement's offset byte, filled in by statement once its end is
        // known.
        out_.push_back(0);
    } while (statement(offsetAt));
    // The length byte can hold at most 255, so the check comes after every statement is written.
    if (out_.size() > 255) refuse("line longer than 255 bytes");
    out_[2] = static_cast<std::uint8_t>(out_.size());
    return out_;
}

// Writes one statement and the token that ends it; each statement's offset byte holds the
// offset of the byte after that token. True when another statement follows.
bool LineTokenizer::statement(std::size_t offsetAt) {
    statement_ = statementToken();
    out_.push_back(statement_);
    // REM and DATA take the rest of the line, colons included, so they always end it.
    if (statement_ == REM || statement_ == DATA) {
        rawText();
        out_[offsetAt] = static_cast<std::uint8_t>(out_.size());
        return false;
    }
    // This state is reset for every statement, including one that follows THEN.
    expectOperand_ = true;
    lastString_ = false;
    assignPending_ = statement_ == LET || statement_ == IMPLIED_LET || statement_ == FOR;
    parens_.clear();
    const StatementEnd end = operands();
    if (end == StatementEnd::Colon) {
        out_.push_back(END_OF_STATEMENT);
        // Steps past the colon that operands stopped at.
        ++pos_;
    } else if (end == StatementEnd::Then) {
        out_.push_back(THEN);
        const bool lineNumber = thenLineNumber();
        // The IF statement's offset covers THEN and, when present, its line number and end-of-line
        // token. A statement after THEN gets its own offset byte on the next turn of tokenize's
        // loop.
        out_[offsetAt] = static_cast<std::uint8_t>(out_.size());
        return !lineNumber;
    } else {
        out_.push_back(END_OF_LINE);
    }
    out_[offsetAt] = static_cast<std::uint8_t>(out_.size());
    return end == StatementEnd::Colon;
}

// THEN followed by a line number ends the line; otherwise a statement follows THEN.
bool LineTokenizer::thenLineNumber() {
    skipBlanks();
    if (pos_ == text_.size() || !isDigit(text_[pos_])) return false;
    // The target line is stored like any numeric constant: the NUMBER token followed by six bytes.
    numberConstant();
    skipBlanks();
    if (pos_ != text_.size()) refuse("text after THEN and its line number");
    out_.push_back(END_OF_LINE);
    return true;
}

std::uint8_t LineTokenizer::statementToken() {
    skipBlanks();
    if (pos_ == text_.size()) refuse("empty statement");
    if (at('?')) {
        ++pos_;
        return QUESTION_PRINT;
    }
    // Only letters form the keyword. So "PRINT1" gives PRINT, while "PRINTX" is one unknown word
    // and becomes an implied LET.
    std::size_t end = pos_;
    while (end < text_.size() && isLetter(text_[end]))
        ++end;
    const std::string_view w = text_.substr(pos_, end - pos_);
    // GO TO may be typed with spaces between the words; a GO not followed by TO goes on to the
    // ordinary lookup.
    if (w == "GO") {
        std::size_t next = end;
        while (next < text_.size() && text_[next] == ' ')
            ++next;
        if (text_.substr(next, 2) == "TO") {
            pos_ = next + 2;
            return GO_TO;
        }
    }
    const auto it = std::find(STATEMENTS.begin(), STATEMENTS.end(), w);
    // An unknown word, or a statement that starts with no letter, is an implied LET. pos_ stays
    // put, so the word is read again as the variable being assigned. The empty-word test keeps the
    // blank entry at $36 from ever matching.
    if (w.empty() || it == STATEMENTS.end()) return IMPLIED_LET;
    pos_ = end;
    return static_cast<std::uint8_t>(it - STATEMENTS.begin());
}

// REM and DATA keep the rest of the line as it stands, ended by the ATASCII end of line.
void LineTokenizer::rawText() {
    // Blanks right after REM or DATA are dropped; every later byte, colons and quotes included, is
    // copied unchanged.
    skipBlanks();
    for (; pos_ < text_.size(); ++pos_)
        out_.push_back(static_cast<std::uint8_t>(text_[pos_]));
    out_.push_back(ATASCII_EOL);
}

StatementEnd LineTokenizer::operands() {
    for (;;) {
        skipBlanks();
        // A statement may end only at the top level; an open parenthesis at a colon or at the end
        // of the text refuses the line.
        if (pos_ == text_.size() || at(':')) {
            if (!parens_.empty()) refuse("unclosed parenthesis");
            return pos_ == text_.size() ? StatementEnd::Line : StatementEnd::Colon;
        }
        const char c = text_[pos_];
        if (c == '"') {
            stringConstant();
        } else if (isDigit(c) || c == '.') {
            numberConstant();
        } else if (isLetter(c)) {
            const std::string w = identifier();
            // THEN ends the operands only in an IF and outside parentheses; anywhere else it is
            // refused.
            if (w != "THEN") {
                word(w);
            } else if (statement_ == IF && parens_.empty()) {
                return StatementEnd::Then;
            } else {
                refuse("THEN outside IF");
            }
        } else {
            symbol(c);
        }
    }
}

void LineTokenizer::word(const std::string& w) {
    if (const auto it = OPERATOR_WORDS.find(w); it != OPERATOR_WORDS.end()) return op(it->second);
    if (w == "GOTO" || w == "GOSUB") {
        // GOTO and GOSUB inside an expression occur only after ON, where they become the ON_GOTO
        // and ON_GOSUB operator tokens.
        if (statement_ != ON) refuse(w + " inside an expression");
        return op(w == "GOTO" ? ON_GOTO : ON_GOSUB);
    }
    const auto f = std::find(FUNCTIONS.begin(), FUNCTIONS.end(), w);
    if (f != FUNCTIONS.end()) return function(static_cast<std::size_t>(f - FUNCTIONS.begin()));
    variable(w);
}

void LineTokenizer::function(std::size_t index) {
    // Emits the function token, then requires its "(" and opens a group. The group is
    // string-valued only for STR$ and CHR$ (indices 0 and 1), which tells the matching ")" what
    // operand type follows.
    out_.push_back(static_cast<std::uint8_t>(FIRST_FUNCTION + index));
    skipBlanks();
    if (!at('(')) refuse("function without argument");
    ++pos_;
    op(FUNCTION_PAREN);
    parens_.push_back({false, index < 2});
}

// An array is named with its "("; the "(" is also a token of its own after the variable.
void LineTokenizer::variable(const std::string& w) {
    // A numeric array is stored under its name plus "(", making it a variable apart from the
    // scalar of the same name: "A" and "A(" take two tokens. "A$(" keeps the token of "A$",
    // because parentheses there select a substring.
    const bool string = w.back() == '$';
    skipBlanks();
    if (!at('(')) {
        out_.push_back(vars_.token(w));
        return operand(string);
    }
    ++pos_;
    out_.push_back(vars_.token(string ? w : w + "("));
    // Inside DIM the parenthesis declares sizes, so it gets its own token.
    const bool dim = statement_ == DIM;
    op(string ? (dim ? DIM_STRING_PAREN : SUBSTRING_PAREN) : (dim ? DIM_ARRAY_PAREN : ARRAY_PAREN));
    parens_.push_back({true, string});
}

void LineTokenizer::symbol(char c) {
    switch (c) {
    case '(':
        op(OPEN_PAREN);
        parens_.push_back({false, false});
        break;
    case ')': {
        if (parens_.empty()) refuse("unopened parenthesis");
        // Closing a group turns it into an operand of the group's type, so after A$(1,2) an "="
        // assigns or compares strings.
        const bool string = parens_.back().string;
        parens_.pop_back();
        out_.push_back(CLOSE_PAREN);
        operand(string);
        break;
    }
    case ',':
        // Only the innermost group counts. In A(INT(X),2), INT's group has already closed, so the
        // comma is a SUBSCRIPT_COMMA; in PRINT (A,B) it is a plain COMMA.
        op(!parens_.empty() && parens_.back().subscript ? SUBSCRIPT_COMMA : COMMA);
        break;
    case ';':
        op(SEMICOLON);
        break;
    case '#':
        op(HASH);
        break;
    case '+':
        // In "A=-1" the "-" follows the assignment operator and becomes UNARY_MINUS; in "A-1" it
        // follows an operand and becomes MINUS.
        op(expectOperand_ ? UNARY_PLUS : PLUS);
        break;
    case '-':
        op(expectOperand_ ? UNARY_MINUS : MINUS);
        break;
    case '*':
        op(TIMES);
        break;
    case '/':
        op(DIVIDE);
        break;
    case '^':
        op(POWER);
        break;
    case '<':
    case '>':
    case '=':
        // relation advances pos_ itself by one or two characters, so this case skips the shared
        // ++pos_ below.
        return relation();
    default:
        refuse(std::string("unexpected character '") + c + "'");
    }
    ++pos_;
}

// The first "=" of LET, an implied LET or FOR assigns; every other one compares. Assignment
// and comparison tokens differ for strings and numbers, judged by the operand on the left.
void LineTokenizer::relation() {
    std::string_view text = text_.substr(pos_, 2);
    // Two-character operators are tried first; "=<" is read as "=" followed by "<".
    if (text != "<=" && text != "<>" && text != ">=") text = text.substr(0, 1);
    pos_ += text.size();
    // Only a top-level "=" assigns. In "LET A=B=C" the first assigns and the second compares; in
    // "LET X(A=1)=2" the inner "=" compares.
    if (text == "=" && assignPending_ && parens_.empty()) {
        assignPending_ = false;
        return op(lastString_ ? ASSIGN_STRING : ASSIGN_NUMBER);
    }
    static const std::map<std::string_view, std::uint8_t> relations = {
        {"<=", LESS_EQUAL}, {"<>", NOT_EQUAL}, {">=", GREATER_EQUAL},
        {"<", LESS},        {">", GREATER},    {"=", EQUAL},
    };
    const std::uint8_t token = relations.at(text);
    // Example: IF A$="X" gives EQUAL $22 + $12 = $34.
    op(lastString_ ? static_cast<std::uint8_t>(token + STRING_RELATION) : token);
}

void LineTokenizer::stringConstant() {
    // A string runs to the next quote, so it cannot contain one.
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) refuse("unterminated string");
    const std::size_t length = close - pos_ - 1;
    if (length > 255) refuse("string longer than 255 characters");
    out_.push_back(STRING);
    out_.push_back(static_cast<std::uint8_t>(length));
    for (std::size_t i = pos_ + 1; i < close; ++i)
        out_.push_back(static_cast<std::uint8_t>(text_[i]));
    pos_ = close + 1;
    operand(true);
}

void LineTokenizer::numberConstant() {
    // Takes digits and points, plus an E exponent only when a digit follows the E or its sign.
    // Otherwise the E is left for the next token, so "1E" is the number 1 followed by a name
    // starting with E. Text such as "1.2.3" is scanned whole and then refused by atariNumber.
    std::size_t end = pos_;
    while (end < text_.size() && (isDigit(text_[end]) || text_[end] == '.'))
        ++end;
    std::size_t exponent = end + 1;
    if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) ++exponent;
    if (end < text_.size() && text_[end] == 'E' && exponent < text_.size() &&
        isDigit(text_[exponent])) {
        end = exponent;
        while (end < text_.size() && isDigit(text_[end]))
            ++end;
    }
    const AtariNumber number = atariNumber(text_.substr(pos_, end - pos_));
    out_.push_back(NUMBER);
    out_.insert(out_.end(), number.begin(), number.end());
    pos_ = end;
    operand(false);
}

std::string LineTokenizer::identifier() {
    // Letters and digits, then at most one "$". operands calls this only at a letter, so a name
    // always starts with one.
    const std::size_t start = pos_;
    while (pos_ < text_.size() && (isLetter(text_[pos_]) || isDigit(text_[pos_])))
        ++pos_;
    if (at('$')) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
}

void LineTokenizer::skipBlanks() {
    while (at(' '))
        ++pos_;
}

struct NumberedLine {
    std::uint16_t number;
    std::string_view text;
};

NumberedLine splitNumber(std::string_view line) {
    std::size_t pos = 0;
    long number = 0;
    // Digits are read only while the value is at most 32767, so "40000" stops at 40000 and is
    // refused. The text after the number, blanks included, becomes the line's text.
    while (pos < line.size() && isDigit(line[pos]) && number <= 32767)
        number = number * 10 + (line[pos++] - '0');
    if (pos == 0 || number > 32767) refuse("line without a line number below 32768");
    return {static_cast<std::uint16_t>(number), line.substr(pos)};
}

std::vector<NumberedLine> programLines(std::string_view program) {
    std::vector<NumberedLine> lines;
    while (!program.empty()) {
        // Splits on newline; the last line needs none.
        const std::size_t end = std::min(program.find('\n'), program.size());
        const std::string_view line = program.substr(0, end);
        program.remove_prefix(std::min(end + 1, program.size()));
        // Lines of only spaces are skipped. Every other line must start with its number at the
        // very first character.
        if (line.find_first_not_of(' ') != std::string_view::npos)
            lines.push_back(splitNumber(line));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const NumberedLine& a, const NumberedLine& b) {
        return a.number < b.number;
    });
    // After the stable sort, equal numbers sit next to each other, so the first repeated number is
    // found and named.
    const auto twice = std::adjacent_find(
        lines.begin(), lines.end(),
        [](const NumberedLine& a, const NumberedLine& b) { return a.number == b.number; });
    if (twice != lines.end()) refuse("line " + std::to_string(twice->number) + " given twice");
    return lines;
}

Bytes tokenizeLine(std::uint16_t number, std::string_view text, Variables& variables) {
    try {
        // Errors are prefixed with the line number. variables is shared, so tokens keep counting
        // across lines.
        return LineTokenizer(text, variables).tokenize(number);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("line " + std::to_string(number) + ": " + e.what());
    }
}

Bytes statementTable(std::string_view program, Variables& variables) {
    Bytes table;
    for (const NumberedLine& line : programLines(program)) {
        const Bytes tokens = tokenizeLine(line.number, line.text, variables);
        table.insert(table.end(), tokens.begin(), tokens.end());
    }
    return table;
}

Bytes nameTable(const Variables& variables) {
    Bytes table;
    for (const std::string& name : variables.names()) {
        table.insert(table.end(), name.begin(), name.end());
        // Marks the last character of each name. Example: A$ then B give 'A' $A4 $C2 $00.
        table.back() |= 0x80;
    }
    table.push_back(0);
    return table;
}

// BASIC saves every variable as scalar ($00), array ($40) or string ($80), its number and
// six value bytes; a LOADed program is RUN with cleared variables anyway.
Bytes valueTable(const Variables& variables) {
    Bytes table;
    for (std::size_t i = 0; i < variables.names().size(); ++i) {
        const char last = variables.names()[i].back();
        // Each variable takes eight bytes: type, its number, then six zero value bytes.
        table.push_back(last == '$' ? 0x80 : last == '(' ? 0x40 : 0x00);
        table.push_back(static_cast<std::uint8_t>(i));
        table.insert(table.end(), 6, 0);
    }
    return table;
}

void putWord(Bytes& bytes, std::size_t at, std::size_t value) {
    // Low byte first.
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

} // namespace

Bytes tokenize(std::string_view program, std::string_view saveCommand) {
    Variables variables;
    const Bytes statements = statementTable(program, variables);
    // The SAVE command is tokenized after the program, so any variable it names is appended too;
    // the tables are built only after it. Line number 32768 is stored as $00 $80.
    const Bytes immediate = tokenizeLine(32768, saveCommand, variables);
    const Bytes names = nameTable(variables);
    const Bytes values = valueTable(variables);

    // Addresses as SAVE writes them: relative to LOMEM, the name table after BASIC's
    // 256-byte token buffer. VNTE addresses the zero byte that ends the name table.
    constexpr std::size_t VNT = 0x100;
    // With no variables the name table is just its zero byte, so VNTE equals VNT and VVT is $101.
    const std::size_t VNTE = VNT + names.size() - 1;
    const std::size_t VVT = VNTE + 1;
    const std::size_t STMTAB = VVT + values.size();
    const std::size_t STMCUR = STMTAB + statements.size();
    const std::size_t STARP = STMCUR + immediate.size();
    // Every address must fit in the header's 16-bit words.
    if (STARP > 0xFFFF) refuse("program larger than the Atari's memory");

    // The LOMEM word stays 0. The seven words are followed by the tables in the same order their
    // addresses rise.
    Bytes file(14, 0);
    const std::size_t addresses[] = {0, VNT, VNTE, VVT, STMTAB, STMCUR, STARP};
    for (std::size_t i = 0; i < 7; ++i)
        putWord(file, 2 * i, addresses[i]);
    for (const Bytes* part : {&names, &values, &statements, &immediate})
        file.insert(file.end(), part->begin(), part->end());
    return file;
}

} // namespace basic_tokenizer
