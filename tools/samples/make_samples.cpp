// Writes the bundled sample directory: disk images of the kinds the program meets in the
// wild, built with the project's own image writer so that every byte is accounted for.
//
//   dos20.atr      DOS 2.0 single density: texts (umlauts, packed, long lines), a
//                  binary-load program, a data file, a deleted entry, tokenized Atari
//                  BASIC programs, pictures in the four graphics modes (Koala packed
//                  both ways) and a character set
//   enhanced.atr   DOS 2.5 enhanced density (1040 sectors)
//   mydos_dd.atr   MyDOS double density with sub-directories two levels deep
//   mydos_ed.atr   MyDOS enhanced density: files with 16-bit sector links, the last ones
//                  above sector 1023
//   dos25.xfd      headerless XFD image
//   sparta.atr     a SpartaDOS boot sector: refused by the program
//   damaged.atr    a header promising more sectors than the file holds
//   badchain.atr   loads, but a file and a sub-directory point beyond the image
//   protected.atx  an ATX of a copy-protected disk: its last track has sectors twice,
//                  absent, without data, with a CRC error, a deleted mark and weak bytes
//                  (2 missing, 3 duplicate, 1 CRC error, 1 deleted, 1 weak)
//   cut.atx        an ATX file cut off in the middle of a track: refused

#include "diskwriter/atx_writer.h"
#include "diskwriter/diskwriter.h"
#include "pictures/sample_pictures.h"
#include "samples/basic_samples.h"
#include "samples/sample_program.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using diskwriter::Bytes;
using diskwriter::Disk;

constexpr std::uint8_t atasciiEol = 0x9B;

// UTF-8 text to ATASCII with the German character set's umlauts; '\n' is the Atari EOL.
Bytes atascii(std::string_view text) {
    static const std::pair<std::string_view, std::uint8_t> umlauts[] = {
        {"ü", 10}, {"ä", 11}, {"Ö", 12}, {"ö", 15}, {"Ü", 16}, {"Ä", 123}};
    Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        bool mapped = false;
        for (const auto& [utf8, code] : umlauts) {
            if (text.substr(i, utf8.size()) == utf8) {
                out.push_back(code);
                i += utf8.size();
                mapped = true;
                break;
            }
        }
        if (mapped) continue;
        out.push_back(text[i] == '\n' ? atasciiEol : static_cast<std::uint8_t>(text[i]));
        ++i;
    }
    return out;
}

// The packed text format: the six identification bytes, then 0x7E x y copies (length
// x & 0x3F, distance (x >> 6) * 256 + y) and 0x7F n c runs; 0x7E 0 and 0x7F 0 are the
// literal bytes. The reader resolves copies first and expands runs afterwards, so runs
// are coded first and copies then refer to the run-coded text.
Bytes codeRuns(const Bytes& text) {
    Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i] && run < 255)
            ++run;
        if (run >= 5) {
            out.insert(out.end(), {0x7F, static_cast<std::uint8_t>(run), text[i]});
            i += run;
            continue;
        }
        out.push_back(text[i]);
        if (text[i] == 0x7F) out.push_back(0);
        ++i;
    }
    return out;
}

Bytes pack(const Bytes& text) {
    const Bytes runs = codeRuns(text);
    Bytes out = {0xFF, 0xF0, 0xE1, 0xE3, 0xEB, 0xFE};
    for (std::size_t i = 0; i < runs.size();) {
        std::size_t bestLength = 0, bestDistance = 0;
        for (std::size_t d = 1; d <= std::min<std::size_t>(i, 1023); ++d) {
            std::size_t n = 0;
            while (n < 63 && i + n < runs.size() && runs[i + n] == runs[i + n - d])
                ++n;
            if (n > bestLength) bestLength = n, bestDistance = d;
        }
        if (bestLength >= 4) {
            out.insert(out.end(),
                       {0x7E, static_cast<std::uint8_t>(((bestDistance >> 8) << 6) | bestLength),
                        static_cast<std::uint8_t>(bestDistance & 0xFF)});
            i += bestLength;
            continue;
        }
        out.push_back(runs[i]);
        if (runs[i] == 0x7E) out.push_back(0);
        ++i;
    }
    return out;
}

Bytes scores() {
    Bytes b;
    for (int i = 0; i < 200; ++i)
        b.push_back(static_cast<std::uint8_t>((i * 37 + 11) & 0xFF));
    return b;
}

const char* const briefText = "Liebe Grüsse aus Köln!\n"
                              "Die Übertragung der Dateien hat länger gedauert als gedacht.\n"
                              "Änderungen folgen nächste Woche. Östlich des Rheins regnet es.\n";

const char* const longLines =
    "This line is much longer than eighty characters, so the text view has to wrap it at the "
    "last blank before column eighty.\n"
    "Hyphenated-words-break-after-the-hyphen-when-no-blank-is-near-the-end-of-the-eighty-"
    "column-limit-of-the-view.\n"
    "\n"
    "Short line after an empty one.\n";

const char* const packedText = "PACKED TEXT DEMO\n"
                               "================\n"
                               "The same words come again and again: again and again and again.\n"
                               "----------------------------------------\n"
                               "The same words come again and again: again and again and again.\n";

Disk dos20() {
    Disk disk = Disk::singleDensity();
    disk.addFile("DOS.SYS", samples::sampleProgram(), 0x62);
    disk.addFile("HELLO.COM", samples::sampleProgram());
    disk.addFile("README.TXT", samples::sampleText());
    disk.addFile("BRIEF.TXT", atascii(briefText));
    disk.addFile("PACKED.TXT", pack(atascii(packedText)));
    disk.addFile("LONGLINE.DOC", atascii(longLines));
    disk.addFile("OLD.TXT", atascii("deleted\n"));
    disk.deleteFile("OLD.TXT");
    disk.addFile("SCORES.DAT", scores());
    for (const samples::BasicSample& program : samples::basicSamples())
        disk.addFile(program.name, program.bytes);
    disk.addFile("RINGS.PIC", pictures::graphics8Rings());
    disk.addFile("SUNSET.PIC", pictures::graphics15Sunset());
    disk.addFile("BANDS.PIC", pictures::gtiaBands());
    const Bytes hills = pictures::koalaHillsScreen();
    disk.addFile("HILLSV.PIC", pictures::packKoala(hills, pictures::Packing::Vertical,
                                                   pictures::KOALA_HILLS_COLOURS));
    disk.addFile("HILLSH.PIC", pictures::packKoala(hills, pictures::Packing::Horizontal,
                                                   pictures::KOALA_HILLS_COLOURS));
    disk.addFile("TILES.FNT", pictures::tileCharacterSet());
    return disk;
}

Disk enhanced() {
    Disk disk = Disk::enhancedDensity();
    disk.addFile("HELLO.COM", samples::sampleProgram());
    disk.addFile("BIGDATA.DAT", Bytes(40000, 0x55));
    disk.addFile("NOTES.TXT", atascii(briefText));
    return disk;
}

Disk mydosDouble() {
    Disk disk(720, 256, diskwriter::Dos::MyDos);
    disk.addFile("README.TXT", atascii("MyDOS disk with sub-directories.\n"));
    const int games = disk.addDirectory("GAMES");
    disk.addFile("HELLO.COM", samples::sampleProgram(), 0x42, games);
    const int arcade = disk.addDirectory("ARCADE", games);
    disk.addFile("SCORES.DAT", scores(), 0x42, arcade);
    disk.addFile("NOTES.TXT", atascii(longLines), 0x42, arcade);
    const int tools = disk.addDirectory("TOOLS");
    disk.addFile("BRIEF.TXT", atascii(briefText), 0x42, tools);
    return disk;
}

// MyDOS writes every file of a disk above 1023 sectors with 16-bit links and marks it with
// flag 0x46 (0x66 locked). The big file pushes the ones after it above sector 1023, where
// only the 16-bit links reach.
Disk mydosEnhanced() {
    Disk disk(1040, 128, diskwriter::Dos::MyDos);
    disk.addFile("DOS.SYS", samples::sampleProgram(), 0x66);
    disk.addFile("HELLO.COM", samples::sampleProgram(), 0x46);
    disk.addFile("BIGDATA.DAT", Bytes(1000 * 125, 0xAA), 0x46);
    disk.addFile("NOTES.TXT", atascii(briefText), 0x66);
    disk.addFile("SCORES.DAT", scores(), 0x46);
    return disk;
}

Disk dos25() {
    Disk disk = Disk::singleDensity();
    disk.addFile("HELLO.COM", samples::sampleProgram());
    disk.addFile("BRIEF.TXT", atascii(briefText));
    return disk;
}

Bytes sparta() {
    Disk disk = Disk::singleDensity();
    disk.sector(1)[7] = 0x80;
    return disk.atr();
}

Bytes damaged() {
    Bytes file = Disk::singleDensity().atr(20000);
    return file;
}

// Entries that point beyond the 720 sectors of the image: opening them must fail with a
// message, not take the program down.
Bytes badChain() {
    Disk disk = Disk::singleDensity();
    disk.addFile("GOOD.TXT", atascii("This file is fine.\n"));
    const std::uint8_t broken[16] = {0x42, 3,   0,   0x84, 0x03, 'B', 'R', 'O',
                                     'K',  'E', 'N', ' ',  ' ',  'D', 'A', 'T'};
    const std::uint8_t lost[16] = {0x10, 8,   0,   0xD0, 0x07, 'L', 'O', 'S',
                                   'T',  ' ', ' ', ' ',  ' ',  ' ', ' ', ' '};
    disk.setEntry(361, 1, broken);
    disk.setEntry(361, 2, lost);
    return disk.atr();
}

// A small disk whose last track carries the marks of a copy protection.
std::vector<diskwriter::AtxTrack> protectedTracks() {
    Disk disk = Disk::singleDensity();
    disk.addFile("README.TXT",
                 atascii("This disk was imaged with its copy protection: see the status line.\n"));
    disk.addFile("HELLO.COM", samples::sampleProgram());
    std::vector<diskwriter::AtxTrack> tracks = diskwriter::atxTracks(disk);
    diskwriter::protectLastTrack(tracks);
    return tracks;
}

Bytes protectedAtx() {
    return diskwriter::atxFile(protectedTracks(), diskwriter::AtxDensity::Single);
}

Bytes cutAtx() {
    Bytes file = protectedAtx();
    file.resize(48 + 3 * 2504 + 1000);
    return file;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_samples DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        diskwriter::writeFile(dir + "/dos20.atr", dos20().atr());
        diskwriter::writeFile(dir + "/enhanced.atr", enhanced().atr());
        diskwriter::writeFile(dir + "/mydos_dd.atr", mydosDouble().atr());
        diskwriter::writeFile(dir + "/mydos_ed.atr", mydosEnhanced().atr());
        diskwriter::writeFile(dir + "/dos25.xfd", dos25().xfd());
        diskwriter::writeFile(dir + "/sparta.atr", sparta());
        diskwriter::writeFile(dir + "/damaged.atr", damaged());
        diskwriter::writeFile(dir + "/badchain.atr", badChain());
        diskwriter::writeFile(dir + "/protected.atx", protectedAtx());
        diskwriter::writeFile(dir + "/cut.atx", cutAtx());
    } catch (const std::exception& e) {
        std::cerr << "make_samples: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
