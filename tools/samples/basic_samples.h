// The Atari BASIC programs of the sample disks, tokenized as BASIC's SAVE writes them.
#pragma once

#include "basic_tokenizer/tokenizer.h"

#include <string>
#include <vector>

namespace samples {

struct BasicSample {
    std::string name; // Atari file name, "DEMO.BAS"
    std::string text; // the program as typed, ATASCII
    basic_tokenizer::Bytes bytes;
};

// DEMO.BAS shows what the lister must get right: REM and DATA text with graphics and
// inverse characters, strings, arrays, IF ... THEN with a line number and with a statement,
// ON ... GOTO, numbers in exponent form. PRIMES.BAS and RAINBOW.BAS are ordinary programs.
std::vector<BasicSample> basicSamples();

} // namespace samples
