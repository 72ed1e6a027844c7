/*
 * Probes an image file: it is opened as a regular file and its first 16 bytes are read. The check
 * is chosen by content first and then by name: the ATX magic, then a name ending in "XFD", and
 * otherwise the ATR header. Each check fills the probe's layout and sets check; geometryRead
 * records whether a geometry was found, even for a Corrupt result. The remaining functions build
 * an ATR header for saving and classify names by extension.
 */
#include "image/image_format.h"

#include "core/io_status.h"
#include "core/regular_file.h"
#include "core/text.h"
#include "image/atx.h"
#include "image/byte_source.h"

#include <cerrno>
#include <filesystem>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plinth {

namespace {

// Also the dataOffset of every ATR layout.
constexpr std::int64_t atrHeaderSize = 16;

struct XfdSize {
    std::int64_t fileSize;
    std::int32_t sectorSize;
    std::int32_t sectors;
};

// An XFD file has no header, so its geometry comes only from one of these exact sizes; any other
// size is Corrupt.
constexpr std::array<XfdSize, 4> xfdSizes = {{
    {92160, 128, 720},
    {133120, 128, 1040},
    {184320, 256, 720},
    {368640, 256, 1440},
}};

// The last three characters of the file's name, upper-cased: "XFD" picks the XFD check.
std::string nameEnd(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // A name shorter than three characters is taken whole.
    return asciiUpper(name.substr(name.size() >= 3 ? name.size() - 3 : 0));
}

void checkXfd(ImageProbe& p) {
    p.layout.format = ImageFormat::Xfd;
    for (const XfdSize& x : xfdSizes) {
        if (x.fileSize == p.layout.fileSize) {
            p.layout.geometry = {x.sectors, x.sectorSize, false};
            p.geometryRead = true;
            p.check = FormatCheck::Accepted;
            return;
        }
    }
    p.check = FormatCheck::Corrupt;
}

// A double-density image whose header counts exactly the stored data, and whose data is
// three 128-byte boot sectors followed by whole 256-byte sectors.
bool hasShortBootSectors(std::int32_t sectorSize, std::int64_t paragraphs, std::int64_t data) {
    // Example: 720 sectors as 3 x 128 + 717 x 256 = 183936 bytes, and the header says 11496
    // paragraphs (x 16 = 183936). rest = 183552 = 717 x 256, so the boot sectors are short.
    const std::int64_t rest = data - std::int64_t{Geometry::bootSectors} * Geometry::bootSectorSize;
    return sectorSize == 256 && paragraphs * 16 == data && rest > 0 && rest % 256 == 0;
}

void checkAtr(ImageProbe& p, const AtrHeader& h) {
    ImageLayout& l = p.layout;
    l.format = ImageFormat::Atr;
    l.dataOffset = atrHeaderSize;
    // With a wrong magic, geometryRead stays false and no geometry is reported.
    if (h[0] != 0x96 || h[1] != 0x02) {
        p.check = FormatCheck::Unknown;
        return;
    }
    Geometry& g = l.geometry;
    g.sectorSize = h[4] | (h[5] << 8);
    // Set before the zero check, so a Corrupt result still reports the header's sector size.
    p.geometryRead = true;
    if (g.sectorSize == 0) {
        p.check = FormatCheck::Corrupt;
        return;
    }
    const std::int64_t paragraphs = (h[2] | (h[3] << 8)) + h[6] * 65536;
    const std::int64_t data = l.fileSize - atrHeaderSize;
    // Tested before the plain count, because with short boot sectors the data is not sectors x
    // sectorSize.
    if (hasShortBootSectors(g.sectorSize, paragraphs, data)) {
        g.shortBoot = true;
        g.sectors = static_cast<std::int32_t>(
            Geometry::bootSectors +
            (data - std::int64_t{Geometry::bootSectors} * Geometry::bootSectorSize) / 256);
        p.check = FormatCheck::Accepted;
        return;
    }
    // Example: the header says 23040 paragraphs of 256-byte sectors, giving 1440 sectors. A file
    // with 184320 data bytes is too short, so the count is halved to 720, and 720 x 256 matches
    // exactly. Data beyond dataBytes is accepted unchanged.
    g.sectors = static_cast<std::int32_t>(paragraphs * 16 / g.sectorSize);
    if (g.dataBytes() > data) {
        g.sectors /= 2;
        if (g.dataBytes() != data) {
            p.check = FormatCheck::Corrupt;
            return;
        }
    }
    p.check = FormatCheck::Accepted;
}

// An ATX file is read and decoded whole: only then is it known to be sound.
void checkAtx(ImageProbe& p, int fd, int SPX) {
    p.layout.format = ImageFormat::Atx;
    // The buffer is sized from the fstat size, so the whole file is held in memory while it is
    // decoded.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(p.layout.fileSize));
    if (!readWhole(fd, bytes)) {
        p.ioStatus = io::NotReadable;
        p.check = FormatCheck::NotOpened;
        return;
    }
    const AtxDisk disk = decodeAtx(bytes);
    if (disk.problem != AtxProblem::None) {
        // The text combines the problem and its offset in the file, in language SPX.
        p.problem = atxProblemText(disk.problem, disk.problemOffset, SPX);
        p.check = FormatCheck::Corrupt;
        return;
    }
    p.layout.geometry = disk.geometry;
    p.geometryRead = true;
    p.check = FormatCheck::Accepted;
}

} // namespace

std::string_view formatName(ImageFormat format) {
    switch (format) {
    case ImageFormat::Atr:
        return "ATR";
    case ImageFormat::Xfd:
        return "XFD";
    case ImageFormat::Atx:
        return "ATX";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

ImageProbe probeImage(const std::string& path, int SPX) {
    ImageProbe p;
    const OpenedFile file = openRegularFile(path);
    if (!file.opened()) {
        // An open failure without an errno still maps to NotReadable.
        p.ioStatus =
            file.error != 0 ? ioStatusFromErrno(file.error, io::NotReadable) : io::NotReadable;
        return p;
    }
    struct stat st {};
    AtrHeader header{};
    const ssize_t got =
        fstat(file.fd, &st) == 0 ? pread(file.fd, header.data(), header.size(), 0) : -1;
    if (got < 0) {
        close(file.fd);
        p.ioStatus = io::NotReadable;
        return p;
    }
    p.layout.fileSize = st.st_size;
    // Only the bytes actually read are checked, so zero padding in a short file cannot decide the
    // format.
    if (isAtx(std::span(header).first(static_cast<std::size_t>(got)))) {
        checkAtx(p, file.fd, SPX);
        close(file.fd);
        return p;
    }
    // XFD and ATR need only the size and header already in hand, so the file is closed first.
    close(file.fd);
    if (nameEnd(path) == "XFD")
        checkXfd(p);
    else
        checkAtr(p, header);
    return p;
}

AtrHeader atrHeader(std::int64_t dataBytes, std::int32_t SEK_LN) {
    // Rounded up: with a sector size that is no multiple of 16, a count rounded down would
    // leave the last sector out when the file is read again.
    const auto N = static_cast<std::uint32_t>((dataBytes + 15) / 16);
    AtrHeader HEAD{};
    HEAD[0] = 0x96;
    HEAD[1] = 0x02;
    // Example: 720 x 256 = 184320 bytes gives N = 11520 = $2D00, so bytes 2, 3 and 6 are $00, $2D
    // and $00, and bytes 4 and 5 are 0 and 1.
    HEAD[2] = static_cast<std::uint8_t>(N & 0xFF);
    HEAD[3] = static_cast<std::uint8_t>((N >> 8) & 0xFF);
    HEAD[4] = static_cast<std::uint8_t>(SEK_LN % 256);
    HEAD[5] = static_cast<std::uint8_t>(SEK_LN / 256);
    HEAD[6] = static_cast<std::uint8_t>((N >> 16) & 0xFF);
    return HEAD;
}

bool isAtrName(const std::string& NAME) {
    return asciiUpper(std::filesystem::path(NAME).extension().string()) == ".ATR";
}

bool isAtxName(const std::string& NAME) {
    return asciiUpper(std::filesystem::path(NAME).extension().string()) == ".ATX";
}

std::string savedImageName(const std::string& NAME) {
    if (!isAtxName(NAME)) return NAME;
    // Only the last character decides the case, so ".aTX" becomes ".ATR".
    const bool upper = NAME.back() == 'X';
    // isAtxName guarantees a four-character extension to cut off.
    return NAME.substr(0, NAME.size() - 4) + (upper ? ".ATR" : ".atr");
}

bool isImageName(const std::string& path) {
    const std::string extension = asciiUpper(std::filesystem::path(path).extension().string());
    return extension == ".ATR" || extension == ".XFD" || extension == ".ATX";
}

} // namespace plinth
