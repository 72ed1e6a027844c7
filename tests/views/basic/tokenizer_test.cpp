/*
 * Tests the tokenizer that turns program text into an Atari BASIC save file, and the conversion of
 * decimal text to Atari's six-byte BCD numbers. Number encodings are compared byte for byte and
 * also read back through the lister's BCD-to-text conversion. Single lines are cut out of the
 * saved file by way of its header words. Whole files are checked for header layout, listed back
 * through BASICLIST, or must be refused with std::invalid_argument.
 */
#include "basic_tokenizer/atari_number.h"
#include "basic_tokenizer/tokenizer.h"
#include "views/basic/basic_listing.h"
#include "views/basic/bcd.h"

#include <gtest/gtest.h>

#include <stdexcept>

using basic_tokenizer::atariNumber;
using basic_tokenizer::AtariNumber;
using basic_tokenizer::Bytes;
using basic_tokenizer::tokenize;

namespace {

// Reads a little-endian 16-bit word at the given offset.
std::uint16_t word(const Bytes& file, std::size_t at) {
    return file[at] | file[at + 1] << 8;
}

// The bytes of the first program line of a one-line program.
Bytes firstLine(std::string_view text) {
    const Bytes file = tokenize(text);
    // The 14-byte header holds a zero word and six addresses, and VNT sits at file offset 14.
    // STMTAB - VNT + 14 is therefore the file offset of the first line, e.g. VNT $0100 and STMTAB
    // $010A give 24. The byte at +2 is that line's length.
    const std::size_t at = word(file, 8) - word(file, 2) + 14;
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                 file.begin() + static_cast<std::ptrdiff_t>(at + file.at(at + 2)));
}

// The first byte is an excess-$40 exponent of 100, followed by five BCD digit pairs. For example
// "100" is 1.00 × 100^1, giving $41 $01, and "0.5" is 50 × 100^-1, giving $3F $50. Zero is all
// zero bytes.
TEST(AtariNumber, EncodesAsBasicStoresConstants) {
    const struct {
        const char* text;
        AtariNumber number;
    } cases[] = {
        {"1", {0x40, 0x01, 0, 0, 0, 0}},
        {"12.34", {0x40, 0x12, 0x34, 0, 0, 0}},
        {"100", {0x41, 0x01, 0, 0, 0, 0}},
        {"327680", {0x42, 0x32, 0x76, 0x80, 0, 0}},
        {"1234567890", {0x44, 0x12, 0x34, 0x56, 0x78, 0x90}},
        {"1E+10", {0x45, 0x01, 0, 0, 0, 0}},
        {"1.234E11", {0x45, 0x12, 0x34, 0, 0, 0}},
        {"0.5", {0x3F, 0x50, 0, 0, 0, 0}},
        {".05", {0x3F, 0x05, 0, 0, 0, 0}},
        {"1.2E-3", {0x3E, 0x12, 0, 0, 0, 0}},
        {"1.5E-4", {0x3E, 0x01, 0x50, 0, 0, 0}},
        {"3.14159265", {0x40, 0x03, 0x14, 0x15, 0x92, 0x65}},
        {"000.000", {0, 0, 0, 0, 0, 0}},
        {"12345678901", {0x45, 0x01, 0x23, 0x45, 0x67, 0x89}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(atariNumber(c.text), c.number) << c.text;
    }
    // Refused inputs: empty text, no digits, an unfinished exponent, two points, a sign, trailing
    // letters and an exponent out of range.
    for (const char* bad : {"", ".", "1E", "1E+", "1.2.3", "-1", "1X", "1E999"})
        EXPECT_THROW(atariNumber(bad), std::invalid_argument) << bad;
}

// Text -> Atari number -> text gives the number back in BASIC's own form.
TEST(AtariNumber, ListsBackThroughBcdToString) {
    // Each text is already in the form BCDTOSTRING writes, so the round trip must reproduce it
    // exactly.
    for (const char* text : {"7", "99", "0.01", "65535", "9.87654321E+20", "1E-20", "0.25"})
        EXPECT_EQ(plinth::BCDTOSTRING(atariNumber(text)), text);
}

// A line is its number (low, high), its length, a statement end offset, tokens and $16. For "20
// A=1:GOTO 10" the length is $19, the first statement ends at $0F, and $14 separates statements.
// Numbers are $0E plus six bytes, and variables are $80 plus their index in order of first use.
// REM keeps its text and ends with $9B.
TEST(Tokenizer, LinesAsBasicStoresThem) {
    const struct {
        const char* text;
        Bytes bytes;
    } cases[] = {
        {"10 PRINT \"HI\"", {0x0A, 0x00, 0x0A, 0x0A, 0x20, 0x0F, 0x02, 'H', 'I', 0x16}},
        {"20 A=1:GOTO 10",
         {0x14, 0x00, 0x19, 0x0F, 0x36, 0x80, 0x2D, 0x0E, 0x40, 0x01, 0x00, 0x00, 0x00,
          0x00, 0x14, 0x19, 0x0A, 0x0E, 0x40, 0x10, 0x00, 0x00, 0x00, 0x00, 0x16}},
        // String assignment and string comparison.
        {"1 A$=B$", {1, 0, 9, 9, 0x36, 0x80, 0x2E, 0x81, 0x16}},
        {"1 IF A$<B$ THEN A=1", {1,    0,    21,   9,    0x07, 0x80, 0x32, 0x81, 0x1B, 21,  0x36,
                                 0x82, 0x2D, 0x0E, 0x40, 0x01, 0,    0,    0,    0,    0x16}},
        // DIM parentheses, subscript comma, array element, substring, unary minus.
        {"1 DIM A(2,3),S$(4)",
         {1, 0, 35, 35, 0x14, 0x80, 0x39, 0x0E, 0x40, 0x02, 0,    0, 0, 0, 0x3C, 0x0E, 0x40, 0x03,
          0, 0, 0,  0,  0x2C, 0x12, 0x81, 0x3B, 0x0E, 0x40, 0x04, 0, 0, 0, 0,    0x2C, 0x16}},
        {"1 A(X)=-S$(X)",
         {1, 0, 16, 16, 0x36, 0x80, 0x38, 0x81, 0x2C, 0x2D, 0x36, 0x82, 0x37, 0x81, 0x2C, 0x16}},
        // ON ... GOSUB, functions and #channels, ? for PRINT, REM text kept as typed.
        {"1 ON X GOSUB 5", {1, 0, 15, 15, 0x1E, 0x80, 0x18, 0x0E, 0x40, 0x05, 0, 0, 0, 0, 0x16}},
        {"1 ? #6;CHR$(65)", {1,    0,    25,   25,   0x28, 0x1C, 0x0E, 0x40, 0x06, 0, 0,    0,   0,
                             0x15, 0x3E, 0x3A, 0x0E, 0x40, 0x65, 0,    0,    0,    0, 0x2C, 0x16}},
        {"1 REM  A:B", {1, 0, 9, 9, 0x00, 'A', ':', 'B', 0x9B}},
        {"1 GO TO 1", {1, 0, 13, 13, 0x0B, 0x0E, 0x40, 0x01, 0, 0, 0, 0, 0x16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstLine(c.text), c.bytes) << c.text;
}

// The header addresses are relative to LOMEM with the name table at $0100; VNTE addresses the
// zero byte that ends the name table; the file holds everything up to STARP; STMCUR addresses
// the immediate line 32768 with the SAVE command.
TEST(Tokenizer, SaveFileLayout) {
    // The second argument becomes the immediate line stored after the program.
    const Bytes file = tokenize("10 AB=1\n20 C$=\"X\"", "SAVE \"D:X\"");
    const std::uint16_t VNT = word(file, 2), VNTE = word(file, 4), VVT = word(file, 6),
                        STMTAB = word(file, 8), STMCUR = word(file, 10), STARP = word(file, 12);
    EXPECT_EQ(word(file, 0), 0);
    EXPECT_EQ(VNT, 0x100);
    EXPECT_EQ(Bytes(file.begin() + 14, file.begin() + 14 + (VNTE - VNT) + 1),
              (Bytes{'A', 'B' | 0x80, 'C', '$' | 0x80, 0}));
    EXPECT_EQ(VVT, VNTE + 1);
    // Two names, AB and C$, take eight value-table bytes each.
    EXPECT_EQ(STMTAB, VVT + 16);
    // Offset 8 into the value table is C$'s entry, whose first byte is its type.
    EXPECT_EQ(file[VVT - VNT + 14 + 8], 0x80); // C$ is a string variable
    EXPECT_EQ(file.size(), 14u + STARP - VNT);
    const std::size_t immediate = STMCUR - VNT + 14;
    EXPECT_EQ(word(file, immediate), 32768);
    EXPECT_EQ(file[immediate + 4], 0x19); // SAVE
    // The immediate line runs up to STARP, so its length byte equals STARP - STMCUR.
    EXPECT_EQ(STARP - STMCUR, file[immediate + 2]);
}

TEST(Tokenizer, SortsLinesAndListsBack) {
    // The lines are given out of order and with an empty line; the listing comes back sorted with
    // the empty line gone.
    const plinth::BasicListing listing =
        plinth::BASICLIST(tokenize("30 END\n10 FOR I=1 TO 3 STEP 2:NEXT I\n\n20 ? I*-2"));
    EXPECT_EQ(listing.lines,
              (std::vector<std::string>{"10 FOR I=1 TO 3 STEP 2:NEXT I", "20 ? I*-2", "30 END "}));
    EXPECT_EQ(listing.end, plinth::BasicEnd::EndLine);
}

TEST(Tokenizer, RefusesWhatItCannotTokenize) {
    for (const char* bad : {"PRINT", "40000 PRINT", "10 PRINT \"OPEN", "10 X=(1", "10 X=1)",
                            "10 PRINT 1 THEN 20", "10 GOTO 10 GOTO 20", "10 A=1:", "10 X=SIN 1",
                            "10 IF X THEN 10 PRINT", "10 PRINT @", "10 END\n10 STOP"})
        EXPECT_THROW(tokenize(bad), std::invalid_argument) << bad;
    // Too long for the one-byte line length.
    EXPECT_THROW(tokenize("10 PRINT \"" + std::string(250, 'X') + "\""), std::invalid_argument);
    std::string many = "10 A0=0";
    // 129 names, one more than tokens $80 to $FF can address.
    for (int i = 1; i <= 128; ++i)
        many += "\n" + std::to_string(10 + i) + " A" + std::to_string(i) + "=0";
    EXPECT_THROW(tokenize(many), std::invalid_argument);
}

} // namespace
