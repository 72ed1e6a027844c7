// plinth picture and plinth charset against the engine: the PNG file must hold exactly the
// pixels the decoders draw, and stdout the status line.
#include "diskwriter/diskwriter.h"
#include "picture/colors.h"
#include "picture/view.h"
#include "pictures/sample_pictures.h"
#include "run_plinth.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

using diskwriter::Bytes;
using namespace plinth;
using testsupport::PlinthResult;
using testsupport::runPlinth;

namespace {

// A decoded PNG: its size and one Rgb per pixel, row after row.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

// Reads any PNG as 8-bit RGB; an empty picture when the file is no PNG.
PngPicture readPng(const std::string& path) {
    // This is libpng's simplified API: the struct starts zeroed and version must be set before
    // begin_read.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format is set between begin_read and finish_read, so libpng converts any source format
    // to three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    // With PNG_FORMAT_RGB, PNG_IMAGE_SIZE is width * height * 3; a row stride of 0 in finish_read
    // means rows packed with no gaps.
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    PngPicture picture{int(image.width), int(image.height), {}};
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        picture.pixels.push_back(Rgb(rgb[i]) << 16 | Rgb(rgb[i + 1]) << 8 | rgb[i + 2]);
    return picture;
}

// What the engine draws for the file at a fresh start of the program.
Bitmap engineDrawing(const Bytes& file, std::uint8_t MODE, std::int32_t TYP, bool set2 = false,
                     bool fileColours = true) {
    // A fresh Session gets INITPALETTE, then FARBWAHL2 only for cases that pass --palette 2,
    // before the file colours flag is set.
    Session s;
    INITPALETTE(s);
    if (set2) FARBWAHL2(s);
    s.F_RD = fileColours;
    // The file must not be longer than APUFFER. I_MAX is the index of the last byte, so the
    // 512-byte HALF.FNT gives 511.
    std::copy(file.begin(), file.end(), s.APUFFER.begin());
    s.I_MAX = static_cast<std::int32_t>(file.size()) - 1;
    s.MODE = MODE;
    s.TYP = TYP;
    // newViewBitmap runs only after MODE and TYP are set, so the bitmap is sized for the chosen
    // decoder before paintView draws into it.
    Bitmap bild = newViewBitmap(s);
    paintView(s, bild);
    return bild;
}

Bytes koalaVertical() {
    return pictures::packKoala(pictures::koalaHillsScreen(), pictures::Packing::Vertical,
                               pictures::KOALA_HILLS_COLOURS);
}

// Changing only byte 7 is enough for the picture command to reject the Koala file with "unknown
// picture format".
Bytes badKoala() {
    Bytes file = koalaVertical();
    file[7] = 5;
    return file;
}

class PictureCommands : public ::testing::Test {
  protected:
    // All sample files go on one single-density image; HALF.FNT is 512 bytes, each 0x3C, and needs
    // no sample generator.
    PictureCommands() {
        setenv("HOME", home.path().c_str(), 1);
        diskwriter::Disk disk = diskwriter::Disk::singleDensity();
        disk.addFile("RINGS.PIC", pictures::graphics8Rings());
        disk.addFile("SUNSET.PIC", pictures::graphics15Sunset());
        disk.addFile("BANDS.PIC", pictures::gtiaBands());
        disk.addFile("HILLS.PIC", koalaVertical());
        disk.addFile("BAD.PIC", badKoala());
        disk.addFile("TILES.FNT", pictures::tileCharacterSet());
        disk.addFile("HALF.FNT", Bytes(512, 0x3C));
        image = dir.file("pics.atr");
        diskwriter::writeFile(image, disk.atr());
    }

    // An ASSERT failure returns only from this helper; it stops the comparison before std::equal
    // reads as many expected pixels as the PNG has, which is safe only when the sizes match.
    void expectSamePixels(const std::string& png, const Bitmap& expected) {
        const PngPicture picture = readPng(png);
        ASSERT_EQ(picture.width, expected.width());
        ASSERT_EQ(picture.height, expected.height());
        EXPECT_TRUE(
            std::equal(picture.pixels.begin(), picture.pixels.end(), expected.pixels().begin()));
    }

    testsupport::TempDir home;
    testsupport::TempDir dir;
    std::string image;
};

// One run: the arguments after IMAGE FILE, the disk file, the bytes the engine gets, the engine
// state those options must lead to, and the exact stdout.
struct PictureRun {
    std::string name;
    std::vector<std::string> arguments; // after IMAGE FILE
    std::string file;
    Bytes bytes;
    std::uint8_t MODE;
    std::int32_t TYP;
    bool set2 = false;
    bool fileColours = true;
    std::string status; // stdout
};

// gtest prints only the case name when a run fails, not the byte vectors.
void PrintTo(const PictureRun& run, std::ostream* os) {
    *os << run.name;
}

class PictureRuns : public PictureCommands, public ::testing::WithParamInterface<PictureRun> {};

TEST_P(PictureRuns, WriteThePixelsTheEngineDraws) {
    const PictureRun& run = GetParam();
    const std::string out = dir.file("out.png");
    // MODE 0 marks character-set runs, which use the charset command; every other MODE uses
    // picture.
    std::vector<std::string> args{run.MODE == 0 ? "charset" : "picture", image, run.file};
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    args.insert(args.end(), {"-o", out});
    const PlinthResult r = runPlinth(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, run.status);
    expectSamePixels(out, engineDrawing(run.bytes, run.MODE, run.TYP, run.set2, run.fileColours));
}

const std::string GR15_STATUS = "Graphics 15 (4 colors)\n160 columns\n192 lines\nuncompressed\n";
const std::string CHARSET_STATUS = "character set\n---\n---\n---\n";

// The cases tie options to engine state. "--no-file-colors --palette 2" must give set2 with
// fileColours off, "--color" on a character set gives TYP 1, and "--mode gr15" forces TYP 1 on a
// Koala file with the Graphics 15 status. The lower-case "sunset.pic" must still find SUNSET.PIC.
INSTANTIATE_TEST_SUITE_P(
    Samples, PictureRuns,
    ::testing::Values(
        PictureRun{"Graphics8Proposed",
                   {},
                   "RINGS.PIC",
                   pictures::graphics8Rings(),
                   1,
                   0,
                   false,
                   true,
                   "Graphics 8 (mono)\n320 columns\n192 lines\nuncompressed\n"},
        PictureRun{"Graphics15ProposedWithFileColours",
                   {},
                   "SUNSET.PIC",
                   pictures::graphics15Sunset(),
                   1,
                   1,
                   false,
                   true,
                   GR15_STATUS},
        PictureRun{"Graphics15WithoutFileColoursInSet2",
                   {"--no-file-colors", "--palette", "2"},
                   "sunset.pic",
                   pictures::graphics15Sunset(),
                   1,
                   1,
                   true,
                   false,
                   GR15_STATUS},
        PictureRun{"GtiaChosen",
                   {"--mode", "gtia", "--palette", "2"},
                   "BANDS.PIC",
                   pictures::gtiaBands(),
                   1,
                   2,
                   true,
                   true,
                   "GTIA-Mode (16 colors)\n80 columns\n192 lines\nuncompressed\n"},
        PictureRun{"KoalaProposed",
                   {},
                   "HILLS.PIC",
                   koalaVertical(),
                   1,
                   3,
                   false,
                   true,
                   "Koala-Illustrator (4 colors)\n160 columns\n192 lines\nvertical compressed\n"},
        PictureRun{"KoalaShownAsGraphics15",
                   {"--mode", "gr15"},
                   "HILLS.PIC",
                   koalaVertical(),
                   1,
                   1,
                   false,
                   true,
                   GR15_STATUS},
        PictureRun{"MonoCharacterSet",
                   {},
                   "TILES.FNT",
                   pictures::tileCharacterSet(),
                   0,
                   0,
                   false,
                   true,
                   CHARSET_STATUS},
        PictureRun{"ColourCharacterSet",
                   {"--color"},
                   "TILES.FNT",
                   pictures::tileCharacterSet(),
                   0,
                   1,
                   false,
                   true,
                   CHARSET_STATUS},
        PictureRun{"HalfCharacterSetWithoutQuestion",
                   {"--color", "--palette", "2"},
                   "HALF.FNT",
                   Bytes(512, 0x3C),
                   0,
                   1,
                   true,
                   true,
                   CHARSET_STATUS}),
    [](const auto& info) { return info.param.name; });

// The failure leaves stdout empty, puts the message on stderr and must not create the PNG; "--lang
// de" after the command word changes only the message's language.
TEST_F(PictureCommands, BadKoalaPackingFailsWithTheSystemsText) {
    const std::string out = dir.file("bad.png");
    const PlinthResult r = runPlinth({"picture", image, "BAD.PIC", "-o", out});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "unknown picture format\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(runPlinth({"picture", "--lang", "de", image, "BAD.PIC", "-o", out}).err,
              "unbekanntes Bildformat\n");
}

TEST_F(PictureCommands, GermanStatusLine) {
    const PlinthResult r =
        runPlinth({"charset", "--lang", "de", image, "TILES.FNT", "-o", dir.file("t.png")});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Zeichensatz\n---\n---\n---\n");
}

TEST_F(PictureCommands, WrongUsageAndFailures) {
    const std::string out = dir.file("x.png");
    // Usage errors exit 2 (an unknown mode, a palette outside the choices, no -o); a missing disk
    // file and an output in a missing folder exit 1.
    EXPECT_EQ(runPlinth({"picture", image, "RINGS.PIC", "--mode", "gr9", "-o", out}).code, 2);
    EXPECT_EQ(runPlinth({"picture", image, "RINGS.PIC", "--palette", "3", "-o", out}).code, 2);
    EXPECT_EQ(runPlinth({"charset", image, "TILES.FNT"}).code, 2) << "no output file";
    EXPECT_EQ(runPlinth({"picture", image, "NOPE.PIC", "-o", out}).code, 1);
    const PlinthResult unwritable =
        runPlinth({"picture", image, "RINGS.PIC", "-o", dir.file("missing/x.png")});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_NE(unwritable.err.find("missing/x.png"), std::string::npos);
    // None of the failed runs may leave x.png behind.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A loose PC file needs no FILE argument and draws like a fresh engine given the same bytes with
// the default options.
TEST_F(PictureCommands, LoosePcFileDrawsLikeTheSameFileOnTheDisk) {
    const std::string pcFile = dir.file("SUNSET.PIC");
    diskwriter::writeFile(pcFile, pictures::graphics15Sunset());
    const std::string out = dir.file("loose.png");
    const PlinthResult r = runPlinth({"picture", pcFile, "-o", out});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, GR15_STATUS);
    expectSamePixels(out, engineDrawing(pictures::graphics15Sunset(), 1, 1));

    const std::string fontFile = dir.file("tiles.fnt");
    diskwriter::writeFile(fontFile, pictures::tileCharacterSet());
    ASSERT_EQ(runPlinth({"charset", fontFile, "--color", "-o", out}).code, 0);
    // charset --color on a loose font must match TYP 1, as it does from the disk.
    expectSamePixels(out, engineDrawing(pictures::tileCharacterSet(), 0, 1));
}

// With --json, stdout holds one object: the chosen mode's name and the status lines as an array,
// in the same order as the text lines.
TEST_F(PictureCommands, JsonStatusLine) {
    const PlinthResult r =
        runPlinth({"picture", image, "HILLS.PIC", "--json", "-o", dir.file("j.png")});
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json value = nlohmann::json::parse(r.out);
    EXPECT_EQ(value["mode"], "koala");
    EXPECT_EQ(value["status"], nlohmann::json::array({"Koala-Illustrator (4 colors)",
                                                       "160 columns", "192 lines",
                                                       "vertical compressed"}));
}

} // namespace
