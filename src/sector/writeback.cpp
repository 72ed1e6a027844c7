/*
 * Both functions hand the work to the loaded image and report io::NotReadable when no image is
 * loaded.
 */
#include "sector/writeback.h"

#include "image/image.h"

namespace plinth {

int COPYDISKFILE(Session& s, const std::string& NAME) {
    s.IOSTA = s.image ? s.image->saveAs(NAME) : io::NotReadable;
    return s.IOSTA;
}

int writeDiskImage(const Session& s, ReplacingFile& out, bool atr) {
    return s.image ? s.image->writeInto(out, atr) : io::NotReadable;
}

} // namespace plinth
