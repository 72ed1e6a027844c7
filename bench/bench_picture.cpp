// Decoding a picture of 7680 bytes in every mode, a Koala file packed to the worst case,
// and a character set. Budget: under 5 ms a picture, engine only, on the 2-core machine.
#include "picture/colors.h"
#include "picture/view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes mixedBytes(std::size_t size) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(i * 37 + (i >> 7));
    return b;
}

// A Koala file of literal runs only: one control byte for every 127 units, every unit read.
Bytes koalaLiterals() {
    Bytes file(27, 0);
    file[0] = 0xFF;
    file[1] = 0x80;
    file[7] = 1;
    const Bytes units = mixedBytes(7680);
    for (std::size_t i = 0; i < units.size(); i += 127) {
        const std::size_t n = std::min<std::size_t>(127, units.size() - i);
        file.push_back(static_cast<std::uint8_t>(0x80 + n));
        file.insert(file.end(), units.begin() + long(i), units.begin() + long(i + n));
    }
    return file;
}

void decode(benchmark::State& state, const Bytes& file, std::uint8_t MODE, std::int32_t TYP) {
    Session s;
    INITPALETTE(s);
    s.SPX = 2;
    std::copy(file.begin(), file.end(), s.APUFFER.begin());
    s.I_MAX = static_cast<std::int32_t>(file.size()) - 1;
    s.MODE = MODE;
    s.TYP = TYP;
    for (auto _ : state) {
        Bitmap bild = newViewBitmap(s);
        benchmark::DoNotOptimize(paintView(s, bild));
        benchmark::DoNotOptimize(bild.pixels().data());
    }
}

void BM_Graphics8(benchmark::State& state) {
    decode(state, mixedBytes(7680), 1, 0);
}
void BM_Graphics15(benchmark::State& state) {
    decode(state, mixedBytes(7684), 1, 1);
}
void BM_Gtia(benchmark::State& state) {
    decode(state, mixedBytes(7680), 1, 2);
}
void BM_KoalaLiterals(benchmark::State& state) {
    decode(state, koalaLiterals(), 1, 3);
}
void BM_ColourCharacterSet(benchmark::State& state) {
    decode(state, mixedBytes(1024), 0, 1);
}

} // namespace

BENCHMARK(BM_Graphics8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Graphics15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gtia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KoalaLiterals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourCharacterSet)->Unit(benchmark::kMillisecond);
