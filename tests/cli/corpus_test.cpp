// The real images of the shared corpus list as they always have: ls, dir and info print the
// same bytes (kept here as a hash and a line count), and an image this table does not know
// either lists or is refused with one of the messages for disks that hold no DOS 2 file
// system. Skipped when the shared folder is not beside the checkout.
#include "run_plinth.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using testsupport::runPlinth;

namespace {

namespace fs = std::filesystem;

// Worktrees lie one level deeper than the main checkout.
fs::path corpusFolder() {
    const fs::path source = PLINTH_SOURCE_DIR;
    for (const fs::path& shared : {source / ".." / "shared", source / ".." / ".." / "shared"})
        if (fs::is_directory(shared / "corpus")) return shared / "corpus";
    return {};
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return hash;
}

struct Output {
    int code;
    std::size_t lines;
    std::uint64_t hash; // of stdout and stderr, one after the other
};

Output outputOf(const std::vector<std::string>& command) {
    const auto r = runPlinth(command);
    return {r.code, static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')),
            fnv1a(r.out + r.err)};
}

struct Known {
    Output ls, dir, info;
};

// Measured with the program before disks without a DOS 2 file system were recognised.
const std::map<std::string, Known> KNOWN = {
    {"atrcopy_dos_dd_test2.atr",
     {{0, 53, 0x7987F72161FCD5B3u}, {0, 55, 0xE95A639F0598B31Du}, {0, 6, 0xDA06498D808AEE2Du}}},
    {"atrcopy_sd_sd_test1.atr",
     {{1, 0, 0xA35377311D283FA3u}, {1, 0, 0xA35377311D283FA3u}, {0, 4, 0x235F36EFFD005626u}}},
    {"cbc_Demos_Seite_2.atr",
     {{0, 11, 0xA922D16CF2DCBDEEu}, {0, 13, 0xCC1B0344CD49F4EEu}, {0, 6, 0xA5E1D76A692D6AB2u}}},
    {"fujinet_comms_mydos_ed.atr",
     {{0, 13, 0x8128DE670B61707Au}, {0, 15, 0x17956AD1FE07BABBu}, {0, 6, 0x25DD733D89A690FDu}}},
    {"pcrow_redir.atr",
     {{0, 5, 0x9D35DE17450900B9u}, {0, 7, 0xF5C02A013DE840F4u}, {0, 6, 0x0E1AD62969D14C81u}}},
    {"xedisk_DOS25.XFD",
     {{0, 2, 0x3610F6A03F1D31ABu}, {0, 4, 0xCCC6F408B0D6EDF1u}, {0, 6, 0x0712BB8A93FB969Eu}}},
    {"xedisk_MYDIRS.ATR",
     {{0, 4, 0x07D8C1FEEB2095C3u}, {0, 15, 0x03F9F7486080B2D0u}, {0, 6, 0xFCCDC1A469F16F9Eu}}},
};

bool isImage(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".atr" || extension == ".xfd";
}

void expectSame(const Output& now, const Output& before, const std::string& what) {
    EXPECT_EQ(now.code, before.code) << what;
    EXPECT_EQ(now.lines, before.lines) << what;
    EXPECT_EQ(now.hash, before.hash) << what;
}

} // namespace

TEST(Corpus, RealImagesListAsBefore) {
    const fs::path corpus = corpusFolder();
    if (corpus.empty()) GTEST_SKIP() << "no shared corpus beside " << PLINTH_SOURCE_DIR;
    testsupport::TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    int images = 0;
    for (const auto& file : fs::directory_iterator(corpus)) {
        if (!isImage(file.path())) continue;
        ++images;
        const std::string path = file.path().string();
        const std::string name = file.path().filename().string();
        const auto known = KNOWN.find(name);
        if (known != KNOWN.end()) {
            expectSame(outputOf({"ls", path}), known->second.ls, name + " ls");
            expectSame(outputOf({"dir", path}), known->second.dir, name + " dir");
            expectSame(outputOf({"info", path}), known->second.info, name + " info");
            continue;
        }
        const auto r = runPlinth({"ls", path});
        const bool refused = r.err == "No DOS 2 file system on this disk\n" ||
                             r.err.starts_with("Sparta Dos and not to Dos2 compatible formats");
        EXPECT_TRUE(r.code == 0 || (r.code == 1 && refused)) << name << ": " << r.err;
    }
    EXPECT_GT(images, 0);
}
