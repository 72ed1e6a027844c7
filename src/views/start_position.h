// The start position of the hex dump and the disassembly, and how a view finds it.
//
// A plain file is shown whole with addresses equal to byte numbers. A binary-load file is
// shown one segment at a time: the disassembly starts at the RUN address, else at the INIT
// address, the hex dump at the first segment; both run to the end of the segment that
// holds their start. Every position made here is clipped to the file's bytes, so a segment
// whose data reach past the end of a damaged file stops where the file stops.
#pragma once

#include "core/session.h"
#include "views/segments.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

struct StartPosition {
    std::int32_t K = 0;   // index of the next byte in the file
    std::uint16_t AD = 0; // the Atari address of that byte; wraps from $FFFF to $0000
    std::int32_t LN = 0;  // bytes still to show
};

// Where a binary-load view stands, for the start-address extras and the segment selector.
struct SegmentNavigation {
    SegmentTable table;
    int segment = 1;            // number shown in SegmentLabel, counted from 1
    std::string ZX;             // " (RUN)", " (INIT)" or empty
    bool selectorShown = false; // hex dump of a file with more than one segment

    std::string segmentLabel() const { return std::to_string(segment) + ZX; }
};

struct ViewStart {
    StartPosition position;
    std::optional<SegmentNavigation> navigation; // set exactly when the extras are shown
};

// The start of the hex dump (TYP 1) or the disassembly (TYP 3) of a file. BINFILE: the main
// window classes the file as binary. The disassembly carries " (RUN)" or " (INIT)" only when
// it really starts at that vector; a start that falls back to the first segment has none.
ViewStart STARTEINGABE(std::span<const std::uint8_t> file, bool BINFILE, std::int32_t TYP);

// The position of segment INDEX (from 0) from address AD on, to the end of the segment.
StartPosition segmentPosition(const SegmentTable& table, std::span<const std::uint8_t> file,
                              int INDEX, std::uint16_t AD);

// What a view shows after a new start address or a segment choice.
struct SegmentPage {
    std::vector<std::string> lines;
    int segment = 1; // the number for SegmentLabel, without suffix
};

// A typed start address: "$2002" and "2002" alike (four hex digits after an optional "$");
// "0", an empty text or anything that is not hex selects the first segment's start, and so
// does an address in no segment. TYP 1 gives the hex dump, TYP 3 the disassembly.
SegmentPage newStartAddress(std::span<const std::uint8_t> file, const SegmentTable& table,
                            std::int32_t TYP, std::string_view input);

// The hex dump of the whole segment NUMBER (from 1; kept within 1..SEG_MAX).
SegmentPage selectSegment(std::span<const std::uint8_t> file, const SegmentTable& table,
                          int NUMBER);

} // namespace plinth
