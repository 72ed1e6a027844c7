// Any bytes as a picture file or a character set: every picture format and both character-set
// views drawn, with the file's own colours allowed.
#include "fuzz_support.h"

#include "picture/colors.h"
#include "picture/view.h"

#include <algorithm>
#include <cstdint>

using namespace plinth;

namespace {

struct View {
    std::uint8_t MODE;
    std::int32_t TYP;
};

constexpr View views[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 0}, {0, 1}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session s;
    const std::size_t count = std::min<std::size_t>(size, static_cast<std::size_t>(s.PUFF_MAX));
    std::copy_n(data, count, s.APUFFER.begin());
    s.I_MAX = static_cast<std::int32_t>(count) - 1;
    for (const View& view : views) {
        INITPALETTE(s);
        s.F_RD = true;
        s.MODE = view.MODE;
        s.TYP = view.TYP;
        Bitmap bild = newViewBitmap(s);
        const PaintResult result = paintView(s, bild);
        // Only a Koala file can be of an unknown format, and then nothing is drawn.
        fuzzing::require(!result.unknownFormat || view.TYP == 3);
        fuzzing::require(result.unknownFormat != result.statusLine.has_value());
    }
    return 0;
}
