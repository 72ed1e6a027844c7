// The sample Koala packer against the decoder: a packed picture, either way, must come out
// as the same screen memory shown uncompressed in Graphics 15.
#include "picture/view.h"
#include "picture_fixture.h"
#include "pictures/koala_packer.h"
#include "pictures/sample_pictures.h"

#include <gtest/gtest.h>

namespace plinth {
namespace {

using testsupport::Bytes;
using testsupport::sessionWithFile;

Bitmap decoded(const Bytes& file, PictureMode mode) {
    Session s = sessionWithFile(file);
    s.F_RD = false;
    s.MODE = 1;
    s.TYP = static_cast<std::int32_t>(mode);
    Bitmap bild = newViewBitmap(s);
    paintView(s, bild);
    return bild;
}

// Screen memory that exercises every kind of run: long runs, short repeats, literals of
// the longest length, and a lone byte at the very end.
Bytes awkwardScreen() {
    Bytes screen(7680, 0);
    for (std::size_t i = 2000; i < 2400; ++i)
        screen[i] = static_cast<std::uint8_t>(i * 7);
    for (std::size_t i = 3000; i < 3010; ++i)
        screen[i] = 0x1B;
    screen[7679] = 0xE4;
    return screen;
}

class KoalaRoundTrip : public ::testing::TestWithParam<pictures::Packing> {};

TEST_P(KoalaRoundTrip, PackedPictureDecodesToItsScreenMemory) {
    for (const Bytes& screen : {pictures::koalaHillsScreen(), awkwardScreen()}) {
        const Bytes packed = pictures::packKoala(screen, GetParam(), {0, 0, 0, 0});
        EXPECT_LT(packed.size(), screen.size());
        const Bitmap expected = decoded(screen, PictureMode::Graphics15);
        const Bitmap actual = decoded(packed, PictureMode::Koala);
        EXPECT_TRUE(std::equal(expected.pixels().begin(), expected.pixels().end(),
                               actual.pixels().begin()));
    }
}

INSTANTIATE_TEST_SUITE_P(Packing, KoalaRoundTrip,
                         ::testing::Values(pictures::Packing::Vertical,
                                           pictures::Packing::Horizontal),
                         [](const auto& info) {
                             return info.param == pictures::Packing::Vertical ? "Vertical"
                                                                              : "Horizontal";
                         });

} // namespace
} // namespace plinth
