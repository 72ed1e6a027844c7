// Every view of a file of 32768 bytes, the most the file buffer holds. Budget: under 5 ms
// a view, engine only, on the 2-core machine.
#include "diskwriter/diskwriter.h"
#include "support/loaded_disk.h"
#include "views/disassembler.h"
#include "views/hexdump.h"
#include "views/segments.h"
#include "views/start_position.h"
#include "views/text_view.h"
#include "views/view_builder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t FILE_SIZE = 32768;

// Words and hyphens without end-of-line bytes: every line of the view is a wrap.
Bytes wrappingText() {
    Bytes text;
    const std::string_view words[] = {"sector ", "chain ", "well-known ", "VTOC ", "link "};
    for (std::size_t i = 0; text.size() < FILE_SIZE; ++i)
        text.insert(text.end(), words[i % 5].begin(), words[i % 5].end());
    text.resize(FILE_SIZE);
    return text;
}

// One segment of 32762 bytes of mixed instructions.
Bytes oneBigSegment() {
    Bytes file = {0xFF, 0xFF, 0x00, 0x20, 0xF9, 0x9F};
    for (std::size_t i = 0; file.size() < FILE_SIZE; ++i)
        file.push_back(static_cast<std::uint8_t>(i * 37 + (i >> 8)));
    return file;
}

// The 127 segments the table holds, and then some.
Bytes manySegments() {
    Bytes file = {0xFF, 0xFF};
    const std::size_t dataSize = FILE_SIZE / 130 - 4;
    for (std::uint16_t start = 0x1000; file.size() + dataSize + 4 <= FILE_SIZE; start += 0x100) {
        const auto end = static_cast<std::uint16_t>(start + dataSize - 1);
        file.insert(file.end(), {std::uint8_t(start), std::uint8_t(start >> 8), std::uint8_t(end),
                                 std::uint8_t(end >> 8)});
        file.insert(file.end(), dataSize, 0xEA);
    }
    file.resize(FILE_SIZE, 0xEA);
    return file;
}

void textView(benchmark::State& state) {
    const Bytes text = wrappingText();
    for (auto _ : state)
        benchmark::DoNotOptimize(TEXT(text));
}

void hexDump(benchmark::State& state) {
    const Bytes file = oneBigSegment();
    for (auto _ : state)
        benchmark::DoNotOptimize(HEXDUMP(file, {0, 0, static_cast<std::int32_t>(file.size())}));
}

void disassembly(benchmark::State& state) {
    const Bytes file = oneBigSegment();
    for (auto _ : state)
        benchmark::DoNotOptimize(ASSEMBL(file, {0, 0, static_cast<std::int32_t>(file.size())}));
}

void segmentListing(benchmark::State& state) {
    const Bytes file = manySegments();
    for (auto _ : state)
        benchmark::DoNotOptimize(SEGM(file));
}

void startAndSegmentDump(benchmark::State& state) {
    const Bytes file = oneBigSegment();
    for (auto _ : state) {
        const ViewStart start = STARTEINGABE(file, true, TYP_DISASSEMBLY);
        benchmark::DoNotOptimize(ASSEMBL(file, start.position));
    }
}

// The whole path of the window: reading the sector chain of the work file, then the view.
diskwriter::Disk bigFiles() {
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.addFile("BIG.COM", oneBigSegment());
    disk.addFile("BIG.TXT", wrappingText());
    return disk;
}

void wholeView(benchmark::State& state) {
    testsupport::LoadedDisk disk(bigFiles());
    disk.s.TYP = static_cast<std::int32_t>(state.range(0));
    disk.s.I_AKT = disk.s.TYP == TYP_TEXT ? 1 : 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildView(disk.s, true));
}

} // namespace

BENCHMARK(textView)->Unit(benchmark::kMillisecond);
BENCHMARK(hexDump)->Unit(benchmark::kMillisecond);
BENCHMARK(disassembly)->Unit(benchmark::kMillisecond);
BENCHMARK(segmentListing)->Unit(benchmark::kMillisecond);
BENCHMARK(startAndSegmentDump)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeView)
    ->Arg(TYP_TEXT)
    ->Arg(TYP_HEXDUMP)
    ->Arg(TYP_SEGMENTS)
    ->Arg(TYP_DISASSEMBLY)
    ->Arg(TYP_DIRECTORY)
    ->Unit(benchmark::kMillisecond);
