// Binary-load files: the segment table, the RUN and INIT vectors and the segment listing.
//
// An Atari DOS binary-load file starts with $FF $FF; then come segments of start address,
// end address (both inclusive, little-endian) and end - start + 1 data bytes. Any segment
// may carry another $FF $FF marker in front of its header. A segment that loads a word to
// $02E0 sets the RUN address, one that loads a word to $02E2 the INIT address.
//
// The table keeps the DOS convention of an end mark: the first entry whose START is $0000
// ends it for the listing and for every address search, so a segment that loads to $0000
// hides itself and every segment after it. The segment selector still counts them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plinth {

struct SEGEINTR {
    std::uint16_t START = 0;  // first load address
    std::uint16_t ENDE = 0;   // last load address
    std::uint16_t BYTENR = 0; // index of the first data byte in the file
};

constexpr int SEGMENT_LIMIT = 127;
constexpr std::uint16_t RUN_VECTOR = 0x02E0;
constexpr std::uint16_t INIT_VECTOR = 0x02E2;

struct SegmentTable {
    std::vector<SEGEINTR> SEGMENTE; // in file order, at most SEGMENT_LIMIT

    std::int32_t SEG_MAX() const { return static_cast<std::int32_t>(SEGMENTE.size()); }
    // The entries before the end mark: what the listing and the address searches see.
    std::span<const SEGEINTR> listed() const;
};

// The file starts with $FF $FF, as a binary-load file does.
bool isBinaryLoad(std::span<const std::uint8_t> file);

// Parses the file's bytes. nullopt when they do not start with $FF $FF. A header is entered
// while its start and end words lie in the file; a header whose end lies below its start
// ends the table there. The data of the last segment may reach past the end of the file:
// every reader clips it to the file's bytes. A file too short for one header gives an
// empty table.
std::optional<SegmentTable> LESESEGM(std::span<const std::uint8_t> file);

// Every segment the file holds, entered as LESESEGM enters them but without its limit of
// SEGMENT_LIMIT. nullopt when it is no binary-load file.
std::optional<SegmentTable> allSegments(std::span<const std::uint8_t> file);

// The number (from 1) of the first entered segment whose data reach past the end of the
// file's bytes; 0 when every segment ends inside them.
int segmentPastEnd(const SegmentTable& table, std::span<const std::uint8_t> file);

// The word loaded by the first listed segment that holds $02E0 ($02E2), read from that
// segment's first two data bytes; 0 when there is none or its bytes are not in the file.
std::int32_t LESERUN(const SegmentTable& table, std::span<const std::uint8_t> file);
std::int32_t LESEINIT(const SegmentTable& table, std::span<const std::uint8_t> file);

// Index of the first listed segment that holds A. When none does, the first segment,
// and A becomes its start address. The table must not be empty.
int findSegment(const SegmentTable& table, std::uint16_t& A);

// The segment listing (view 2): the header "Byte#   Start  Ende    Länge" and one line per
// listed segment, with the RUN and INIT values behind the vector segments. nullopt when
// the file is not a binary-load file.
std::optional<std::vector<std::string>> SEGM(std::span<const std::uint8_t> file);

} // namespace plinth
