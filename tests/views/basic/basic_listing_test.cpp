/*
 * Checks BASICLIST on whole saved programs: where a listing ends and which BasicEnd it reports,
 * listing from a session buffer bounded by I_MAX, and damaged files. The damage covers header
 * words, name tables, line lengths and operands that do not fit the file. program builds a file
 * with the single variable A, and putWord patches a word low byte first. Damaged input must end
 * with the lines that could be read and give at most one line per six bytes; the parameterized,
 * random and per-operand cases all check this.
 */
#include "saved_program.h"
#include "support/case_name.h"
#include "views/basic/basic_listing.h"

#include <gtest/gtest.h>

#include <random>

using namespace plinth;
using basic_test::Bytes;
using basic_test::endLine;
using basic_test::line;
using basic_test::SavedProgram;

namespace {

using Lines = std::vector<std::string>;

// printA lists as "10 PRINT A", and returnLine as "20 RETURN " with the blank a statement without
// operands keeps.
const Bytes printA = line(10, {0x20, 0x80});
const Bytes returnLine = line(20, {0x24});

Bytes program(std::vector<Bytes> lines) {
    return SavedProgram{{"A"}, std::move(lines)}.bytes();
}

// Writes value low byte first at file[at] and file[at + 1], both of which must lie inside file;
// 0x0103 gives 03 then 01.
void putWord(Bytes& file, std::size_t at, std::uint16_t value) {
    file[at] = static_cast<std::uint8_t>(value & 0xFF);
    file[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

TEST(BasicList, ListsUpToTheEndLine) {
    const BasicListing listing =
        BASICLIST(program({printA, returnLine, endLine(), line(30, {0x24})}));
    EXPECT_EQ(listing.lines, (Lines{"10 PRINT A", "20 RETURN "}));
    EXPECT_EQ(listing.end, BasicEnd::EndLine);
}

TEST(BasicList, EndLineFirstGivesAnEmptyListing) {
    const BasicListing listing = BASICLIST(program({endLine(), printA}));
    EXPECT_TRUE(listing.lines.empty());
    EXPECT_EQ(listing.end, BasicEnd::EndLine);
}

// The immediate-mode line is never decoded, so whatever it holds raises no error.
TEST(BasicList, EndLineContentIsNotChecked) {
    // The number bytes 00 80 mark this as the end line, so its token $99 is never decoded.
    const BasicListing listing = BASICLIST(program({printA, {0x00, 0x80, 0x06, 0x06, 0x99, 0x16}}));
    EXPECT_EQ(listing.lines, (Lines{"10 PRINT A"}));
    EXPECT_EQ(listing.end, BasicEnd::EndLine);
}

TEST(BasicList, UnknownStatementListsTheLineAndStops) {
    const BasicListing listing =
        BASICLIST(program({printA, line(65535, {0x38}), returnLine, endLine()}));
    EXPECT_EQ(listing.lines, (Lines{"10 PRINT A", "65535 ???"}));
    EXPECT_EQ(listing.end, BasicEnd::UnknownStatement);
    EXPECT_EQ(listing.errorLine, 65535);
    EXPECT_EQ(unknownStatementMessage(listing.errorLine),
              "Kein ATARI-Basic!\n\rUnbekanntes Statement in Zeile 65535");
}

TEST(BasicList, SessionBufferIsListedUpToIMax) {
    const Bytes file = program({printA, returnLine, endLine()});
    Session session;
    // I_MAX is the index of the last byte that counts, so a buffer holding the whole file uses
    // size - 1.
    std::copy(file.begin(), file.end(), session.APUFFER.begin());
    session.I_MAX = static_cast<std::int32_t>(file.size()) - 1;
    EXPECT_EQ(BASICLIST(session).end, BasicEnd::EndLine);

    // The end line lies beyond I_MAX: the bytes in the buffer behind it do not count.
    session.I_MAX -= 6;
    const BasicListing cut = BASICLIST(session);
    EXPECT_EQ(cut.lines, (Lines{"10 PRINT A", "20 RETURN "}));
    EXPECT_EQ(cut.end, BasicEnd::Damaged);

    // With -1 no byte counts, and the listing is empty.
    session.I_MAX = -1;
    EXPECT_TRUE(BASICLIST(session).lines.empty());
}

struct DamagedCase {
    const char* what;
    Bytes file;
    Lines lines;
    BasicEnd end;
};

// Replaces one header word of a two-line program: offset 8 holds where the statement table starts,
// and offset 4 holds the name table's end.
Bytes withHeaderWord(std::size_t at, std::uint16_t value) {
    Bytes file = program({printA, endLine()});
    putWord(file, at, value);
    return file;
}

// The end line is the last six bytes, and its number is the first two of them. Cutting 4 bytes
// keeps that number whole, cutting 5 leaves one byte of it, and cutting 7 also takes the last byte
// of the RETURN line.
Bytes withoutLastBytes(std::size_t count) {
    Bytes file = program({printA, returnLine, endLine()});
    file.resize(file.size() - count);
    return file;
}

// Damaged programs list what can be read and end without reading outside the file.
std::vector<DamagedCase> damagedCases() {
    // The two short lengths are the RETURN line with only its length byte changed; with 0 or 5 the
    // line is not listed and the listing ends as damaged.
    return {
        {"shorter than the header", Bytes{0x00, 0x00, 0x00, 0x01, 0x05}, {}, BasicEnd::Damaged},
        {"empty file", Bytes{}, {}, BasicEnd::Damaged},
        {"statement table before the name table", withHeaderWord(8, 0x0010), {}, BasicEnd::Damaged},
        {"statement table beyond the file", withHeaderWord(8, 0xFFFF), {}, BasicEnd::Damaged},
        {"no end line",
         program({printA, returnLine}),
         {"10 PRINT A", "20 RETURN "},
         BasicEnd::Damaged},
        {"end line cut after its number",
         withoutLastBytes(4),
         {"10 PRINT A", "20 RETURN "},
         BasicEnd::EndLine},
        {"end line cut in its number",
         withoutLastBytes(5),
         {"10 PRINT A", "20 RETURN "},
         BasicEnd::Damaged},
        {"line cut by the end of the file", withoutLastBytes(7), {"10 PRINT A"}, BasicEnd::Damaged},
        {"line length 0",
         program({printA, {0x14, 0x00, 0x00, 0x00, 0x24, 0x16}, endLine()}),
         {"10 PRINT A"},
         BasicEnd::Damaged},
        {"line length 5",
         program({printA, {0x14, 0x00, 0x05, 0x05, 0x24, 0x16}, endLine()}),
         {"10 PRINT A"},
         BasicEnd::Damaged},
        {"line length beyond the file",
         program({printA, {0x14, 0x00, 0xFF, 0x06, 0x24, 0x16}}),
         {"10 PRINT A"},
         BasicEnd::Damaged},
    };
}

class DamagedProgram : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedProgram, EndsTheListingCleanly) {
    const BasicListing listing = BASICLIST(GetParam().file);
    EXPECT_EQ(listing.lines, GetParam().lines) << GetParam().what;
    EXPECT_EQ(listing.end, GetParam().end) << GetParam().what;
}

// For example, "line length 0" becomes "line_length_0".
INSTANTIATE_TEST_SUITE_P(Files, DamagedProgram, testing::ValuesIn(damagedCases()),
                         [](const auto& info) { return testsupport::caseName(info.param.what); });

// Operands that run past the end of their line end the line, and the listing goes on with
// the next line.
TEST(DamagedLine, OperandsCutByTheLineEnd) {
    // In each case the line length ends the line before its operand is whole. The number constant
    // $0E has three of its six bytes, the string claims five characters and has one, and the REM
    // text "HIX" has no $9B. The line stops there, and the RETURN line after it must still list.
    const struct {
        Bytes bytes;
        const char* text;
    } cases[] = {
        {{0x0A, 0x00, 0x09, 0x09, 0x20, 0x0E, 0x40, 0x01, 0x16}, "10 PRINT "},
        {{0x0A, 0x00, 0x08, 0x08, 0x20, 0x0F, 0x05, 'A'}, "10 PRINT "},
        {{0x0A, 0x00, 0x06, 0x06, 0x20, 0x0F}, "10 PRINT "},
        {{0x0A, 0x00, 0x07, 0x07, 0x24, 0x14, 0x07}, "10 RETURN :"},
        {{0x0A, 0x00, 0x07, 0x07, 0x07, 0x80, 0x1B}, "10 IF A THEN "},
        {{0x0A, 0x00, 0x08, 0x08, 0x00, 'H', 'I', 'X'}, "10 REM HIX"},
        {{0x0A, 0x00, 0x08, 0x08, 0x20, 0x80, 0x80, 0x80}, "10 PRINT AAA"},
    };
    for (const auto& c : cases) {
        const BasicListing listing = BASICLIST(program({c.bytes, returnLine, endLine()}));
        EXPECT_EQ(listing.lines, (Lines{c.text, "20 RETURN "})) << c.text;
        EXPECT_EQ(listing.end, BasicEnd::EndLine) << c.text;
    }
}

// Names of any length are kept. An array name loses its "(" ("B(" gives "B"), a "$" stays, and an
// unused slot is empty.
TEST(NameTable, LongNamesAndArraysAndStrings) {
    const Bytes file = SavedProgram{{"ABCDEFGHIJ", "B(", "NAME$"}, {}}.bytes();
    BasicLister lister(file);
    lister.LESEHEADER();
    lister.LESEVARLISTE();
    EXPECT_EQ(lister.VARTAB[0], "ABCDEFGHIJ");
    EXPECT_EQ(lister.VARTAB[1], "B");
    EXPECT_EQ(lister.VARTAB[2], "NAME$");
    EXPECT_EQ(lister.VARTAB[3], "");
}

// More names than tokens can address: the first 128 are kept. A table end that falls inside a
// name, or outside the file, ends the table there.
TEST(NameTable, DamagedTables) {
    // The tokens $80 to $FF address only 128 names, so index 127 is the last one kept.
    std::vector<std::string> names;
    for (int i = 0; i < 130; ++i)
        names.push_back("V" + std::to_string(i));
    Bytes many = SavedProgram{names, {}}.bytes();
    BasicLister lister(many);
    lister.LESEHEADER();
    lister.LESEVARLISTE();
    EXPECT_EQ(lister.VARTAB[127], "V127");

    Bytes offEnd = SavedProgram{{"AB", "CD"}, {}}.bytes();
    // With the end inside the second name, that name is cut after "C" and the third slot stays
    // empty.
    putWord(offEnd, 4, 0x0103); // VNTE in the middle of "CD"
    BasicLister cut(offEnd);
    cut.LESEHEADER();
    cut.LESEVARLISTE();
    EXPECT_EQ(cut.VARTAB[0], "AB");
    EXPECT_EQ(cut.VARTAB[1], "C");
    EXPECT_EQ(cut.VARTAB[2], "");

    Bytes beyond = SavedProgram{{"AB", "CD"}, {}}.bytes();
    // An end far beyond the file still gives both names.
    putWord(beyond, 4, 0xF000);
    BasicLister outside(beyond);
    outside.LESEHEADER();
    outside.LESEVARLISTE();
    EXPECT_EQ(outside.VARTAB[0], "AB");
    EXPECT_EQ(outside.VARTAB[1], "CD");

    Bytes backwards = SavedProgram{{"AB"}, {}}.bytes();
    putWord(backwards, 4, 0x00F0); // VNTE before VNT
    BasicLister empty(backwards);
    empty.LESEHEADER();
    empty.LESEVARLISTE();
    EXPECT_EQ(empty.VARTAB[0], "");
}

// Random bytes behind a plausible header: every listing ends, with at most one line per six
// bytes. Run under a sanitizer, this also shows that nothing is read outside the file.
TEST(DamagedProgram, RandomBytesEnd) {
    // The fixed seed gives every run the same 2000 files. Each keeps the first 14 to 21 bytes of a
    // real program, so its header is plausible, and is 14 to 413 bytes long.
    std::mt19937 random(6);
    for (int round = 0; round < 2000; ++round) {
        Bytes file = program({printA, returnLine, endLine()});
        const std::size_t size = 14 + random() % 400;
        file.resize(size);
        for (std::size_t i = 14 + random() % 8; i < size; ++i)
            file[i] = static_cast<std::uint8_t>(random());
        const BasicListing listing = BASICLIST(file);
        EXPECT_LE(listing.lines.size(), size / 6);
    }
}

} // namespace
