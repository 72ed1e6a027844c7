// Any bytes as an ATX file: the decoder refuses the file or gives a whole disk of its
// density, never reading past the input (the sanitizers watch), and the decoded disk reads
// sector by sector as a loaded image.
#include "fuzz_support.h"

#include "image/atx.h"
#include "image/disk_image.h"

#include <cstdint>
#include <span>

using namespace plinth;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AtxDisk disk = decodeAtx(std::span(data, size));
    if (disk.problem != AtxProblem::None) {
        fuzzing::require(disk.data.empty());
        return 0;
    }
    const Geometry& g = disk.geometry;
    fuzzing::require(g.sectors == 720 || g.sectors == 1040);
    fuzzing::require(static_cast<std::int64_t>(disk.data.size()) == g.dataBytes());
    const AtxCounts& c = disk.counts;
    for (std::int32_t count : {c.missing, c.duplicate, c.crcError, c.deleted, c.weak})
        fuzzing::require(count >= 0 && count <= g.sectors);
    ImageLayout layout;
    layout.format = ImageFormat::Atx;
    layout.geometry = g;
    const auto image = DiskImage::decoded(layout, std::move(disk.data), c);
    for (std::int32_t n = 1; n <= g.sectors; ++n)
        fuzzing::require(image->read(n).size() == static_cast<std::size_t>(g.sectorSize));
    return 0;
}
