// The benchmarks run with the heap settings of the program itself.
#include "core/heap.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    plinth::keepFreedHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
