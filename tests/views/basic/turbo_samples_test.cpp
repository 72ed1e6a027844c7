// The Turbo-BASIC XL sample programs of the shared folder: each NAME.BAS lists as its
// NAME.LST, the listing Turbo-BASIC XL printed. Skipped where the folder is missing.
#include "support/case_name.h"
#include "support/read_file.h"
#include "views/basic/atascii.h"
#include "views/basic/basic_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace plinth;
using testsupport::readFile;

namespace {

using Lines = std::vector<std::string>;

// The printed listing as the lister shows it: ATASCII end of line as a line break there, and
// the inverse video of string constants dropped by the same conversion.
Lines shownLines(const std::string& printed) {
    Lines lines;
    std::string line;
    for (const char c : printed) {
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += static_cast<char>(ATASCII(static_cast<std::uint8_t>(c)));
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

class TurboSample : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const fs::path folder = PLINTH_TURBO_SAMPLES;
        program = folder / (std::string(GetParam()) + ".BAS");
        listing = folder / (std::string(GetParam()) + ".LST");
        if (!fs::is_regular_file(program) || !fs::is_regular_file(listing))
            GTEST_SKIP() << "no Turbo-BASIC XL samples in " << folder;
    }
    fs::path program, listing;
};

TEST_P(TurboSample, ListsAsTurboBasicXlPrintedIt) {
    const std::string bytes = readFile(program);
    const BasicListing listed =
        BASICLIST(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(listed.dialect, BasicDialect::TurboBasicXl);
    EXPECT_EQ(listed.lines, shownLines(readFile(listing)));
    EXPECT_EQ(listed.end, BasicEnd::EndLine);
}

INSTANTIATE_TEST_SUITE_P(Samples, TurboSample,
                         testing::Values("DISK", "FUNCS", "GAME", "GRAPHIC", "LOOPS", "MANYVARS",
                                         "MEMORY", "PROCS", "SWITCHES"),
                         [](const auto& info) { return testsupport::caseName(info.param); });

} // namespace
