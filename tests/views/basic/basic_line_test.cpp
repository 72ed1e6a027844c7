/*
 * Checks how BasicLister turns one tokenized line into listing text, and how ATASCII maps single
 * characters. decode wraps each line into a saved program with four variables and reads its header
 * and name table before decoding the first line, so the variable tokens $80, $81, $82 and $83
 * stand for A, N$, B and I. The parameterized cases compare the listed text. The plain tests also
 * look at NX_LINE and BRK, which decode copies out after the line.
 */
#include "saved_program.h"
#include "support/case_name.h"
#include "views/basic/atascii.h"
#include "views/basic/basic_lister.h"

#include <gtest/gtest.h>

using namespace plinth;
using basic_test::Bytes;
using basic_test::line;
using basic_test::SavedProgram;

namespace {

// Number constants as they stand in a line: $0E and six bytes.
#define NUM_1 0x0E, 0x40, 0x01, 0, 0, 0, 0
// The exponent byte $40 puts the point after the first mantissa byte, so $10 reads as 10; $41
// moves it one byte on, so $01 reads as 100.
#define NUM_10 0x0E, 0x40, 0x10, 0, 0, 0, 0
#define NUM_100 0x0E, 0x41, 0x01, 0, 0, 0, 0

// what becomes the test's name, bytes is a whole line starting with its line number, and text is
// the expected listing.
struct LineCase {
    const char* what;
    Bytes bytes;
    std::string text;
};

// Decodes the first line of a program with the variables A, N$, B( and I.
std::string decode(const Bytes& lineBytes, BasicLister* out = nullptr) {
    // The header and the name table must be read before BASICZEILE, since the names it prints come
    // from that table; afterwards NX_LINE points at the first line.
    const Bytes file = SavedProgram{{"A", "N$", "B(", "I"}, {lineBytes}}.bytes();
    BasicLister lister(file);
    lister.LESEHEADER();
    lister.LESEVARLISTE();
    const auto text = lister.BASICZEILE(lister.NX_LINE);
    if (out) {
        out->NX_LINE = lister.NX_LINE;
        out->BRK = lister.BRK;
    }
    return text.value_or("<none>");
}

// For example, "implied LET, second statement" becomes "implied_LET_second_statement".
std::string lineCaseName(const testing::TestParamInfo<LineCase>& info) {
    return testsupport::caseName(info.param.what);
}

class BasicLine : public testing::TestWithParam<LineCase> {};

TEST_P(BasicLine, ListsAsTheAtariShowsIt) {
    EXPECT_EQ(decode(GetParam().bytes), GetParam().text) << GetParam().what;
}

// In the second case the bytes after the line number are the line length 25 and the first
// statement's end 15; then $14 stands for ":" and 25 again ends the GOTO statement. In "length
// byte below the statement offset", a length of 3 is below the statement end 10, yet the whole
// line lists.
INSTANTIATE_TEST_SUITE_P(
    Statements, BasicLine,
    testing::Values(
        LineCase{"string constant",
                 {0x0A, 0x00, 0x0A, 0x0A, 0x20, 0x0F, 0x02, 'H', 'I', 0x16},
                 "10 PRINT \"HI\""},
        LineCase{"implied LET, second statement",
                 {0x14, 0x00, 0x19, 0x0F, 0x36, 0x80, 0x2D, NUM_1, 0x14, 0x19, 0x0A, NUM_10, 0x16},
                 "20 A=1:GOTO 10"},
        LineCase{"operands and separators", line(10, {0x20, 0x81, 0x15, 0x80, 0x15}),
                 "10 PRINT N$;A;"},
        LineCase{
            "FOR with STEP",
            line(20, {0x08, 0x83, 0x2D, NUM_1, 0x19, NUM_10, 0x1A, 0x0E, 0x40, 0x02, 0, 0, 0, 0}),
            "20 FOR I=1 TO 10 STEP 2"},
        LineCase{"THEN and a line number", line(30, {0x07, 0x80, 0x21, NUM_1, 0x1B, NUM_100}),
                 "30 IF A>1 THEN 100"},
        LineCase{"THEN and a statement",
                 {0x28, 0x00, 0x0C, 0x08, 0x07, 0x80, 0x1B, 0x0C, 0x20, 0x80, 0x16, 0x00},
                 "40 IF A THEN PRINT A"},
        LineCase{"implied LET", line(40, {0x36, 0x80, 0x2D, 0x0E, 0x40, 0x05, 0, 0, 0, 0}),
                 "40 A=5"},
        LineCase{"no operands keeps the blank", line(20, {0x24}), "20 RETURN "},
        LineCase{"POP has no blank", line(20, {0x27}), "20 POP"},
        LineCase{"ON ... GOTO without a blank",
                 line(70, {0x1E, 0x80, 0x17, NUM_100, 0x12, 0x0E, 0x41, 0x02, 0, 0, 0, 0}),
                 "70 ON AGOTO 100,200"},
        LineCase{"empty string", line(10, {0x36, 0x81, 0x2E, 0x0F, 0x00}), "10 N$=\"\""},
        LineCase{"array keeps one (",
                 line(10, {0x14, 0x82, 0x39, NUM_10, 0x2C, 0x12, 0x81, 0x3B, NUM_10, 0x2C}),
                 "10 DIM B(10),N$(10)"},
        LineCase{"functions and unary minus",
                 line(10, {0x20, 0x50, 0x3A, 0x36, 0x48, 0x3A, NUM_1, 0x2C, 0x2C}),
                 "10 PRINT INT(-RND(1))"},
        LineCase{"logical operators",
                 line(10, {0x07, 0x80, 0x2A, 0x28, 0x83, 0x29, 0x80, 0x1B, NUM_10}),
                 "10 IF A AND  NOT I OR A THEN 10"},
        LineCase{"zero constant", line(10, {0x36, 0x80, 0x2D, 0x0E, 0, 0, 0, 0, 0, 0}), "10 A=0"},
        LineCase{"exponent constants",
                 line(10, {0x20, 0x0E, 0x45, 0x01, 0, 0, 0, 0, 0x12, 0x0E, 0x3E, 0x12, 0, 0, 0, 0}),
                 "10 PRINT 1E+10,1.2E-3"},
        LineCase{"length byte below the statement offset",
                 {0x1E, 0x00, 0x03, 0x0A, 0x20, 0x0F, 0x02, 'H', 'I', 0x16},
                 "30 PRINT \"HI\""},
        // Bytes that are no operand token are stepped over without text.
        LineCase{"no-token bytes", line(10, {0x20, 0x00, 0x10, 0x11, 0x55, 0x7F, 0x80}),
                 "10 PRINT A"}),
    lineCaseName);

// The first statement's REM / DATA text and string constants are converted; the text of a
// REM or DATA after ":" or THEN is copied as it stands.
INSTANTIATE_TEST_SUITE_P(
    Text, BasicLine,
    testing::Values(
        LineCase{"REM converted",
                 {0x0A, 0x00, 0x0C, 0x0C, 0x00, 0x00, 0x7E, '<', 0xC1, 0x7B, 0x7F, 0x9B},
                 "10 REM \x07\x11<A\x08>"},
        LineCase{"DATA converted",
                 {0x0A, 0x00, 0x0A, 0x0A, 0x01, '1', ',', 0x1C, 0x9C, 0x9B},
                 "10 DATA 1,\x18\x18"},
        LineCase{"string converted", line(10, {0x20, 0x0F, 0x03, 0x11, 0xBC, 'x'}),
                 "10 PRINT \"\x20<x\""},
        LineCase{"REM after : raw",
                 {0x0A, 0x00, 0x0C, 0x07, 0x24, 0x14, 0x0C, 0x00, 0x7E, '<', 0xC1, 0x9B},
                 "10 RETURN :REM \x7E<\xC1"},
        LineCase{"DATA after THEN raw",
                 {0x0A, 0x00, 0x0B, 0x07, 0x07, 0x80, 0x1B, 0x0B, 0x01, 0x00, 0x9B},
                 std::string("10 IF A THEN DATA \x00", 19)}),
    lineCaseName);

// The first line starts at 14 + 6 + 1 + 32 = 53. A line length of 10 moves NX_LINE to 63. A length
// of 3, below the statement end 10, still gives 63, and BRK stays clear.
TEST(BasicLine, NextLineFollowsTheLengthByte) {
    BasicLister lister({});
    decode({0x0A, 0x00, 0x0A, 0x0A, 0x20, 0x0F, 0x02, 'H', 'I', 0x16}, &lister);
    const std::int32_t firstLine = 14 + 6 + 1 + 4 * 8; // header, names, zero, values
    EXPECT_EQ(lister.NX_LINE, firstLine + 10);
    decode({0x1E, 0x00, 0x03, 0x0A, 0x20, 0x0F, 0x02, 'H', 'I', 0x16}, &lister);
    EXPECT_EQ(lister.NX_LINE, firstLine + 10);
    EXPECT_FALSE(lister.BRK);
}

// A statement token above $37 at the start, after ":" and after THEN: the line is listed up
// to the fault and the listing must stop.
TEST(BasicLine, UnknownStatementStopsWithQuestionMarks) {
    // The unknown token stands in three places: as the first token, after RETURN and the $14 of
    // ":", and after IF A THEN.
    const struct {
        Bytes bytes;
        const char* text;
    } cases[] = {
        {line(10, {0x38, 0x80}), "10 ???"},
        {{0x0A, 0x00, 0x09, 0x07, 0x24, 0x14, 0x09, 0x40, 0x16}, "10 RETURN :???"},
        {{0x0A, 0x00, 0x0A, 0x08, 0x07, 0x80, 0x1B, 0x0A, 0xFF, 0x16}, "10 IF A THEN ???"},
    };
    for (const auto& c : cases) {
        BasicLister lister({});
        EXPECT_EQ(decode(c.bytes, &lister), c.text);
        EXPECT_TRUE(lister.BRK) << c.text;
    }
}

// The inverse bit $80 is dropped ($C1 gives 'A', $BC gives '<'); control and graphics codes become
// the display bytes listed, and $9B gives $0F.
TEST(Atascii, GraphicsInverseAndLessThan) {
    const struct {
        std::uint8_t in, out;
    } cases[] = {
        {'A', 'A'},   {0xC1, 'A'},  {0x00, 0x07}, {0x1F, 0x1A}, {0x11, 0x20}, {0x91, 0x20},
        {0x7B, 0x08}, {0x7C, 0x7C}, {0x7D, 0x0B}, {0x7E, 0x11}, {0x7F, '>'},  {'<', '<'},
        {0xBC, '<'}, {'z', 'z'},   {0x9B, 0x0F}, {0xFF, '>'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATASCII(c.in), c.out) << int(c.in);
}

} // namespace
