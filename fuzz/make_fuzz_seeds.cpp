// Writes the fuzz seeds from the sample images: SEEDS/images holds every image as it is,
// and two layouts the samples lack (a double-density disk whose boot sectors are stored
// with 128 bytes, a disk of 512-byte sectors); SEEDS/files every file of every image that
// loads (sub-directories included), as bytes; SEEDS/atx the sample ATX files and every
// sample disk of an ATX density as an ATX.
//
//     make_fuzz_seeds SAMPLES SEEDS

#include "core/text.h"
#include "diskwriter/atx_writer.h"
#include "diskwriter/diskwriter.h"
#include "dos/directory.h"
#include "dos/filereader.h"
#include "image/image.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace plinth;

namespace {

void writeFile(const fs::path& path, const std::uint8_t* bytes, std::int32_t count) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), count);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Files of the level STX and of every sub-directory below it, each directory once.
void writeLevel(Session& s, const fs::path& out, const std::string& prefix,
                std::set<std::int32_t>& walked) {
    const std::int32_t last = ATLISTE(s);
    const auto entries = s.ALISTE;
    for (std::int32_t k = 0; k <= last; ++k) {
        const AFILES& e = entries[static_cast<std::size_t>(k)];
        const std::string name = prefix + ENTFLEER(e.NAME);
        if (e.ATTR != FLAG_SUBDIR) {
            s.ALISTE = entries;
            selectEntry(s, k);
            const std::int32_t end = LESEFILE(s, s.SEK_NR);
            writeFile(out / name, s.APUFFER.data(), end + 1);
        } else if (s.STX + 1 < STAPEL_SIZE && walked.insert(e.SECT).second) {
            s.STAPEL[static_cast<std::size_t>(++s.STX)] = {e.NAME, e.SIZE, e.SECT, 0, 0};
            writeLevel(s, out, name.substr(0, name.size() - 1) + "_", walked);
            --s.STX;
        }
    }
}

// Layouts that the sample images do not show but real disks do.
void writeLayoutSeeds(const fs::path& images) {
    diskwriter::Disk dd = diskwriter::Disk::doubleDensity();
    dd.sector(1)[0] = 0x4C;
    dd.addFile("BOOT.DAT", std::string_view("boot sectors of 128 bytes"));
    diskwriter::writeFile((images / "shortboot.atr").string(), dd.atrShortBootSectors());
    diskwriter::Disk hd(64, 512);
    for (int n = 1; n <= hd.sectorCount(); ++n)
        hd.sector(n)[511] = static_cast<std::uint8_t>(n);
    diskwriter::writeFile((images / "sectors512.atr").string(), hd.atr());
}

void writeFiles(const fs::path& image, const fs::path& out) {
    Session s;
    s.pcDirectory = image.parent_path().string();
    const std::string name = image.filename().string();
    if (SEKFORMAT(s, name) != FormatCheck::Accepted) return;
    LESEPCFILE(s, name);
    if (s.IOSTA != 0 || s.SPARTA) return;
    try {
        openRootDirectory(s);
        std::set<std::int32_t> walked = {ROOT_DIR_SECTOR};
        writeLevel(s, out, image.stem().string() + "_", walked);
    } catch (const IoError&) {
        // badchain.atr: its broken entries give no seed, the others are written.
    }
}

bool hasAtxDensity(const Geometry& g) {
    return (g.sectors == 720 && (g.sectorSize == 128 || g.sectorSize == 256)) ||
           (g.sectors == 1040 && g.sectorSize == 128);
}

void writeAtx(const fs::path& image, const fs::path& out) {
    Session s;
    s.pcDirectory = image.parent_path().string();
    const std::string name = image.filename().string();
    if (SEKFORMAT(s, name) != FormatCheck::Accepted) return;
    LESEPCFILE(s, name);
    if (s.IOSTA != 0 || !hasAtxDensity(loadedImage(s).geometry())) return;
    const Geometry& g = loadedImage(s).geometry();
    diskwriter::Disk disk(g.sectors, g.sectorSize);
    for (std::int32_t n = 1; n <= g.sectors; ++n) {
        const auto bytes = loadedImage(s).read(n);
        std::copy(bytes.begin(), bytes.end(), disk.sector(n).begin());
    }
    const diskwriter::Bytes file = diskwriter::atx(disk);
    writeFile(out / (image.stem().string() + ".atx"), file.data(),
              static_cast<std::int32_t>(file.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_fuzz_seeds SAMPLES SEEDS\n";
        return 2;
    }
    try {
        const fs::path samples = argv[1], seeds = argv[2];
        fs::create_directories(seeds / "images");
        fs::create_directories(seeds / "files");
        fs::create_directories(seeds / "atx");
        for (const auto& entry : fs::directory_iterator(samples)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".atr" && ext != ".xfd" && ext != ".atx") continue;
            fs::copy_file(entry.path(), seeds / "images" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
            if (ext == ".atx")
                fs::copy_file(entry.path(), seeds / "atx" / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
            else
                writeAtx(entry.path(), seeds / "atx");
            writeFiles(entry.path(), seeds / "files");
        }
        writeLayoutSeeds(seeds / "images");
    } catch (const std::exception& e) {
        std::cerr << "make_fuzz_seeds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
