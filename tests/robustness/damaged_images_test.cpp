// Disk images damaged at random, byte by byte, must never crash a reader or a view: every
// failure is a value or an IoError. Run under the sanitizers to catch reads out of bounds.
#include "dos/directory.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "core/text.h"
#include "diskwriter/diskwriter.h"
#include "support/tempdir.h"
#include "views/basic/basic_listing.h"
#include "views/directory_view.h"
#include "views/disassembler.h"
#include "views/hexdump.h"
#include "views/segments.h"
#include "views/start_position.h"
#include "views/text_view.h"
#include "views/view_builder.h"

#include <gtest/gtest.h>

#include <random>

using namespace plinth;
using diskwriter::Bytes;
using diskwriter::Disk;

namespace {

// A small binary-load file: its first two bytes are the 0xFF 0xFF that startsBinaryLoad looks for.
Bytes binaryLoad() {
    return {0xFF, 0xFF, 0x00, 0x20, 0x05, 0x20, 0xA9, 0x01, 0x8D, 0xC6, 0x02, 0x60,
            0xE0, 0x02, 0xE1, 0x02, 0x00, 0x20, 0xE2, 0x02, 0xE3, 0x02, 0x00, 0x20};
}

Bytes basicProgram() {
    // 10 PRINT "HI" with a one-name table (A) and the end line.
    return {0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0x02, 0x01, 0x14, 0x01, 0x14,
            0x01, 0x14, 0x01, 0xC1, 0x0A, 0x00, 0x0A, 0x0A, 0x20, 0x0F, 0x02,
            0x48, 0x49, 0x16, 0x00, 0x80, 0x06, 0x06, 0x0D, 0x16};
}

// Gives every view something to show: a 1201-byte text file split by one 0x9B byte, the
// binary-load and BASIC files, and a sub-directory with a 2000-byte file and a nested directory,
// on whatever geometry the caller names.
Disk sampleDisk(int sectors, int size) {
    Disk disk(sectors, size);
    disk.addFile("TEXT.TXT", std::string(900, 'T') + "\x9B" + std::string(300, 'u'));
    disk.addFile("PROG.COM", binaryLoad());
    disk.addFile("PROG.BAS", basicProgram());
    const int sub = disk.addDirectory("SUB");
    disk.addFile("INNER.DAT", std::string(2000, 'i'), 0x42, sub);
    disk.addDirectory("DEEPER", sub);
    return disk;
}

// Flips random bytes of the directory, the VTOC, the file sectors and the header.
Bytes damaged(Bytes image, std::mt19937& random, int sectorSize) {
    // Offsets count from after the 16-byte ATR header; hot holds where sector 360 and sector 4
    // would start if every sector had sectorSize bytes, e.g. 16 + 359 * 128 = 45968 with 128-byte
    // sectors.
    const std::size_t dataStart = 16;
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> count(1, 40);
    const std::size_t hot[] = {dataStart + 359 * static_cast<std::size_t>(sectorSize),
                               dataStart + 3 * static_cast<std::size_t>(sectorSize)};
    // Between 1 and 40 bytes are replaced; one write in eight goes into the header instead, the
    // rest land within twelve sectors after a hot offset, and offsets past the image's end are
    // skipped.
    for (int n = count(random); n > 0; --n) {
        const std::size_t base = hot[random() % 2];
        const std::size_t at =
            (random() % 8 == 0) ? random() % 16 : base + random() % (12 * sectorSize);
        if (at < image.size()) image[at] = static_cast<std::uint8_t>(byte(random));
    }
    return image;
}

bool startsBinaryLoad(std::span<const std::uint8_t> file) {
    return file.size() >= 2 && file[0] == 0xFF && file[1] == 0xFF;
}

// What a file view must give, however damaged its bytes: lines within their bounds.
void checkFileView(std::int32_t typ, std::span<const std::uint8_t> file,
                   const std::vector<std::string>& lines) {
    // Bounds per view type: a hex dump of 100 bytes may have at most 100 / 16 + 2 = 8 lines, and a
    // disassembly one line per byte plus two; other types are not checked.
    switch (typ) {
    case TYP_TEXT:
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), 80u);
        break;
    case TYP_HEXDUMP:
        EXPECT_LE(lines.size(), file.size() / 16 + 2);
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), 80u);
        break;
    case TYP_DISASSEMBLY:
        EXPECT_LE(lines.size(), file.size() + 2);
        break;
    case TYP_BASIC:
        EXPECT_LE(lines.size(), file.size() / 6 + 1) << "a listed line takes six bytes at least";
        break;
    default:
        break;
    }
}

// What any view of a damaged disk must give: a defined outcome, the read failure reported
// with its status, lines within their bounds. Returns true for a view built without problem.
bool checkView(const Session& s, const ViewResult& view) {
    // Every root entry and every view type exists, so NoEntry and UnknownView must never come
    // back, even from a damaged disk.
    EXPECT_NE(view.problem, ViewProblem::NoEntry);
    EXPECT_NE(view.problem, ViewProblem::UnknownView);
    // A failed read carries its nonzero status; only the directory view may keep lines then.
    if (view.problem == ViewProblem::ReadFailed) {
        EXPECT_NE(view.ioStatus, 0);
        if (s.TYP != TYP_DIRECTORY) {
            EXPECT_TRUE(view.lines.empty());
        }
        return false;
    }
    // A listing ends with an empty line and the free-sector line, so it has at least two lines and
    // at most two beyond DIRECTORY_VIEW_MAX_LINES.
    if (s.TYP == TYP_DIRECTORY) {
        EXPECT_GE(view.lines.size(), 2u) << "the empty line and the free sectors close it";
        EXPECT_LE(view.lines.size(), DIRECTORY_VIEW_MAX_LINES + 2);
        return view.problem == ViewProblem::None;
    }
    EXPECT_GE(s.I_MAX, -1);
    EXPECT_LT(s.I_MAX, s.PUFF_MAX);
    const auto file = loadedFile(s);
    // The segment view refuses a file exactly when it lacks the binary-load start.
    if (s.TYP == TYP_SEGMENTS) {
        EXPECT_EQ(view.problem == ViewProblem::NotBinaryLoad, !startsBinaryLoad(file));
    }
    checkFileView(s.TYP, file, view.lines);
    return view.problem == ViewProblem::None;
}

// Builds every view of every entry of the root directory; returns how many came out whole.
int exercise(Session& s) {
    int whole = 0;
    // SRT_MAX comes from the damaged directory, so ALISTE_SIZE also bounds the loop.
    const std::int32_t last = s.SRT_MAX;
    for (std::int32_t k = 0; k <= last && k < ALISTE_SIZE; ++k) {
        // Each entry is tried with every type from TYP_TEXT to TYP_DIRECTORY and with binary both
        // off and on, setting I_AKT and TYP before each buildView.
        for (std::int32_t typ = TYP_TEXT; typ <= TYP_DIRECTORY; ++typ) {
            for (const bool binary : {false, true}) {
                s.I_AKT = k;
                s.TYP = typ;
                ViewResult view;
                EXPECT_NO_THROW(view = buildView(s, binary));
                whole += checkView(s, view) ? 1 : 0;
            }
        }
    }
    return whole;
}

} // namespace

TEST(DamagedImages, EveryViewGivesADefinedBoundedResult) {
    testsupport::TempDir dir;
    // loaded counts the images whose root directory opened, whole the views built without a
    // problem; the closing checks want over 60 of the 180 images and over 1000 views.
    int loaded = 0;
    int whole = 0;
    std::mt19937 random(1983);
    // One generator runs through all three geometries, 720 sectors of 128 or 256 bytes and 1440 of
    // 256, with 60 damaged images each, so every run damages the same bytes.
    for (const auto& [sectors, size] : {std::pair{720, 128}, {720, 256}, {1440, 256}}) {
        const Bytes pristine = sampleDisk(sectors, size).atr();
        for (int round = 0; round < 60; ++round) {
            Session s;
            s.pcDirectory = dir.path();
            s.EXT_BIN = "COM";
            diskwriter::writeFile(dir.file("d.atr"), damaged(pristine, random, size));
            // Images whose header the format check rejects are skipped; an accepted image must
            // read with IOSTA Ok, and a root directory that cannot be opened may only fail as
            // NotReadable.
            if (SEKFORMAT(s, "d.atr") != FormatCheck::Accepted) continue;
            LESEPCFILE(s, "d.atr");
            ASSERT_EQ(s.IOSTA, io::Ok);
            try {
                openRootDirectory(s);
            } catch (const IoError& e) {
                EXPECT_EQ(e.status(), io::NotReadable);
                continue;
            }
            EXPECT_GE(s.SRT_MAX, -1);
            EXPECT_LT(s.SRT_MAX, ALISTE_SIZE);
            ++loaded;
            whole += exercise(s);
        }
    }
    // The damage is light enough that most disks still load and most views still build.
    EXPECT_GT(loaded, 60);
    EXPECT_GT(whole, 1000);
}

TEST(DamagedFiles, RandomBytesGiveBoundedViews) {
    std::mt19937 random(800);
    for (int round = 0; round < 400; ++round) {
        // Files of 0 to 2999 random bytes; even rounds start with 0xFF 0xFF and rounds divisible
        // by three with two zero bytes, so in rounds divisible by six the zeros win.
        Bytes file(random() % 3000);
        for (std::uint8_t& b : file)
            b = static_cast<std::uint8_t>(random());
        if (round % 2 == 0 && file.size() > 2) file[0] = file[1] = 0xFF;
        if (round % 3 == 0 && file.size() > 14) file[0] = file[1] = 0; // a BASIC header
        const BasicListing listing = BASICLIST(file);
        EXPECT_NE(listing.end, BasicEnd::None) << "every listing says why it ended";
        checkFileView(TYP_BASIC, file, listing.lines);
        checkFileView(TYP_TEXT, file, TEXT(file));
        EXPECT_EQ(SEGM(file).has_value(), startsBinaryLoad(file));
        for (std::int32_t typ : {TYP_HEXDUMP, TYP_DISASSEMBLY}) {
            // STARTEINGABE offers segment navigation only for binary loads; without it the view is
            // checked from its start position and the segment steps are skipped.
            const ViewStart start = STARTEINGABE(file, true, typ);
            if (start.navigation) {
                EXPECT_TRUE(startsBinaryLoad(file));
            }
            checkFileView(typ, file,
                          typ == TYP_HEXDUMP ? HEXDUMP(file, start.position)
                                             : ASSEMBL(file, start.position));
            if (!start.navigation) continue;
            const SegmentTable& table = start.navigation->table;
            EXPECT_LE(table.SEG_MAX(), SEGMENT_LIMIT);
            // A random 16-bit address is typed as $ and four hex digits; whatever it is, the page
            // must land on a segment from 1 to SEG_MAX, or on 1 when SEG_MAX is 0.
            const SegmentPage typed = newStartAddress(
                file, table, typ, "$" + DEZTOHEX(static_cast<std::uint16_t>(random()), 4));
            EXPECT_GE(typed.segment, 1);
            EXPECT_LE(typed.segment, std::max(table.SEG_MAX(), 1));
            checkFileView(typ, file, typed.lines);
            const SegmentPage chosen =
                selectSegment(file, table, static_cast<int>(random() % 200) - 50);
            EXPECT_GE(chosen.segment, 1);
            EXPECT_LE(chosen.segment, std::max(table.SEG_MAX(), 1));
            checkFileView(TYP_HEXDUMP, file, chosen.lines);
        }
    }
}
