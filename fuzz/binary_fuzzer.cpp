// Any bytes as a file: the segment table and listing of a binary-load file, the start
// position, the hex dump and the disassembly, a typed start address and a segment choice.
// The first two bytes also choose the address and the segment, so both wander with the input.
#include "fuzz_support.h"

#include "core/text.h"
#include "views/disassembler.h"
#include "views/hexdump.h"
#include "views/segments.h"
#include "views/start_position.h"

#include <cstdint>
#include <span>

using namespace plinth;

namespace {

// The header line and one line for every 16 bytes at most, none longer than the columns.
void checkHexDump(const std::vector<std::string>& lines, std::size_t fileSize) {
    fuzzing::require(lines.size() <= fileSize / 16 + 2);
    for (const std::string& line : lines)
        fuzzing::require(line.size() <= 80);
}

void checkDisassembly(const std::vector<std::string>& lines, std::size_t fileSize) {
    fuzzing::require(lines.size() <= fileSize + 2);
}

void segmentCommands(std::span<const std::uint8_t> file, const SegmentTable& table) {
    const std::uint16_t address = file.size() > 1 ? (file[0] | file[1] << 8) : 0;
    for (const std::int32_t typ : {TYP_HEXDUMP, TYP_DISASSEMBLY}) {
        const SegmentPage page = newStartAddress(file, table, typ, "$" + DEZTOHEX(address, 4));
        fuzzing::require(page.segment >= 1 && page.segment <= std::max(table.SEG_MAX(), 1));
    }
    const int number = file.empty() ? 1 : file.back() % (SEGMENT_LIMIT + 3) - 1;
    const SegmentPage page = selectSegment(file, table, number);
    checkHexDump(page.lines, file.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    if (const auto table = LESESEGM(file)) {
        fuzzing::require(table->SEG_MAX() <= SEGMENT_LIMIT);
        for (const SEGEINTR& segment : table->SEGMENTE)
            fuzzing::require(segment.BYTENR <= size);
    }
    SEGM(file);
    for (const bool binary : {false, true}) {
        const ViewStart hex = STARTEINGABE(file, binary, TYP_HEXDUMP);
        checkHexDump(HEXDUMP(file, hex.position), size);
        const ViewStart assembly = STARTEINGABE(file, binary, TYP_DISASSEMBLY);
        checkDisassembly(ASSEMBL(file, assembly.position), size);
        if (assembly.navigation) segmentCommands(file, assembly.navigation->table);
    }
    return 0;
}
