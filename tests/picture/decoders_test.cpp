/*
 * Checks the picture and character-set decoders through paintView. Each case puts a file into a
 * Session with sessionWithFile and sets MODE and TYP. It paints into a bitmap sized by
 * newViewBitmap, then compares probe pixels and the returned status line. Other tests cover bytes
 * past the shown area, empty and rejected input, when file colours replace the first four palette
 * entries, how a mode is proposed from size and the Koala mark, the save name and the standard
 * character-set sizes. paintView reads MODE, TYP, F_RD, F_ABBR and PALETTE from the session, so
 * each test sets them before painting.
 */
#include "picture/charset.h"
#include "picture/colors.h"
#include "picture/view.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plinth {
namespace {

using namespace colour;
using testsupport::Bytes;
using testsupport::koalaFile;
using testsupport::sessionWithFile;

// One pixel position and the colour it must have after painting.
struct Probe {
    int x;
    int y;
    Rgb colour;
};

// One parameterised case; probes may be empty when only the status line is checked.
struct WorkedExample {
    std::string name;
    Bytes file;
    std::uint8_t MODE; // 1 picture, 0 character set
    // Chooses the decoder within MODE: for pictures 0 Graphics 8, 1 Graphics 15, 2 GTIA and 3
    // Koala; for character sets 0 mono and 1 colour, as the cases' status lines show.
    std::int32_t TYP;
    std::vector<Probe> probes;
    StatusLine status;
    // Language of the status line: the default 2 gives the English fields, 1 the German ones used
    // by the last three cases.
    int SPX = 2;
    // When set, FARBWAHL2 runs before painting; the GTIA probes are given in that colour set.
    bool colourSet2 = false;
};

// Builds a zero-filled file of size bytes and overwrites the listed offsets; each offset must be
// below size because operator[] does not check it.
Bytes withBytes(std::size_t size, std::vector<std::pair<std::size_t, std::uint8_t>> set) {
    Bytes file(size, 0);
    for (const auto& [offset, value] : set)
        file[offset] = value;
    return file;
}

// Graphics 8 is one bit per pixel, bit 7 leftmost, 40 bytes per row, so 7680 bytes fill 192 rows:
// in the first case byte 40 = 0x40 lights (1, 1) and byte 7679 = 0x01 lights (319, 191).
const StatusLine GR8{{"Graphics 8 (mono)", "320 columns", "192 lines", "uncompressed"}};
// Graphics 15 takes two bits per value, high pair first, each drawn two pixels wide: 0x1B is 00 01
// 10 11, so pixels 0-1 get value 0, 2-3 value 1, 4-5 value 2 and 6-7 value 3; the colour character
// set splits its bytes the same way.
const StatusLine GR15{{"Graphics 15 (4 colors)", "160 columns", "192 lines", "uncompressed"}};
// GTIA takes one nibble per value, high nibble first, each four pixels wide: 0x1F gives value 1 on
// pixels 0-3 and value 15 on 4-7; offset 7640 is 191 × 40, the first byte of the last row.
const StatusLine GTIA{{"GTIA-Mode (16 colors)", "80 columns", "192 lines", "uncompressed"}};
// Vertical packing fills a column of 8-pixel units down rows 0, 2 … 190, then rows 1, 3 … 191,
// then moves one unit right. In the odd-rows case 0x60 repeats 0xC0 over the 96 even rows, 0x01
// 0x40 fills row 1, 0x5E repeats 0x00 over rows 3 … 189, 0x01 0x80 fills row 191 and the last 0x01
// 0x40 starts the column at x 8.
const StatusLine KOALA_V{
    {"Koala-Illustrator (4 colors)", "160 columns", "192 lines", "vertical compressed"}};
// Horizontal packing fills 40 units per row. A count byte below 0x80 repeats the next byte that
// often (0x05 0xAA draws 40 lime pixels); 0x80 plus n copies the next n bytes once each; a count
// byte of 0x00 takes a 13-bit count from the next two bytes, high byte first, so 0x00 0xE0 0x02
// repeats twice. A run cut short by the end of the file draws only the units present, and a lone
// final byte draws nothing.
const StatusLine KOALA_H{
    {"Koala-Illustrator (4 colors)", "160 columns", "192 lines", "horizontal compressed"}};
// A character set is 8 bytes per character, shown 16 characters across and 8 down in 128 × 64
// pixels: byte 1016 is the top row of character 127, drawn at (120, 56), and 512 bytes fill only
// the top 32 rows.
const StatusLine CHARSET{{"character set", "---", "---", "---"}};

// Packing byte values koalaFile writes into the header; the tests use 0 and 3 as packings the
// decoder rejects.
constexpr std::uint8_t VERTICAL = 1;
constexpr std::uint8_t HORIZONTAL = 2;

// Koala data: 0x40 is one unit whose first pixel has value 1 (fuchsia in colour set 1).
const std::vector<WorkedExample> EXAMPLES{
    {"Gr8TopLeftIsBit7AndRowsAre40Bytes",
     withBytes(7680, {{0, 0x80}, {39, 0x01}, {40, 0x40}, {7679, 0x01}}),
     1,
     0,
     {{0, 0, WHITE},
      {1, 0, BLACK},
      {319, 0, WHITE},
      {0, 1, BLACK},
      {1, 1, WHITE},
      {319, 191, WHITE},
      {318, 191, BLACK}},
     GR8},
    {"Gr8OneByteFileDrawsOnlyThatByte",
     {0xFF},
     1,
     0,
     {{0, 0, WHITE}, {7, 0, WHITE}, {8, 0, BLACK}, {0, 1, BLACK}},
     GR8},
    {"Gr15PairsOfBitsLeftToRight",
     {0x1B},
     1,
     1,
     {{0, 0, BLACK},
      {1, 0, BLACK},
      {2, 0, FUCHSIA},
      {3, 0, FUCHSIA},
      {4, 0, LIME},
      {5, 0, LIME},
      {6, 0, BLUE},
      {7, 0, BLUE}},
     GR15},
    {"GtiaHighNibbleLeft",
     {0x1F},
     1,
     2,
     {{0, 0, GRAY}, {3, 0, GRAY}, {4, 0, YELLOW}, {7, 0, YELLOW}, {8, 0, BLACK}},
     GTIA,
     2,
     true},
    {"GtiaLastRowFromOffset7640",
     withBytes(7680, {{7640, 0x0E}}),
     1,
     2,
     {{3, 191, BLACK}, {4, 191, OLIVE}, {7, 191, OLIVE}, {4, 190, BLACK}},
     GTIA,
     2,
     true},
    {"KoalaHorizontalRepeatRun",
     koalaFile(HORIZONTAL, {0x05, 0xAA}),
     1,
     3,
     {{0, 0, LIME}, {39, 0, LIME}, {40, 0, BLACK}, {0, 1, BLACK}},
     KOALA_H},
    {"KoalaVerticalLiteralRunGoesDownEveryOtherRow",
     koalaFile(VERTICAL, {0x82, 0x55, 0xFF}),
     1,
     3,
     {{0, 0, FUCHSIA}, {7, 0, FUCHSIA}, {0, 1, BLACK}, {0, 2, BLUE}, {7, 2, BLUE}, {8, 0, BLACK}},
     KOALA_V},
    {"KoalaVerticalOddRowsAfterEvenThenNextColumn",
     koalaFile(VERTICAL, {0x60, 0xC0, 0x01, 0x40, 0x5E, 0x00, 0x01, 0x80, 0x01, 0x40}),
     1,
     3,
     {{0, 190, BLUE},
      {0, 1, FUCHSIA},
      {0, 3, BLACK},
      {0, 189, BLACK},
      {0, 191, LIME},
      {8, 0, FUCHSIA},
      {8, 2, BLACK}},
     KOALA_V},
    {"KoalaHorizontalWrapsAfter40Units",
     koalaFile(HORIZONTAL, {0x28, 0x00, 0x01, 0x40}),
     1,
     3,
     {{312, 0, BLACK}, {0, 1, FUCHSIA}, {8, 1, BLACK}},
     KOALA_H},
    {"KoalaLiteralRunEachUnitOnce",
     koalaFile(HORIZONTAL, {0x83, 0x40, 0x80, 0xC0}),
     1,
     3,
     {{0, 0, FUCHSIA}, {2, 0, BLACK}, {8, 0, LIME}, {16, 0, BLUE}, {24, 0, BLACK}},
     KOALA_H},
    {"KoalaLongRunIsARepeatRun",
     koalaFile(HORIZONTAL, {0x00, 0x00, 0x02, 0x40, 0x80}),
     1,
     3,
     {{0, 0, FUCHSIA}, {8, 0, FUCHSIA}, {16, 0, BLACK}},
     KOALA_H},
    {"KoalaLongRunAfterLiteralOfCountZeroIsLiteral",
     koalaFile(HORIZONTAL, {0x80, 0x77, 0x00, 0x00, 0x02, 0x40, 0x80}),
     1,
     3,
     {{0, 0, FUCHSIA}, {2, 0, BLACK}, {8, 0, LIME}, {16, 0, BLACK}},
     KOALA_H},
    {"KoalaLongRunCountsOnlyThirteenBits",
     koalaFile(HORIZONTAL, {0x00, 0xE0, 0x02, 0x40}),
     1,
     3,
     {{8, 0, FUCHSIA}, {16, 0, BLACK}},
     KOALA_H},
    {"KoalaLongRunOfCountZeroTakesFourBytes",
     koalaFile(HORIZONTAL, {0x00, 0x00, 0x00, 0xFF, 0x01, 0x40}),
     1,
     3,
     {{0, 0, FUCHSIA}, {2, 0, BLACK}, {8, 0, BLACK}},
     KOALA_H},
    {"KoalaLongRunOf8000UnitsFillsThePicture",
     koalaFile(VERTICAL, {0x00, 0x1F, 0x40, 0x55}),
     1,
     3,
     {{0, 0, FUCHSIA}, {319, 191, FUCHSIA}, {160, 97, FUCHSIA}},
     KOALA_V},
    {"KoalaLiteralRunCutOffByTheEndOfTheFile",
     koalaFile(HORIZONTAL, {0x85, 0x40, 0x40}),
     1,
     3,
     {{0, 0, FUCHSIA}, {8, 0, FUCHSIA}, {16, 0, BLACK}},
     KOALA_H},
    {"KoalaLongRunWithoutItsUnitEndsThePicture",
     koalaFile(HORIZONTAL, {0x02, 0x40, 0x00, 0x00}),
     1,
     3,
     {{8, 0, FUCHSIA}, {16, 0, BLACK}},
     KOALA_H},
    {"KoalaLastByteNeverStartsARun",
     koalaFile(HORIZONTAL, {0x01, 0x40, 0x05}),
     1,
     3,
     {{0, 0, FUCHSIA}, {8, 0, BLACK}},
     KOALA_H},
    {"MonoCharacterSetCells",
     withBytes(1024, {{8, 0x80}, {128, 0x80}, {1016, 0x80}, {1023, 0x01}}),
     0,
     0,
     {{0, 0, BLACK},
      {8, 0, WHITE},
      {9, 0, BLACK},
      {0, 8, WHITE},
      {120, 56, WHITE},
      {127, 63, WHITE},
      {126, 63, BLACK}},
     CHARSET},
    {"MonoCharacterSetOf512BytesFillsTheUpperHalf",
     Bytes(512, 0xFF),
     0,
     0,
     {{0, 31, WHITE}, {127, 31, WHITE}, {0, 32, BLACK}, {127, 63, BLACK}},
     CHARSET},
    {"CharacterSetEndingInsideACharacter",
     Bytes(3, 0xFF),
     0,
     0,
     {{0, 2, WHITE}, {0, 3, BLACK}, {8, 0, BLACK}},
     CHARSET},
    {"ColourCharacterSetPairs",
     {0x1B},
     0,
     1,
     {{0, 0, BLACK}, {1, 0, BLACK}, {2, 0, FUCHSIA}, {4, 0, LIME}, {6, 0, BLUE}, {7, 0, BLUE}},
     CHARSET},
    {"GermanStatusOfGraphics15",
     {0x00},
     1,
     1,
     {},
     {{"Graphics 15 (4 Farben)", "160 Spalten", "192 Zeilen", "unkomprimiert"}},
     1},
    {"GermanStatusOfKoala",
     koalaFile(HORIZONTAL, {}),
     1,
     3,
     {},
     {{"Koala-Illustrator (4 Farben)", "160 Spalten", "192 Zeilen", "horizontal komprimiert"}},
     1},
    {"GermanStatusOfCharacterSet", {0x00}, 0, 1, {}, {{"Zeichensatz", "---", "---", "---"}}, 1},
};

// Lets gtest name a failing parameter by its case name rather than printing the struct's bytes.
void PrintTo(const WorkedExample& e, std::ostream* os) {
    *os << e.name;
}

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, DrawPixelsAndStatusLine) {
    const WorkedExample& e = GetParam();
    Session s = sessionWithFile(e.file, e.SPX);
    // With file colours off, the header colours of the Koala files do not replace the palette, so
    // the probes are in the preset colours.
    s.F_RD = false;
    if (e.colourSet2) FARBWAHL2(s);
    s.MODE = e.MODE;
    s.TYP = e.TYP;
    // newViewBitmap sizes the bitmap from MODE, so MODE must be set before this call.
    Bitmap bild = newViewBitmap(s);
    const PaintResult result = paintView(s, bild);
    // Stops the case before the field comparison if the file was rejected or no status came back.
    ASSERT_FALSE(result.unknownFormat);
    ASSERT_TRUE(result.statusLine.has_value());
    EXPECT_EQ(result.statusLine->fields, e.status.fields);
    for (const Probe& p : e.probes) {
        EXPECT_EQ(bild.at(p.x, p.y), p.colour) << "pixel (" << p.x << ", " << p.y << ")";
    }
}

// Test names come from the case names, so these must stay letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Pictures, WorkedExamples, ::testing::ValuesIn(EXAMPLES),
                         [](const auto& info) { return info.param.name; });

// Counts the pixels that differ from the background.
int drawnPixels(const Bitmap& bild, Rgb background) {
    int n = 0;
    for (Rgb p : bild.pixels())
        n += p != background;
    return n;
}

// A mode and the bitmap size newViewBitmap must give for it.
struct SizeCase {
    std::string name;
    std::uint8_t MODE;
    std::int32_t TYP;
    int width;
    int height;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class UnseenBytes : public ::testing::TestWithParam<SizeCase> {};

// Bytes past what a view shows (after 7680 of a picture, from 1024 of a character set)
// are set; the view must come out blank.
TEST_P(UnseenBytes, AreNotDrawn) {
    const SizeCase& c = GetParam();
    // The last byte a view shows is at 1023 for a character set and 7679 for a picture.
    const std::size_t shown = c.MODE == 0 ? 1024 : 7680;
    Bytes file(shown, 0);
    // Every byte from the shown limit on is 0xFF, so any of them drawn turns a pixel away from
    // black.
    file.resize(32768, 0xFF);
    // One byte past the limit, four bytes past (7684 for a picture, the Graphics 15 size that
    // carries colours), and the whole 32768-byte buffer.
    for (std::size_t size : {shown + 1, shown + 4, file.size()}) {
        Session s = sessionWithFile(Bytes(file.begin(), file.begin() + long(size)));
        s.F_RD = false;
        s.MODE = c.MODE;
        s.TYP = c.TYP;
        Bitmap bild = newViewBitmap(s);
        EXPECT_EQ(bild.width(), c.width);
        EXPECT_EQ(bild.height(), c.height);
        paintView(s, bild);
        EXPECT_EQ(drawnPixels(bild, BLACK), 0) << size << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, UnseenBytes,
                         ::testing::Values(SizeCase{"Graphics8", 1, 0, 320, 192},
                                           SizeCase{"Graphics15", 1, 1, 320, 192},
                                           SizeCase{"Gtia", 1, 2, 320, 192},
                                           SizeCase{"MonoCharacterSet", 0, 0, 128, 64},
                                           SizeCase{"ColourCharacterSet", 0, 1, 128, 64}),
                         [](const auto& info) { return info.param.name; });

// Typ 0 to 2 only; an empty Koala file is not part of this loop.
TEST(Pictures, EmptyFileShowsOnlyTheBackground) {
    for (std::int32_t typ = 0; typ < 3; ++typ) {
        Session s = sessionWithFile({});
        s.APUFFER.assign(s.APUFFER.size(), 0xFF); // left over from an earlier file
        s.MODE = 1;
        s.TYP = typ;
        Bitmap bild = newViewBitmap(s);
        // Even an empty file must give a status line.
        ASSERT_TRUE(paintView(s, bild).statusLine.has_value());
        EXPECT_EQ(drawnPixels(bild, BLACK), 0) << typ;
    }
}

TEST(Pictures, AFullPictureSetsEveryPixel) {
    // All 7680 bytes set with the session's default TYP must light every one of the 320 × 192
    // pixels.
    Session s = sessionWithFile(Bytes(7680, 0xFF));
    s.MODE = 1;
    Bitmap bild = newViewBitmap(s);
    paintView(s, bild);
    EXPECT_EQ(drawnPixels(bild, BLACK), 320 * 192);
}

TEST(Koala, UnknownPackingDrawsNothingAndKeepsTheStatusLine) {
    // Packings 0 and 3 are neither VERTICAL nor HORIZONTAL; the third file starts with the Koala
    // mark but is 7 bytes, shorter than the 27-byte header.
    const std::vector<Bytes> files{koalaFile(0, {0x05, 0xAA}), koalaFile(3, {0x05, 0xAA}),
                                   Bytes{0xFF, 0x80, 0, 0, 0, 0, 0}};
    for (const Bytes& file : files) {
        Session s = sessionWithFile(file);
        s.MODE = 1;
        s.TYP = 3;
        const auto before = s.PALETTE;
        // The bitmap is prefilled with an odd colour so that any write at all shows up in
        // drawnPixels.
        Bitmap bild(320, 192, 0x123456);
        const PaintResult result = paintView(s, bild);
        EXPECT_TRUE(result.unknownFormat);
        EXPECT_FALSE(result.statusLine.has_value());
        EXPECT_EQ(drawnPixels(bild, 0x123456), 0);
        // A rejected file must not take its header colours into the palette.
        EXPECT_EQ(s.PALETTE, before);
    }
    // The argument is SPX: 2 gives the English text, 1 the German.
    EXPECT_EQ(unknownPictureFormatText(2), "unknown picture format");
    EXPECT_EQ(unknownPictureFormatText(1), "unbekanntes Bildformat");
}

TEST(Koala, RunsOfEveryKindOverARandomFileStayInsideTheBitmap) {
    // With the 27-byte header the file is 32768 bytes, the full buffer size UnseenBytes also uses.
    Bytes data(32768 - 27);
    std::uint32_t seed = 12345;
    for (std::uint8_t& b : data) {
        // A fixed-seed linear congruential generator gives the same mix of repeat, literal and
        // long runs on every run.
        seed = seed * 1103515245 + 12345;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    for (std::uint8_t packing : {VERTICAL, HORIZONTAL}) {
        Session s = sessionWithFile(koalaFile(packing, data));
        s.MODE = 1;
        s.TYP = 3;
        Bitmap bild = newViewBitmap(s);
        // Only checks that decoding finishes with a status line; writes outside the bitmap would
        // have to be caught by Bitmap itself.
        EXPECT_TRUE(paintView(s, bild).statusLine.has_value());
    }
}

TEST(PaintView, CancelledModeDialogOrUnknownTypDrawsNothing) {
    Session s = sessionWithFile(Bytes(7680, 0xFF));
    s.MODE = 1;
    // F_ABBR stands for a cancelled mode dialog: nothing may be drawn and no status given.
    s.F_ABBR = true;
    Bitmap bild(320, 192, 0x123456);
    EXPECT_FALSE(paintView(s, bild).statusLine.has_value());
    s.F_ABBR = false;
    // 4 is past the last known type.
    s.TYP = 4;
    EXPECT_FALSE(paintView(s, bild).statusLine.has_value());
    EXPECT_EQ(drawnPixels(bild, 0x123456), 0);
}

struct FileColourCase {
    std::string name;
    Bytes file;
    std::int32_t TYP;
    bool F_RD;
    // Whether painting must replace palette entries 0-3 with the file's colours.
    bool takesColours;
};

// The data bytes are zero, so the whole picture is value 0; colour bytes are written only from
// 7684 bytes on, so 7683 lacks them and 7685 has them but is not the size that takes them.
Bytes gr15File(std::size_t size) {
    Bytes file(size, 0);
    if (size > 7683) {
        file[7680] = 0x94; // navy
        file[7681] = 0x36; // red
        file[7682] = 0x1A; // yellow
        file[7683] = 0x0F; // white
    }
    return file;
}

// The same four colour bytes as gr15File, in value order 0 to 3; koalaFile places them at header
// offsets 17, 13, 14 and 15.
const std::array<std::uint8_t, 4> KOALA_COLOURS{0x94, 0x36, 0x1A, 0x0F};

void PrintTo(const FileColourCase& c, std::ostream* os) {
    *os << c.name;
}

class FileColours : public ::testing::TestWithParam<FileColourCase> {};

TEST_P(FileColours, ReplaceTheFourColoursOnlyWhenAllowedAndPresent) {
    const FileColourCase& c = GetParam();
    Session s = sessionWithFile(c.file);
    // Colour set 2 is chosen first so that, when no colours are taken, the palette must stay
    // exactly that set.
    FARBWAHL2(s);
    const auto before = s.PALETTE;
    s.F_RD = c.F_RD;
    s.MODE = 1;
    s.TYP = c.TYP;
    Bitmap bild = newViewBitmap(s);
    paintView(s, bild);
    auto expected = before;
    if (c.takesColours) {
        expected[0] = NAVY;
        expected[1] = RED;
        expected[2] = YELLOW;
        expected[3] = WHITE;
    }
    EXPECT_EQ(s.PALETTE, expected);
    // Pixel (0, 0) has value 0 in every case (zero data, or a Koala file whose only byte is a lone
    // last byte), so it shows palette entry 0.
    EXPECT_EQ(bild.at(0, 0), expected[0]) << "the background is drawn in the new colour";
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileColours,
    ::testing::Values(
        FileColourCase{"Gr15Of7684Bytes", gr15File(7684), 1, true, true},
        FileColourCase{"Gr15Of7684BytesWithoutFileColours", gr15File(7684), 1, false, false},
        FileColourCase{"Gr15Of7683Bytes", gr15File(7683), 1, true, false},
        FileColourCase{"Gr15Of7685Bytes", gr15File(7685), 1, true, false},
        FileColourCase{"Gr8Of7684Bytes", gr15File(7684), 0, true, false},
        FileColourCase{"GtiaOf7684Bytes", gr15File(7684), 2, true, false},
        FileColourCase{"Koala", koalaFile(VERTICAL, {0x01}, KOALA_COLOURS), 3, true, true},
        FileColourCase{"KoalaWithoutFileColours", koalaFile(VERTICAL, {0x01}, KOALA_COLOURS), 3,
                       false, false}),
    [](const auto& info) { return info.param.name; });

// The Koala file's colours stay in the palette after it is painted, so the colour character set
// painted next uses them; F_RD is left at the session's default, which takes file colours.
TEST(FileColours, StayForTheColourCharacterSetThatFollows) {
    Session s = sessionWithFile(koalaFile(HORIZONTAL, {0x01, 0x00}, KOALA_COLOURS));
    s.MODE = 1;
    s.TYP = 3;
    Bitmap picture = newViewBitmap(s);
    paintView(s, picture);

    const Bytes charset{0x1B};
    // Only the first byte is replaced; the Koala bytes after it stay in APUFFER.
    std::copy(charset.begin(), charset.end(), s.APUFFER.begin());
    // I_MAX 0 marks a one-byte file, so the leftover bytes are ignored.
    s.I_MAX = 0;
    s.MODE = 0;
    s.TYP = 1;
    Bitmap bild = newViewBitmap(s);
    paintView(s, bild);
    // 0x1B gives values 0 to 3 at x 0, 2, 4 and 6, each in the colour taken from the Koala file.
    EXPECT_EQ(bild.at(0, 0), NAVY);
    EXPECT_EQ(bild.at(2, 0), RED);
    EXPECT_EQ(bild.at(4, 0), YELLOW);
    EXPECT_EQ(bild.at(6, 0), WHITE);
}

TEST(ModeProposal, FromSizeAndKoalaMark) {
    const auto proposal = [](const Bytes& file) {
        return proposedPictureMode(sessionWithFile(file));
    };
    // The Koala mark 0xFF 0x80 in the first two bytes wins over size; otherwise exactly 7684 bytes
    // proposes Graphics 15 and other sizes Graphics 8.
    EXPECT_EQ(proposal(Bytes(7680, 0)), PictureMode::Graphics8);
    EXPECT_EQ(proposal(Bytes(7684, 0)), PictureMode::Graphics15);
    EXPECT_EQ(proposal(Bytes(7683, 0)), PictureMode::Graphics8);
    EXPECT_EQ(proposal(koalaFile(1, {})), PictureMode::Koala);
    Bytes koalaSized(7684, 0);
    koalaSized[0] = 0xFF;
    koalaSized[1] = 0x80;
    EXPECT_EQ(proposal(koalaSized), PictureMode::Koala);
    EXPECT_EQ(proposal({0xFF}), PictureMode::Graphics8) << "a one-byte file has no mark";
    EXPECT_EQ(proposal({0x80, 0xFF}), PictureMode::Graphics8);
}

TEST(ModeProposal, CommandLineWords) {
    for (PictureMode mode :
         {PictureMode::Graphics8, PictureMode::Graphics15, PictureMode::Gtia, PictureMode::Koala}) {
        // Each mode's word must read back as the same mode.
        EXPECT_EQ(pictureModeFromWord(pictureModeWord(mode)), mode);
    }
    EXPECT_EQ(pictureModeWord(PictureMode::Graphics15), "gr15");
    // Words are matched case-sensitively.
    EXPECT_FALSE(pictureModeFromWord("GR8").has_value());
}

TEST(SaveName, ExtensionReplacedByBmp) {
    // Names come in the padded 8.3 form: spaces are trimmed from the base name and the extension
    // becomes bmp.
    EXPECT_EQ(pictureSaveName("PICTURE .PIC"), "PICTURE.bmp");
    EXPECT_EQ(pictureSaveName("A       .P  "), "A.bmp");
    EXPECT_EQ(pictureSaveName("NOEXT   .   "), "NOEXT.bmp");
    // An empty name still gets the extension.
    EXPECT_EQ(pictureSaveName(""), ".bmp");
}

TEST(CharacterSets, StandardSizes) {
    // Only the values 1023 and 1024 count; -1 and the neighbours 1022 and 1025 do not.
    EXPECT_TRUE(isStandardCharacterSet(1023));
    EXPECT_TRUE(isStandardCharacterSet(1024));
    EXPECT_FALSE(isStandardCharacterSet(1022));
    EXPECT_FALSE(isStandardCharacterSet(1025));
    EXPECT_FALSE(isStandardCharacterSet(-1));
}

} // namespace
} // namespace plinth
