// Listing a collection folder of 10,000 images and 100 sub-folders, as the main window does
// when it shows a folder: every entry, then its PC list line. Budget: well under a second.
#include "core/pcdir.h"
#include "support/tempdir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace plinth;

namespace {

void collectionFolder(benchmark::State& state) {
    testsupport::TempDir dir;
    const auto images = static_cast<int>(state.range(0));
    for (int i = 0; i < images; ++i) {
        const char* extension = i % 4 == 0 ? ".ATR" : i % 4 == 1 ? ".xfd" : ".atr";
        std::ofstream(dir.file("disk" + std::to_string(i) + extension)) << "image";
    }
    for (int i = 0; i < 100; ++i)
        std::filesystem::create_directory(dir.file("folder" + std::to_string(i)));
    Session s;
    for (auto _ : state) {
        PPUFFERCLEAR(s);
        const std::int32_t last = PCLISTE(s, dir.path() + "/");
        std::size_t characters = 0;
        for (std::int32_t row = 0; row <= last; ++row)
            characters += pcListLine(*pcEntry(s, row)).size();
        benchmark::DoNotOptimize(characters);
    }
    state.counters["entries"] = static_cast<double>(s.PLISTE.size());
}

} // namespace

BENCHMARK(collectionFolder)->Arg(10000)->Unit(benchmark::kMillisecond);
