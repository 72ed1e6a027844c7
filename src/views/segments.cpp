/*
 * Reads the segment headers of an Atari binary-load file into a SegmentTable and answers questions
 * about it: which segment holds an address, what the RUN and INIT words are, which segment runs
 * past the file's end, and the lines of the segment listing. parseSegments walks the headers once.
 * The other functions work from the table and the file's bytes. The address searches and the
 * listing see only the entries before the end mark, while segmentPastEnd checks every entered
 * segment.
 */
#include "views/segments.h"

#include "core/text.h"
#include "views/columns.h"

#include <algorithm>
#include <limits>

namespace plinth {

namespace {

// "Länge" with the code page 437 "ä" (0x84), as every view line is a byte string.
constexpr std::string_view SEGMENT_HEADER = "Byte#   Start  Ende    L\x84nge";

// A little-endian word at byte at: bytes $00 $20 give $2000. It is nullopt unless both bytes lie
// in the file, so a header or vector cut off by the file's end reads as missing rather than as a
// short value.
std::optional<std::uint16_t> wordAt(std::span<const std::uint8_t> file, std::int64_t at) {
    if (at < 0 || at + 1 >= static_cast<std::int64_t>(file.size())) return std::nullopt;
    const auto i = static_cast<std::size_t>(at);
    return static_cast<std::uint16_t>(file[i] | (file[i + 1] << 8));
}

// The first listed segment whose range holds address decides. The word is read at that segment's
// first data byte. A word outside the file counts as 0, the same as when no segment holds the
// address.
std::int32_t vectorValue(const SegmentTable& table, std::span<const std::uint8_t> file,
                         std::uint16_t address) {
    for (const SEGEINTR& seg : table.listed()) {
        if (seg.START <= address && seg.ENDE >= address)
            return wordAt(file, seg.BYTENR).value_or(0);
    }
    return 0;
}

std::string listingLine(const SEGEINTR& seg, std::span<const std::uint8_t> file) {
    // Both ends are inclusive, so $2000-$20FF gives 256 bytes.
    const std::int32_t length = seg.ENDE - seg.START + 1;
    std::string line = rightAligned(seg.BYTENR, 5) + " - $" + DEZTOHEX(seg.START, 4) + "  $" +
                       DEZTOHEX(seg.ENDE, 4) + rightAligned(length, 8);
    // A RUN or INIT value is appended only when the segment starts exactly at the vector and its
    // first data word lies in the file.
    const auto vector = wordAt(file, seg.BYTENR);
    if (vector && seg.START == RUN_VECTOR) line += " -> Run:  $" + DEZTOHEX(*vector, 4);
    if (vector && seg.START == INIT_VECTOR) line += " -> Init: $" + DEZTOHEX(*vector, 4);
    return line;
}

// The segments of a binary-load file, up to limit of them.
std::optional<SegmentTable> parseSegments(std::span<const std::uint8_t> file, std::int32_t limit) {
    if (!isBinaryLoad(file)) return std::nullopt;
    SegmentTable table;
    // pos is the offset of the header being read; it starts after the leading $FF $FF.
    std::int64_t pos = 2;
    // The limit counts entered segments, so LESESEGM stops after SEGMENT_LIMIT even when more
    // headers follow.
    while (table.SEG_MAX() < limit) {
        auto start = wordAt(file, pos);
        // An $FF $FF marker in front of a header is skipped. A nullopt start compares unequal to
        // $FFFF, so a missing start falls through to the break below.
        if (start == 0xFFFF) {
            pos += 2;
            start = wordAt(file, pos);
        }
        const auto end = wordAt(file, pos + 2);
        // A missing word, or an end below the start, stops parsing but keeps every segment entered
        // so far.
        if (!start || !end || *end < *start) break;
        // Data follow the four header bytes, and the next header follows the data. A header at 2
        // for $2000-$20FF puts the data at 6 and the next header at 6 + 255 + 1 = 262.
        const auto dataAt = static_cast<std::uint16_t>(pos + 4);
        table.SEGMENTE.push_back({*start, *end, dataAt});
        pos = dataAt + (*end - *start) + 1;
    }
    return table;
}

} // namespace

// The span ends before the first entry whose START is 0, or covers the whole vector when there is
// none. An empty table gives an empty span.
std::span<const SEGEINTR> SegmentTable::listed() const {
    const auto end = std::find_if(SEGMENTE.begin(), SEGMENTE.end(),
                                  [](const SEGEINTR& seg) { return seg.START == 0; });
    return {SEGMENTE.begin(), end};
}

bool isBinaryLoad(std::span<const std::uint8_t> file) {
    return file.size() >= 2 && file[0] == 0xFF && file[1] == 0xFF;
}

std::optional<SegmentTable> LESESEGM(std::span<const std::uint8_t> file) {
    return parseSegments(file, SEGMENT_LIMIT);
}

std::optional<SegmentTable> allSegments(std::span<const std::uint8_t> file) {
    return parseSegments(file, std::numeric_limits<std::int32_t>::max());
}

// Unlike the address searches, every entered segment is checked, end-marked ones included. A
// 100-byte segment whose data start at byte 950 of a 1000-byte file reaches byte 1050 and is
// reported.
int segmentPastEnd(const SegmentTable& table, std::span<const std::uint8_t> file) {
    for (std::size_t i = 0; i < table.SEGMENTE.size(); ++i) {
        const SEGEINTR& seg = table.SEGMENTE[i];
        if (seg.BYTENR + (seg.ENDE - seg.START + 1) > static_cast<std::int64_t>(file.size()))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::int32_t LESERUN(const SegmentTable& table, std::span<const std::uint8_t> file) {
    return vectorValue(table, file, RUN_VECTOR);
}

std::int32_t LESEINIT(const SegmentTable& table, std::span<const std::uint8_t> file) {
    return vectorValue(table, file, INIT_VECTOR);
}

// On a miss, A is rewritten to the fallback's start, so a caller can compare A with its own copy
// to tell a hit from the fallback. front() needs at least one entry, hence the precondition.
int findSegment(const SegmentTable& table, std::uint16_t& A) {
    const auto listed = table.listed();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i].START <= A && listed[i].ENDE >= A) return static_cast<int>(i);
    }
    A = table.SEGMENTE.front().START;
    return 0;
}

std::optional<std::vector<std::string>> SEGM(std::span<const std::uint8_t> file) {
    const auto table = LESESEGM(file);
    if (!table) return std::nullopt;
    std::vector<std::string> lines{std::string(SEGMENT_HEADER)};
    for (const SEGEINTR& seg : table->listed()) {
        lines.push_back(listingLine(seg, file));
        // One segment loading RUN and INIT together: the INIT value under the RUN value.
        const auto init = wordAt(file, seg.BYTENR + 2);
        // A four-byte segment at $02E0 covers both vectors. Its second word, at data offset 2, is
        // the INIT address. It gets its own line because listingLine only tests START against
        // INIT_VECTOR.
        if (seg.START == RUN_VECTOR && seg.ENDE - seg.START + 1 == 4 && init)
            lines.push_back(std::string(32, ' ') + "Init: $" + DEZTOHEX(*init, 4));
    }
    return lines;
}

} // namespace plinth
