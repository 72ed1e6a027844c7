// Sample files for the bundled disk images and the view tests.
#pragma once

#include <cstdint>
#include <vector>

namespace samples {

// HELLO.COM: an Atari DOS binary-load program of five segments. Its INIT routine at $0600
// sets the text colours while the file loads; its main program at $2000 prints a message
// through CIO and then paints VCOUNT into the background colour on every scan line. The
// INIT vector segment carries its own $FF $FF marker, as files joined by DOS copy do.
//
//   segment 1  $2000-$202A  main program (RUN)
//   segment 2  $2100-$2115  the message, ending in the ATASCII end of line $9B
//   segment 3  $0600-$060E  INIT routine
//   segment 4  $02E2-$02E3  INIT vector $0600, behind an extra $FF $FF
//   segment 5  $02E0-$02E1  RUN vector $2000
std::vector<std::uint8_t> sampleProgram();

// README.TXT: ATASCII text with end-of-line bytes $9B, tabs ($7F), lines longer than 80
// characters, an empty line and the German umlauts of the Atari character set.
std::vector<std::uint8_t> sampleText();

} // namespace samples
