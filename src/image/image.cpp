/*
 * Connects image probing to the session. A file is probed first, and only an accepted one is
 * opened, either loaded into memory or read where it lies. The session's geometry fields, link
 * mask, header flag, size and SpartaDOS flag are then set from the probe and the opened image. All
 * later sector reads and writes go through s.image; loadedImage throws IoError while none is
 * loaded.
 */
#include "image/image.h"

#include "core/text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace plinth {

namespace {

constexpr std::uint8_t spartaMark = 0x80; // byte 7 of sector 1 on a SpartaDOS disk

std::string imagePath(const Session& s, const std::string& name) {
    return s.pcDirectory + "/" + name;
}

// Copies only the three geometry fields; callers derive DD and MSK from them afterwards.
void setGeometry(Session& s, const Geometry& g) {
    s.SEK_LN = g.sectorSize;
    s.SEK_MAX = g.sectors;
    s.shortBootSectors = g.shortBoot;
}

// Atari DOS 2 and MyDOS know 128- and 256-byte sectors only. Images with 512-byte sectors
// are SpartaDOS X disks, often without the SpartaDOS mark in sector 1.
bool isSparta(DiskImage& image) {
    const Geometry& g = image.geometry();
    // A sector size other than 128 or 256 decides the answer without reading sector 1.
    if (g.sectorSize != 128 && g.sectorSize != 256) return true;
    try {
        return image.read(1)[7] == spartaMark;
    } catch (const IoError&) {
        return false;
    }
}

// Shared by LESEPCFILE and openImageInPlace; open gets the probed layout and reports through
// status. When the probe refuses the file or open returns null, s.image and the geometry fields
// keep their previous values, and only IOSTA changes.
template <class Open> void takeImage(Session& s, const std::string& NAME, Open open) {
    const std::string path = imagePath(s, NAME);
    const ImageProbe probe = probeImage(path);
    if (probe.check != FormatCheck::Accepted) {
        // A refusal without an I/O error, such as Corrupt or Unknown, still reports NotReadable so
        // the caller sees a failure.
        s.IOSTA = probe.ioStatus != io::Ok ? probe.ioStatus : io::NotReadable;
        return;
    }
    int status = io::Ok;
    std::unique_ptr<DiskImage> image = open(path, probe.layout, status);
    s.IOSTA = status;
    if (!image) return;
    setGeometry(s, probe.layout.geometry);
    s.DD = s.SEK_LN == 256;
    s.MSK = probe.layout.geometry.linkMask();
    s.atrHeader = probe.layout.format == ImageFormat::Atr;
    s.FGROESSE = probe.layout.fileSize;
    s.image = std::move(image);
    // Runs last because isSparta reads sector 1 from the image that has just been moved into
    // s.image.
    s.SPARTA = isSparta(*s.image);
}

} // namespace

void TMPPFAD(Session& s) {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the temporary directory; the trailing slash lets file
    // names be appended directly.
    std::string dir = home && *home ? home : std::filesystem::temp_directory_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    s.STAMMPFAD = dir;
    s.IOSTA = io::Ok;
}

FormatCheck SEKFORMAT(Session& s, const std::string& NAME) {
    // Reset first, so a refused file does not carry over the previous image's mask and boot
    // layout.
    s.MSK = 3;
    s.shortBootSectors = false;
    const ImageProbe probe = probeImage(imagePath(s, NAME), s.SPX);
    s.IOSTA = probe.ioStatus;
    s.formatProblem = probe.problem;
    if (probe.check == FormatCheck::NotOpened) return probe.check;
    s.FGROESSE = probe.layout.fileSize;
    s.atrHeader = probe.layout.format == ImageFormat::Atr;
    // Without a readable geometry, SEK_LN and SEK_MAX keep their old values, and DD and MSK below
    // are derived from those.
    if (probe.geometryRead) setGeometry(s, probe.layout.geometry);
    s.DD = s.SEK_LN == 256;
    // The same rule as Geometry::linkMask: above 1040 sectors, a link uses the whole byte.
    if (s.SEK_MAX > 1040) s.MSK = 255;
    return probe.check;
}

void LESEPCFILE(Session& s, const std::string& NAME) {
    takeImage(s, NAME, &DiskImage::load);
}

void openImageInPlace(Session& s, const std::string& NAME) {
    takeImage(s, NAME, &DiskImage::openInPlace);
}

DiskImage& loadedImage(const Session& s) {
    if (!s.image) throw IoError(io::NotReadable);
    return *s.image;
}

int READATSEKTOR(Session& s, std::int32_t S_NR) {
    // An IoError from loadedImage or read is not caught here.
    const auto sector = loadedImage(s).read(S_NR);
    std::copy(sector.begin(), sector.end(), s.APUFFER.begin());
    return static_cast<int>(sector.size());
}

void WRITEATSEKTOR(Session& s, std::int32_t S_NR) {
    DiskImage& image = loadedImage(s);
    // Passes at most one sector, and never more than APUFFER holds.
    const auto size =
        std::min(s.APUFFER.size(), static_cast<std::size_t>(image.geometry().sectorSize));
    image.write(S_NR, {s.APUFFER.data(), size});
}

} // namespace plinth
