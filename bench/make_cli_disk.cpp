// The disk that bench/cli.sh times the command line on: a 1040-sector image holding a full
// directory and CODE.DAT, 32767 bytes of 6502-like data; CODE.DAT also beside the image, for
// xxd and da65 to read the same bytes.
#include "diskwriter/diskwriter.h"

#include <cstdio>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cli_disk FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::mt19937 random(6502);
    diskwriter::Bytes code(32767);
    for (auto& byte : code)
        byte = static_cast<std::uint8_t>(random());
    diskwriter::Disk disk = diskwriter::Disk::enhancedDensity();
    disk.addFile("CODE.DAT", code);
    for (int i = 1; i < 64; ++i)
        disk.addFile("FILE" + std::to_string(i) + ".TXT", std::string(16 * i, 'x'));
    diskwriter::writeFile(folder + "/cli.atr", disk.atr());
    diskwriter::writeFile(folder + "/CODE.DAT", code);
    return 0;
}
