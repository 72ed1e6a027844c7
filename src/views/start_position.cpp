/*
 * Turns a file and its segment table into a StartPosition: the byte index, Atari address and byte
 * count that HEXDUMP and ASSEMBL start from. STARTEINGABE picks the position when a view opens and
 * returns the SegmentNavigation that holds the parsed table. newStartAddress and selectSegment
 * take such a table to rebuild the lines for a typed address or a chosen segment number.
 * segmentPosition does the address-to-byte arithmetic for all three.
 */
#include "views/start_position.h"

#include "core/text.h"
#include "views/disassembler.h"
#include "views/hexdump.h"

#include <algorithm>

namespace plinth {

namespace {

// Byte 0 at address 0 and all bytes, so addresses equal byte numbers.
StartPosition wholeFile(std::span<const std::uint8_t> file) {
    return {0, 0, static_cast<std::int32_t>(file.size())};
}

// The disassembly starts where the program starts: RUN, else INIT.
std::pair<std::int32_t, std::string> programEntry(const SegmentTable& table,
                                                  std::span<const std::uint8_t> file) {
    // A vector that reads 0 counts as missing, so a RUN word of $0000 falls through to INIT.
    if (const std::int32_t run = LESERUN(table, file); run != 0) return {run, " (RUN)"};
    if (const std::int32_t init = LESEINIT(table, file); init != 0) return {init, " (INIT)"};
    return {0, {}};
}

std::vector<std::string> viewLines(std::span<const std::uint8_t> file, std::int32_t TYP,
                                   const StartPosition& start) {
    // Any TYP other than TYP_DISASSEMBLY gives the hex dump.
    return TYP == TYP_DISASSEMBLY ? ASSEMBL(file, start) : HEXDUMP(file, start);
}

} // namespace

// K maps AD into the file through the segment's data offset, and LN is the rest of the segment cut
// to the bytes the file still has. For segment $2000-$20FF with data at byte 6 and AD $2010, K =
// 22 and LN = 240, unless the file ends sooner. An INDEX outside the table makes at() throw.
StartPosition segmentPosition(const SegmentTable& table, std::span<const std::uint8_t> file,
                              int INDEX, std::uint16_t AD) {
    const SEGEINTR& seg = table.SEGMENTE.at(static_cast<std::size_t>(INDEX));
    const std::int32_t K = seg.BYTENR + AD - seg.START;
    // The max with 0 keeps LN from going negative when K already lies past the file's end.
    const std::int32_t inFile =
        std::max<std::int32_t>(static_cast<std::int32_t>(file.size()) - K, 0);
    return {K, AD, std::min<std::int32_t>(seg.ENDE - AD + 1, inFile)};
}

ViewStart STARTEINGABE(std::span<const std::uint8_t> file, bool BINFILE, std::int32_t TYP) {
    auto table = BINFILE ? LESESEGM(file) : std::nullopt;
    // Without a parsed table, or with no segments in it, the whole file is shown and no navigation
    // is returned.
    if (!table || table->SEGMENTE.empty()) return {wholeFile(file), std::nullopt};

    SegmentNavigation nav;
    std::uint16_t AD = 0;
    // Only the disassembly looks at the vectors. For the hex dump AD stays 0 and becomes the first
    // segment's start.
    if (TYP == TYP_DISASSEMBLY) {
        auto [entry, suffix] = programEntry(*table, file);
        AD = static_cast<std::uint16_t>(entry);
        nav.ZX = std::move(suffix);
    }
    if (AD == 0) AD = table->SEGMENTE.front().START;
    // wanted keeps the address asked for, because findSegment may overwrite AD with the fallback
    // start.
    const std::uint16_t wanted = AD;
    const int index = findSegment(*table, AD);
    // A vector that points into no segment: the view starts at the first segment, and a
    // " (RUN)" behind its number would tell the user something false.
    if (AD != wanted) nav.ZX.clear();

    nav.segment = index + 1;
    // The selector is shown only in the hex dump, and only when there is more than one segment to
    // choose among.
    nav.selectorShown = TYP == TYP_HEXDUMP && table->SEG_MAX() > 1;
    const StartPosition position = segmentPosition(*table, file, index, AD);
    // The table is moved into nav only after segmentPosition has read it.
    nav.table = std::move(*table);
    return {position, std::move(nav)};
}

SegmentPage newStartAddress(std::span<const std::uint8_t> file, const SegmentTable& table,
                            std::int32_t TYP, std::string_view input) {
    if (table.SEGMENTE.empty()) return {viewLines(file, TYP, wholeFile(file)), 1};
    // Only the first four characters after an optional '$' are passed to HEXTODEZ, so "$20021" is
    // read from "2002".
    const std::string_view digits = input.starts_with('$') ? input.substr(1) : input;
    std::uint16_t A = HEXTODEZ(digits.substr(0, 4));
    // An address of 0 goes to the first segment's start, the same place a miss in findSegment
    // leads to.
    if (A == 0) A = table.SEGMENTE.front().START;
    const int index = findSegment(table, A);
    return {viewLines(file, TYP, segmentPosition(table, file, index, A)), index + 1};
}

SegmentPage selectSegment(std::span<const std::uint8_t> file, const SegmentTable& table,
                          int NUMBER) {
    if (table.SEGMENTE.empty()) return {HEXDUMP(file, wholeFile(file)), 1};
    // The table is not empty here, so SEG_MAX is at least 1. In a 5-segment table, 0 becomes 1 and
    // 200 becomes 5.
    const int number = std::clamp(NUMBER, 1, table.SEG_MAX());
    const SEGEINTR& seg = table.SEGMENTE[static_cast<std::size_t>(number - 1)];
    return {HEXDUMP(file, segmentPosition(table, file, number - 1, seg.START)), number};
}

} // namespace plinth
