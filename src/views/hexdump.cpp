/*
 * Builds the hex-dump lines from a compile-time table that gives each byte value its two hex
 * digits and its character. hexLine writes one line into a caller's fixed buffer, taking a fast
 * path when sixteen bytes lie inside both the file and LN, and a byte-by-byte path otherwise.
 * HEXZEILE turns one such line into a string, HEXDUMP collects every line, and writeHexDump reuses
 * one buffer and sends the text out in pieces. After each line the callers advance K by 16 and AD
 * by 16, with AD wrapping at 16 bits.
 */
#include "views/hexdump.h"

#include "core/text.h"
#include "views/columns.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plinth {

namespace {

constexpr int BYTES_PER_LINE = 16;
// The widest head (a byte number of more than five digits) and the 16 cells and characters.
constexpr std::size_t LINE_CAPACITY = 24 + 3 * BYTES_PER_LINE + 1 + BYTES_PER_LINE;

// Per byte value its two hex digits and its character, looked up for the whole lines.
struct ByteCells {
    std::array<std::array<char, 2>, 256> hex{};
    std::array<char, 256> character{};
};

constexpr ByteCells makeByteCells() {
    ByteCells cells;
    for (unsigned b = 0; b < 256; ++b) {
        cells.hex[b] = {hexDigit(b >> 4), hexDigit(b)};
        cells.character[b] = ZEICHEN(static_cast<std::uint8_t>(b));
    }
    return cells;
}

// Being constexpr, the table is filled while compiling, so the per-byte lookups cost nothing when
// the program starts.
constexpr ByteCells BYTE_CELLS = makeByteCells();

// The head "    K - AAAA: ", K right-aligned in five columns, into out; returns its end.
char* putHead(char* out, std::int32_t K, std::uint16_t AD) {
    out = putRightAligned(out, K, 5);
    out = std::copy_n(" - ", 3, out);
    out = putHex(out, AD, 4);
    return std::copy_n(": ", 2, out);
}

// Writes the line of HEXZEILE to out, which has room for LINE_CAPACITY characters; returns
// its length.
std::size_t hexLine(char* out, std::span<const std::uint8_t> file, std::int32_t K, std::uint16_t AD,
                    std::int32_t& LN) {
    char* const end = putHead(out, K, AD);
    // With the usual 14-character head, the cells fill indexes 14..61, the blank sits at 62 and
    // the characters start at 63, which is column 64; a wider byte number moves all of them right.
    char* const chars = end + 3 * BYTES_PER_LINE + 1;
    end[3 * BYTES_PER_LINE] = ' ';
    // K must not be negative, at least 16 bytes must remain to show, and all 16 must lie inside
    // the file; anything else takes the slower loop below.
    if (K >= 0 && LN >= BYTES_PER_LINE &&
        std::size_t(K) + BYTES_PER_LINE <= file.size()) { // a whole line, as nearly all are
        const std::uint8_t* bytes = file.data() + K;
        for (int i = 0; i < BYTES_PER_LINE; ++i) {
            std::memcpy(end + 3 * i, BYTE_CELLS.hex[bytes[i]].data(), 2);
            end[3 * i + 2] = ' ';
            chars[i] = BYTE_CELLS.character[bytes[i]];
        }
        LN -= BYTES_PER_LINE;
        return static_cast<std::size_t>(chars + BYTES_PER_LINE - out);
    }
    std::size_t shown = 0;
    for (std::int64_t i = K; i < std::int64_t{K} + BYTES_PER_LINE; ++i) {
        // The first byte outside the file sets LN to 0, so the rest of this line is blank and the
        // caller's loop ends after it.
        if (LN > 0 && (i < 0 || i >= static_cast<std::int64_t>(file.size()))) LN = 0;
        char* cell = end + 3 * (i - K);
        if (LN > 0) {
            const std::uint8_t b = file[static_cast<std::size_t>(i)];
            cell[0] = hexDigit(b >> 4);
            cell[1] = hexDigit(b);
            cell[2] = ' ';
            chars[shown++] = ZEICHEN(b);
            --LN;
        } else {
            // Missing bytes leave blank cells so the character column stays put, while the
            // characters themselves stop unpadded. For example, LN = 5 gives 5 cells, 11 blank
            // cells and a 68-character line.
            cell[0] = cell[1] = cell[2] = ' ';
        }
    }
    return static_cast<std::size_t>(chars + shown - out);
}

} // namespace

std::string HEXZEILE(std::span<const std::uint8_t> file, std::int32_t K, std::uint16_t AD,
                     std::int32_t& LN) {
    char line[LINE_CAPACITY];
    return {line, hexLine(line, file, K, AD, LN)};
}

std::vector<std::string> HEXDUMP(std::span<const std::uint8_t> file, StartPosition START) {
    std::vector<std::string> lines{std::string(HEX_HEADER)};
    lines.reserve(1 + static_cast<std::size_t>(std::max(START.LN, 0)) / BYTES_PER_LINE + 1);
    while (START.LN > 0) {
        lines.push_back(HEXZEILE(file, START.K, START.AD, START.LN));
        START.K += BYTES_PER_LINE;
        START.AD = static_cast<std::uint16_t>(START.AD + BYTES_PER_LINE);
    }
    return lines;
}

void writeHexDump(std::span<const std::uint8_t> file, StartPosition START,
                  const std::function<void(std::string_view)>& write) {
    constexpr std::size_t piece = 8 * 1024;
    std::string text;
    // Before each append the text holds less than one piece, so room for a piece, one line and its
    // newline means the string never has to grow.
    text.reserve(piece + LINE_CAPACITY + 1);
    text += HEX_HEADER;
    text += '\n';
    char line[LINE_CAPACITY];
    while (START.LN > 0) {
        text.append(line, hexLine(line, file, START.K, START.AD, START.LN));
        text += '\n';
        START.K += BYTES_PER_LINE;
        START.AD = static_cast<std::uint16_t>(START.AD + BYTES_PER_LINE);
        if (text.size() >= piece) {
            write(text);
            text.clear();
        }
    }
    // This hands over what is left. It is empty when the last line filled a piece exactly, and it
    // is the header alone when there are no bytes to show.
    write(text);
}

} // namespace plinth
