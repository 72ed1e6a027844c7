// Opening the text window on a 32 KB file: reading it, building the view and filling the
// memo, then painting what is visible. Budget: under 50 ms on the 2-core machine.
#include "core/heap.h"
#include "diskwriter/diskwriter.h"
#include "support/loaded_disk.h"
#include "views/start_position.h"
#include "views/ui/textform.h"
#include "widgets/scripteddialogs.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t FILE_SIZE = 32768;

// One segment of 32762 bytes of mixed instructions.
Bytes oneBigSegment() {
    Bytes file = {0xFF, 0xFF, 0x00, 0x20, 0xF9, 0x9F};
    for (std::size_t i = 0; file.size() < FILE_SIZE; ++i)
        file.push_back(static_cast<std::uint8_t>(i * 37 + (i >> 8)));
    return file;
}

void openTextWindow(benchmark::State& state) {
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.addFile("BIG.COM", oneBigSegment());
    testsupport::LoadedDisk loaded(disk);
    Session& s = loaded.s;
    s.SPX = 1;
    s.TYP = static_cast<std::int32_t>(state.range(0));
    s.I_AKT = 0;

    ScriptedDialogs dialogs;
    TTextForm form(s, dialogs);
    form.show();
    for (auto _ : state) {
        form.FormActivate();
        form.TextFeld->viewport()->repaint();
    }
    state.counters["lines"] = form.TextFeld->blockCount();
}

} // namespace

BENCHMARK(openTextWindow)->Arg(TYP_HEXDUMP)->Arg(TYP_DISASSEMBLY)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
