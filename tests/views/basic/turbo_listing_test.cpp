// Turbo-BASIC XL programs written byte for byte: which programs are taken for Turbo-BASIC XL,
// how its tokens and blocks list, and how a damaged one ends.
#include "saved_program.h"
#include "support/case_name.h"
#include "views/basic/basic_lister.h"
#include "views/basic/basic_listing.h"

#include <gtest/gtest.h>

using namespace plinth;
using basic_test::Bytes;
using basic_test::endLine;
using basic_test::line;
using basic_test::SavedProgram;

namespace {

using Lines = std::vector<std::string>;

// Number constants as they stand in a line: $0E and six bytes; hex constants: $0D and six.
#define NUM_1 0x0E, 0x40, 0x01, 0, 0, 0, 0
#define HEX_0230 0x0D, 0x41, 0x05, 0x60, 0, 0, 0
#define HEX_0 0x0D, 0, 0, 0, 0, 0, 0

constexpr std::uint8_t A = 0x80, S = 0x81, L = 0x82; // A, N$ and the label L
constexpr std::uint8_t LABEL = 0xC0;

const Bytes printA = line(10, {0x20, A});
const Bytes returnLine = line(20, {0x24});

// The variables A and N$; the label L makes the program one of Turbo-BASIC XL.
Bytes turboProgram(std::vector<Bytes> lines) {
    lines.push_back(endLine());
    return SavedProgram{{"A", "N$", "L"}, std::move(lines), {0, 0x80, LABEL}}.bytes();
}

Bytes atariProgram(std::vector<Bytes> lines) {
    lines.push_back(endLine());
    return SavedProgram{{"A", "N$"}, std::move(lines)}.bytes();
}

// A line of several statements, each its token and operands; the offset byte in front of
// each statement and the $14 / $16 after it are added.
Bytes statements(std::uint16_t number, std::vector<Bytes> list) {
    Bytes bytes = {static_cast<std::uint8_t>(number & 0xFF), static_cast<std::uint8_t>(number >> 8),
                   0};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::size_t offset = bytes.size();
        bytes.push_back(0);
        bytes.insert(bytes.end(), list[i].begin(), list[i].end());
        bytes.push_back(i + 1 == list.size() ? 0x16 : 0x14);
        bytes[offset] = static_cast<std::uint8_t>(bytes.size());
    }
    bytes[2] = static_cast<std::uint8_t>(bytes.size());
    return bytes;
}

// A "--" line as Turbo-BASIC XL saves it: the header and the token, no end of line.
Bytes dashes(std::uint16_t number) {
    return {static_cast<std::uint8_t>(number & 0xFF), static_cast<std::uint8_t>(number >> 8), 5, 5,
            0x54};
}

const std::string DASHES(30, '-');

struct DialectCase {
    const char* what;
    Bytes file;
    BasicDialect dialect;
};

std::vector<DialectCase> dialectCases() {
    const auto turbo = BasicDialect::TurboBasicXl;
    const auto atari = BasicDialect::AtariBasic;
    return {
        {"plain Atari BASIC", atariProgram({printA, returnLine}), atari},
        {"REPEAT", atariProgram({line(10, {0x3C})}), turbo},
        {"EXEC of a name", atariProgram({line(10, {0x50, A})}), turbo},
        {"operator MOD", atariProgram({line(10, {0x20, A, 0x61, A})}), turbo},
        {"hex constant", atariProgram({line(10, {0x20, HEX_0230})}), turbo},
        {"variable 128", atariProgram({line(10, {0x20, 0x00, 0x00})}), turbo},
        {"dashes line", atariProgram({printA, dashes(15), returnLine}), turbo},
        {"label in the value table",
         SavedProgram{{"A", "L"}, {printA, endLine()}, {0, LABEL}}.bytes(), turbo},
        {"mark after THEN",
         atariProgram({{0x0A, 0x00, 0x0A, 0x0A, 0x07, A, 0x1B, 0x0A, 0x3C, 0x16}}), turbo},
        {"mark after a colon", atariProgram({statements(10, {{0x24}, {0x3C}})}), turbo},
        {"mark in the last line", atariProgram({printA, returnLine, line(30, {0x3C})}), turbo},
        {"mark after a line with an unknown token",
         atariProgram({line(10, {0x70}), line(20, {0x3C})}), turbo},
        // Turbo-BASIC XL never writes these, so they are damage, not marks.
        {"DPOKE without operands", atariProgram({line(10, {0x38})}), atari},
        {"EXEC of a string", atariProgram({line(10, {0x50, 0x0F, 0x01, 'X'})}), atari},
        {"REPEAT with operands", atariProgram({line(10, {0x3C, A})}), atari},
        // Bytes that are no tokens.
        {"mark bytes in a string", atariProgram({line(10, {0x20, 0x0F, 0x03, 0x55, 0x0D, 0x00})}),
         atari},
        {"mark bytes in a number",
         atariProgram({line(10, {0x20, 0x0E, 0x40, 0x55, 0x00, 0x0D, 0x61, 0x3C})}), atari},
        {"REM text", atariProgram({{0x0A, 0x00, 0x09, 0x09, 0x00, 0x3C, 0x55, 0x0D, 0x9B}}), atari},
        {"DATA text", atariProgram({{0x0A, 0x00, 0x08, 0x08, 0x01, 0x00, 0x61, 0x9B}}), atari},
        {"ERROR text", atariProgram({{0x0A, 0x00, 0x08, 0x08, 0x37, 0x3C, 0x0D, 0x9B}}), atari},
        {"DATA text after a colon",
         atariProgram({{0x0A, 0x00, 0x0A, 0x07, 0x24, 0x14, 0x0A, 0x01, 0x3C, 0x9B}}), atari},
        {"mark behind the end line", atariProgram({printA, endLine(), line(30, {0x3C})}), atari},
    };
}

class Recognition : public testing::TestWithParam<DialectCase> {};

TEST_P(Recognition, TellsTurboBasicXlByItsMarks) {
    EXPECT_EQ(BASICLIST(GetParam().file).dialect, GetParam().dialect) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Programs, Recognition, testing::ValuesIn(dialectCases()),
                         [](const auto& info) { return testsupport::caseName(info.param.what); });

// One line, the first of a Turbo-BASIC XL program.
struct TurboLineCase {
    const char* what;
    Bytes bytes;
    std::string text;
};

class TurboLine : public testing::TestWithParam<TurboLineCase> {};

TEST_P(TurboLine, ListsAsTurboBasicXlShowsIt) {
    const BasicListing listing = BASICLIST(turboProgram({GetParam().bytes}));
    EXPECT_EQ(listing.dialect, BasicDialect::TurboBasicXl);
    EXPECT_EQ(listing.lines, Lines{GetParam().text}) << GetParam().what;
    EXPECT_EQ(listing.end, BasicEnd::EndLine) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, TurboLine,
    testing::Values(
        TurboLineCase{"hex constants", line(10, {0x38, HEX_0230, 0x12, HEX_0}),
                      "10 DPOKE $0230,$0000"},
        TurboLineCase{"hex constant above $FFFF",
                      line(10, {0x36, A, 0x2D, 0x0D, 0x42, 0x07, 0x45, 0x65, 0, 0}), "10 A=$12345"},
        TurboLineCase{"hex constant that is no whole number",
                      line(10, {0x36, A, 0x2D, 0x0D, 0x3F, 0x50, 0, 0, 0, 0}), "10 A=0.5"},
        TurboLineCase{
            "word operators and functions",
            line(10, {0x36, A, 0x2D, A, 0x61, 0x68, 0x5D, 0x63, 0x5A, 0x55, 0x3A, A, 0x2C}),
            "10 A=A MOD %2 DIV RND EXOR DPEEK(A)"},
        TurboLineCase{"symbols and functions without argument",
                      line(10, {0x20, A, 0x56, 0x66, 0x57, 0x67, 0x15, 0x69, 0x15, 0x59, 0x15, 0x5F,
                                0x15, 0x60, 0x15, 0x6C, 0x15, 0x6D}),
                      "10 PRINT A&%0!%1;%3;INKEY$;TIME$;TIME;ERR;ERL"},
        TurboLineCase{"string functions",
                      line(10, {0x36, A, 0x2D, 0x6B, 0x3A, S, 0x3C, S, 0x2C, 0x25, 0x5C, 0x3A, 0x5B,
                                0x3A, A, 0x2C, 0x2C}),
                      "10 A=UINSTR(N$,N$)+DEC(HEX$(A))"},
        TurboLineCase{"ON ... EXEC", line(10, {0x1E, A, 0x62, L, 0x12, L}), "10 ON A EXEC L,L"},
        TurboLineCase{"ON ... GO#", line(10, {0x1E, A, 0x6A, L}), "10 ON A GO# L"},
        TurboLineCase{"RESTORE #label", line(10, {0x23, 0x1C, L}), "10 RESTORE #L"},
        TurboLineCase{"label line", line(10, {0x5D, L}), "10 # L"},
        TurboLineCase{"TIME$=", line(10, {0x4E, 0x0F, 0x02, '1', '2'}), "10 TIME$= \"12\""},
        TurboLineCase{"*F with a sign", line(10, {0x3B, 0x25}), "10 *F +"},
        TurboLineCase{"*B without a sign", line(10, {0x5E}), "10 *B "},
        TurboLineCase{"-MOVE", line(10, {0x3A, A, 0x12, A, 0x12, NUM_1}), "10 -MOVE A,A,1"},
        TurboLineCase{"dashes line of five bytes", dashes(10), "10 " + DASHES},
        TurboLineCase{"dashes end the line whatever follows",
                      {0x0A, 0x00, 0x08, 0x08, 0x54, 0x20, A, 0x16},
                      "10 " + DASHES},
        TurboLineCase{"dashes after a colon", statements(10, {{0x24}, {0x54, A}}),
                      "10 RETURN :" + DASHES},
        TurboLineCase{"bytes that are no token", line(10, {0x20, 0x6E, 0x7F, A}), "10 PRINT A"}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

// The $00 form reaches the names from 128 on; the $80 form the first 128. A $00 form beyond
// 255 is damage and shows nothing.
TEST(TurboVariables, NamesBeyond128) {
    std::vector<std::string> names;
    for (int i = 0; i < 256; ++i)
        names.push_back("V" + std::to_string(i));
    const Bytes file = SavedProgram{
        names,
        {line(10, {0x20, 0xFF, 0x12, 0x00, 0x00, 0x12, 0x00, 0x7F, 0x12, 0x00, 0xFF}),
         endLine()}}.bytes();
    const BasicListing listing = BASICLIST(file);
    EXPECT_EQ(listing.dialect, BasicDialect::TurboBasicXl);
    EXPECT_EQ(listing.lines, Lines{"10 PRINT V127,V128,V255,"});
}

// Blocks indent the lines after their opener by two blanks a level; a line that begins with
// its block's closer or with ELSE stands at the block's own level.
TEST(TurboBlocks, IndentTheLinesInside) {
    const Bytes file = turboProgram({
        line(10, {0x45}),                                                 // DO
        line(20, {0x3E, A}),                                              // WHILE A
        line(30, {0x07, A}),                                              // IF A, no THEN
        line(40, {0x36, A, 0x2D, NUM_1}),                                 // A=1
        line(50, {0x40}),                                                 // ELSE
        dashes(60),                                                       // --
        line(70, {0x41}),                                                 // ENDIF
        line(80, {0x07, A, 0x1B, NUM_1}),                                 // IF A THEN 1
        statements(90, {{0x08, A, 0x2D, NUM_1, 0x19, NUM_1}, {0x09, A}}), // FOR ...:NEXT A
        line(100, {0x3F}),                                                // WEND
        statements(110, {{0x3C}, {0x3D, A}}),                             // REPEAT :UNTIL A
        line(120, {0x46}),                                                // LOOP
        line(130, {0x51}),                                                // ENDPROC, at level 0
        statements(140, {{0x09, A}, {0x07, A}}),                          // NEXT A:IF A
        line(150, {0x4F, L}),                                             // PROC L
        line(160, {0x20, A}),                                             // PRINT A
    });
    const Lines expected = {
        "10 DO ",          "20   WHILE A",          "30     IF A",
        "40       A=1",    "50     ELSE ",          "60       " + DASHES,
        "70     ENDIF ",   "80     IF A THEN 1",    "90     FOR A=1 TO 1:NEXT A",
        "100   WEND ",     "110   REPEAT :UNTIL A", "120 LOOP ",
        "130 ENDPROC ",    "140 NEXT A:IF A",       "150   PROC L",
        "160     PRINT A",
    };
    const BasicListing listing = BASICLIST(file);
    EXPECT_EQ(listing.lines, expected);
    EXPECT_EQ(listing.end, BasicEnd::EndLine);
}

// A damaged Turbo-BASIC XL program ends as an Atari BASIC one does: an unknown statement with
// "???" and the error box, a damaged line quietly after the lines before it.
TEST(DamagedTurboProgram, UnknownStatementsStopWithTheErrorLine) {
    const struct {
        Bytes line;
        const char* text;
    } cases[] = {
        {line(30, {0x65}), "30 ???"},
        {statements(30, {{0x20, A}, {0xFF}}), "30     PRINT A:???"},
        {{0x1E, 0x00, 0x0A, 0x0A, 0x07, A, 0x1B, 0x0A, 0x70, 0x16}, "30     IF A THEN ???"},
    };
    for (const auto& c : cases) {
        const BasicListing listing =
            BASICLIST(turboProgram({line(10, {0x3C}), line(20, {0x3C}), c.line, returnLine}));
        EXPECT_EQ(listing.lines, (Lines{"10 REPEAT ", "20   REPEAT ", c.text})) << c.text;
        EXPECT_EQ(listing.end, BasicEnd::UnknownStatement) << c.text;
        EXPECT_EQ(listing.errorLine, 30) << c.text;
    }
}

TEST(DamagedTurboProgram, CutOperandsEndTheLine) {
    const struct {
        Bytes bytes;
        const char* text;
    } cases[] = {
        {{0x0A, 0x00, 0x0A, 0x0A, 0x38, 0x0D, 0x41, 0x05, 0x60, 0x16}, "10 DPOKE "},
        {{0x0A, 0x00, 0x06, 0x06, 0x20, 0x00}, "10 PRINT "},
        {{0x0A, 0x00, 0x07, 0x07, 0x20, 0x61, 0x00}, "10 PRINT  MOD "},
    };
    for (const auto& c : cases) {
        const BasicListing listing = BASICLIST(turboProgram({c.bytes, returnLine}));
        EXPECT_EQ(listing.lines, (Lines{c.text, "20 RETURN "})) << c.text;
        EXPECT_EQ(listing.end, BasicEnd::EndLine) << c.text;
    }
}

TEST(DamagedTurboProgram, LineBeyondTheFileEndsQuietly) {
    Bytes file = turboProgram({line(10, {0x3C}), printA, returnLine});
    file.resize(file.size() - 8); // into the RETURN line
    const BasicListing listing = BASICLIST(file);
    EXPECT_EQ(listing.lines, (Lines{"10 REPEAT ", "10   PRINT A"}));
    EXPECT_EQ(listing.end, BasicEnd::Damaged);
}

// Where the dialect is Atari BASIC, a "--" line is an unknown statement like any other token
// above $37, not a quiet end.
TEST(AtariDashes, IsAnUnknownStatement) {
    const Bytes file = atariProgram({printA, dashes(15), returnLine});
    BasicLister lister(file);
    lister.LESEHEADER();
    lister.LESEVARLISTE();
    EXPECT_EQ(lister.BASICZEILE(lister.NX_LINE), "10 PRINT A");
    EXPECT_EQ(lister.BASICZEILE(lister.NX_LINE), "15 ???");
    EXPECT_TRUE(lister.BRK);
    EXPECT_EQ(lister.END, BasicEnd::UnknownStatement);
    EXPECT_EQ(lister.errorLine, 15);
}

// Turbo-BASIC XL's tokens list nothing in a program without its marks: the bytes are as
// unknown to Atari BASIC as they were before.
TEST(AtariProgram, KeepsItsListingWithoutMarks) {
    const BasicListing listing = BASICLIST(atariProgram(
        {statements(10, {{0x08, A, 0x2D, NUM_1, 0x19, NUM_1}}), line(20, {0x38}), returnLine}));
    EXPECT_EQ(listing.dialect, BasicDialect::AtariBasic);
    EXPECT_EQ(listing.lines, (Lines{"10 FOR A=1 TO 1", "20 ???"}));
    EXPECT_EQ(listing.end, BasicEnd::UnknownStatement);
}

TEST(DialectName, NamesBothDialects) {
    EXPECT_EQ(dialectName(BasicDialect::TurboBasicXl), "Turbo-BASIC XL");
    EXPECT_EQ(dialectName(BasicDialect::AtariBasic), "Atari BASIC");
}

// Any single damaged byte of a Turbo-BASIC XL program: the listing still ends, with at most
// one line per five bytes (the "--" line is the shortest).
TEST(DamagedTurboProgram, EverySingleByteDamageEnds) {
    const Bytes original = turboProgram({line(10, {0x45}), dashes(20), line(30, {0x20, HEX_0230}),
                                         line(40, {0x20, 0x00, 0x01}), line(50, {0x46})});
    for (std::size_t at = 0; at < original.size(); ++at) {
        for (std::uint8_t value : {0x00, 0x05, 0x0D, 0x16, 0x54, 0x80, 0xFF}) {
            Bytes file = original;
            file[at] = value;
            const BasicListing listing = BASICLIST(file);
            EXPECT_LE(listing.lines.size(), file.size() / 5);
            EXPECT_NE(listing.end, BasicEnd::None);
        }
    }
}

} // namespace
