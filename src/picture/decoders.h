// The Atari picture decoders. Each draws the loaded file, APUFFER[0..I_MAX], into a
// 320 x 192 bitmap and returns the texts of the status line.
//
//   Graphics 8    320 x 192, 1 bit per pixel (bit 7 leftmost), SW[1] on SW[0]
//   Graphics 15   160 x 192, 2 bits per pixel, PALETTE[0..3]; a file of exactly 7684 bytes
//                 carries the Atari colour bytes of values 0..3 at offsets 7680..7683
//   GTIA          80 x 192, 4 bits per pixel (high nibble left), PALETTE[0..15]
//   Koala         160 x 192, 2 bits per pixel, packed in runs from offset 27; colours in
//                 the header (offset 17 value 0, offsets 13..15 values 1..3)
//
// Every format fills the bitmap with its background colour first and leaves value 0 undrawn.
// The uncompressed formats are 40 bytes per row; a shorter file leaves the rest of the
// picture background, bytes after the 192nd row are not drawn.
//
// With F_RD set, Graphics 15 and Koala put the file's colours into PALETTE[0..3] before
// drawing; they stay there for the pictures and character sets that follow.
//
// Nothing is read beyond I_MAX. A Koala run that needs bytes past the end of the file
// draws what the file holds and ends the picture; units beyond the 7680 of a picture are
// clipped.
#pragma once

#include "core/session.h"
#include "picture/bitmap.h"
#include "picture/status_line.h"

#include <optional>

namespace plinth {

struct PaintResult {
    // A Koala file whose packing byte is neither 1 nor 2: nothing is drawn.
    bool unknownFormat = false;
    // The new status line; absent when the status line keeps what it showed.
    std::optional<StatusLine> statusLine;
};

PaintResult COLOR8BILD(Session& s, Bitmap& bild);
PaintResult COLOR15BILD(Session& s, Bitmap& bild);
PaintResult COLOR10BILD(Session& s, Bitmap& bild);
PaintResult PACKBILD(Session& s, Bitmap& bild);

} // namespace plinth
