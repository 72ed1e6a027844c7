// Disk images damaged at random, byte by byte, must never crash a reader or a view: every
// failure is a value or an IoError. Run under the sanitizers to catch reads out of bounds.
#include "core/directory.h"
#include "core/filereader.h"
#include "core/image.h"
#include "core/text.h"
#include "diskwriter/diskwriter.h"
#include "support/tempdir.h"
#include "views/basic/basic_listing.h"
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
    const std::size_t dataStart = 16;
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> count(1, 40);
    const std::size_t hot[] = {dataStart + 359 * static_cast<std::size_t>(sectorSize),
                               dataStart + 3 * static_cast<std::size_t>(sectorSize)};
    for (int n = count(random); n > 0; --n) {
        const std::size_t base = hot[random() % 2];
        const std::size_t at =
            (random() % 8 == 0) ? random() % 16 : base + random() % (12 * sectorSize);
        if (at < image.size()) image[at] = static_cast<std::uint8_t>(byte(random));
    }
    return image;
}

// Builds every view of every entry of the level shown, then of its sub-directories.
void exercise(Session& s) {
    const std::int32_t last = s.SRT_MAX;
    for (std::int32_t k = 0; k <= last && k < ALISTE_SIZE; ++k) {
        selectEntry(s, k);
        for (std::int32_t typ = TYP_TEXT; typ <= TYP_DIRECTORY; ++typ) {
            s.TYP = typ;
            for (const bool binary : {false, true}) {
                try {
                    buildView(s, binary);
                } catch (const IoError&) {
                }
            }
        }
    }
}

} // namespace

TEST(DamagedImages, NoReaderOrViewCrashes) {
    testsupport::TempDir dir;
    std::mt19937 random(1983);
    for (const auto& [sectors, size] : {std::pair{720, 128}, {720, 256}, {1440, 256}}) {
        const Bytes pristine = sampleDisk(sectors, size).atr();
        for (int round = 0; round < 60; ++round) {
            Session s;
            s.pcDirectory = dir.path();
            s.workFile = dir.file("atari.tmp");
            s.EXT_BIN = "COM";
            diskwriter::writeFile(dir.file("d.atr"), damaged(pristine, random, size));
            if (SEKFORMAT(s, "d.atr") != FormatCheck::Accepted) continue;
            LESEPCFILE(s, "d.atr");
            try {
                openRootDirectory(s);
            } catch (const IoError&) {
                continue;
            }
            exercise(s);
        }
    }
    SUCCEED();
}

TEST(DamagedFiles, RandomBytesThroughEveryFileView) {
    std::mt19937 random(800);
    for (int round = 0; round < 400; ++round) {
        Bytes file(random() % 3000);
        for (std::uint8_t& b : file)
            b = static_cast<std::uint8_t>(random());
        if (round % 2 == 0 && file.size() > 2) file[0] = file[1] = 0xFF;
        if (round % 3 == 0 && file.size() > 14) file[0] = file[1] = 0; // a BASIC header
        BASICLIST(file);
        TEXT(file);
        SEGM(file);
        for (std::int32_t typ : {TYP_HEXDUMP, TYP_DISASSEMBLY}) {
            const ViewStart start = STARTEINGABE(file, true, typ);
            if (typ == TYP_HEXDUMP)
                HEXDUMP(file, start.position);
            else
                ASSEMBL(file, start.position);
            if (!start.navigation) continue;
            const SegmentTable& table = start.navigation->table;
            newStartAddress(file, table, typ,
                            "$" + DEZTOHEX(static_cast<std::uint16_t>(random()), 4));
            selectSegment(file, table, static_cast<int>(random() % 200) - 50);
        }
    }
    SUCCEED();
}
