#include "sample_program.h"

#include <string_view>

namespace samples {

namespace {

using Bytes = std::vector<std::uint8_t>;

// main: print the message through IOCB 0 (the screen editor), then colour the lines.
const Bytes MAIN_CODE = {
    0xA2, 0x00,       // $2000  LDX #$00      IOCB 0
    0xA9, 0x09,       // $2002  LDA #$09      PUT RECORD
    0x9D, 0x42, 0x03, // $2004  STA $0342,X   ICCOM
    0xA9, 0x00,       // $2007  LDA #$00      <MESSAGE
    0x9D, 0x44, 0x03, // $2009  STA $0344,X   ICBAL
    0xA9, 0x21,       // $200C  LDA #$21      >MESSAGE
    0x9D, 0x45, 0x03, // $200E  STA $0345,X   ICBAH
    0xA9, 0x28,       // $2011  LDA #$28      at most one screen line
    0x9D, 0x48, 0x03, // $2013  STA $0348,X   ICBLL
    0xA9, 0x00,       // $2016  LDA #$00
    0x9D, 0x49, 0x03, // $2018  STA $0349,X   ICBLH
    0x20, 0x56, 0xE4, // $201B  JSR $E456     CIOV
    0xAD, 0x0B, 0xD4, // $201E  LDA $D40B     LOOP: VCOUNT
    0x0A,             // $2021  ASL A
    0x8D, 0x0A, 0xD4, // $2022  STA $D40A     WSYNC: wait for the next scan line
    0x8D, 0x1A, 0xD0, // $2025  STA $D01A     COLBK
    0x18,             // $2028  CLC
    0x90, 0xF3,       // $2029  BCC $201E     LOOP
};

// init: runs while DOS is still loading; sets the colours the message will appear in.
const Bytes INIT_CODE = {
    0xA9, 0x94,       // $0600  LDA #$94      blue
    0x8D, 0xC6, 0x02, // $0602  STA $02C6     COLOR2: text background
    0xA9, 0x0A,       // $0605  LDA #$0A
    0x8D, 0xC5, 0x02, // $0607  STA $02C5     COLOR1: text luminance
    0xA0, 0x00,       // $060A  LDY #$00
    0x84, 0x52,       // $060C  STY $52       LMARGN: lines start in column 0
    0x60,             // $060E  RTS
};

void appendWord(Bytes& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void appendSegment(Bytes& out, std::uint16_t start, const Bytes& data) {
    appendWord(out, start);
    appendWord(out, static_cast<std::uint16_t>(start + data.size() - 1));
    out.insert(out.end(), data.begin(), data.end());
}

Bytes atascii(std::string_view text) {
    Bytes out(text.begin(), text.end());
    for (std::uint8_t& b : out) {
        if (b == '\n') b = 0x9B;
        if (b == '\t') b = 0x7F;
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> sampleProgram() {
    Bytes file;
    appendWord(file, 0xFFFF);
    appendSegment(file, 0x2000, MAIN_CODE);
    appendSegment(file, 0x2100, atascii("HELLO FROM SEKTORWERK\n"));
    appendSegment(file, 0x0600, INIT_CODE);
    appendWord(file, 0xFFFF);
    appendSegment(file, 0x02E2, {0x00, 0x06});
    appendSegment(file, 0x02E0, {0x00, 0x20});
    return file;
}

std::vector<std::uint8_t> sampleText() {
    // "\x0B" and "\x10" are the Atari's German "ä" and "Ü".
    return atascii(
        "SEKTORWERK SAMPLE DISK\n"
        "\n"
        "File\tContents\n"
        "HELLO.COM\tA binary-load program in five segments with RUN and INIT vectors.\n"
        "README.TXT\tThis text.\n"
        "\n"
        "The text view breaks a line that is longer than eighty characters after its last "
        "blank or hyphen, so this sentence continues on the next line of the window, and "
        "so does this one, which is long enough to need a third line before it ends.\n"
        "Hyphens break lines as well, as this long compound word shows: single-density-"
        "disk-formatting-for-everyone-who-still-owns-an-eight-bit-machine.\n"
        "Gr\x0B"
        "fin \x10"
        "berall.\n"
        "\tIndented by one tab.");
}

} // namespace samples
