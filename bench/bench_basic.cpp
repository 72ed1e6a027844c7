// Listing a BASIC program that fills the whole 32 KB file buffer; budget 5 ms.
#include "basic_tokenizer/tokenizer.h"
#include "views/basic/basic_listing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Lines that mix the decoder's paths: constants, strings, arrays, several statements, IF
// with THEN, and REM text.
std::string programText(int lines) {
    std::string text = "1 DIM A$(20),B(10)\n";
    for (int i = 1; i <= lines; ++i) {
        const std::string n = std::to_string(10 * i);
        switch (i % 3) {
        case 0:
            text += n + " FOR I=1 TO 10 STEP 2:B(I)=I*3.14159:A$=\"TEXT\":PRINT A$;B(I):NEXT I\n";
            break;
        case 1:
            text += n + " IF B(1)>1.5E-4 AND A$<>\"X\" THEN PRINT CHR$(65);INT(RND(0)*9)\n";
            break;
        default:
            text += n + " REM A COMMENT LINE WITH SOME TEXT IN IT, 1234567890\n";
        }
    }
    return text;
}

// As many lines as keep the saved file within the 32768 bytes that the file buffer holds.
basic_tokenizer::Bytes program32k() {
    const std::size_t sample = basic_tokenizer::tokenize(programText(300)).size();
    int lines = static_cast<int>(300 * 32000 / sample);
    basic_tokenizer::Bytes bytes = basic_tokenizer::tokenize(programText(lines));
    while (bytes.size() > 32768)
        bytes = basic_tokenizer::tokenize(programText(--lines));
    return bytes;
}

void listBasic32k(benchmark::State& state) {
    const basic_tokenizer::Bytes file = program32k();
    for (auto _ : state) {
        plinth::BasicListing listing = plinth::BASICLIST(file);
        benchmark::DoNotOptimize(listing);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(listBasic32k)->Unit(benchmark::kMillisecond);

} // namespace
