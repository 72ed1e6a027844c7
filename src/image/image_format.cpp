#include "image/image_format.h"

#include "core/io_status.h"
#include "core/text.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth {

namespace {

constexpr std::int64_t atrHeaderSize = 16;

struct XfdSize {
    std::int64_t fileSize;
    std::int32_t sectorSize;
    std::int32_t sectors;
};

constexpr std::array<XfdSize, 4> xfdSizes = {{
    {92160, 128, 720},
    {133120, 128, 1040},
    {184320, 256, 720},
    {368640, 256, 1440},
}};

// The last three characters of the file's name, upper-cased: "XFD" picks the XFD check.
std::string nameEnd(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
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
    PIEP();
    p.check = FormatCheck::Corrupt;
}

// A double-density image whose header counts exactly the stored data, and whose data is
// three 128-byte boot sectors followed by whole 256-byte sectors.
bool hasShortBootSectors(std::int32_t sectorSize, std::int64_t paragraphs, std::int64_t data) {
    const std::int64_t rest = data - std::int64_t{Geometry::bootSectors} * Geometry::bootSectorSize;
    return sectorSize == 256 && paragraphs * 16 == data && rest > 0 && rest % 256 == 0;
}

void checkAtr(ImageProbe& p, const AtrHeader& h) {
    ImageLayout& l = p.layout;
    l.format = ImageFormat::Atr;
    l.dataOffset = atrHeaderSize;
    if (h[0] != 0x96 || h[1] != 0x02) {
        PIEP();
        p.check = FormatCheck::Unknown;
        return;
    }
    Geometry& g = l.geometry;
    g.sectorSize = h[4] | (h[5] << 8);
    p.geometryRead = true;
    if (g.sectorSize == 0) {
        PIEP();
        p.check = FormatCheck::Corrupt;
        return;
    }
    const std::int64_t paragraphs = (h[2] | (h[3] << 8)) + h[6] * 65536;
    const std::int64_t data = l.fileSize - atrHeaderSize;
    if (hasShortBootSectors(g.sectorSize, paragraphs, data)) {
        g.shortBoot = true;
        g.sectors = static_cast<std::int32_t>(
            Geometry::bootSectors +
            (data - std::int64_t{Geometry::bootSectors} * Geometry::bootSectorSize) / 256);
        p.check = FormatCheck::Accepted;
        return;
    }
    g.sectors = static_cast<std::int32_t>(paragraphs * 16 / g.sectorSize);
    if (g.dataBytes() > data) {
        g.sectors /= 2;
        if (g.dataBytes() != data) {
            PIEP();
            p.check = FormatCheck::Corrupt;
            return;
        }
    }
    p.check = FormatCheck::Accepted;
}

} // namespace

ImageProbe probeImage(const std::string& path) {
    ImageProbe p;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        p.ioStatus = ioStatusFromErrno(errno, io::NotReadable);
        return p;
    }
    struct stat st {};
    AtrHeader header{};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const ssize_t got = regular ? pread(fd, header.data(), header.size(), 0) : -1;
    close(fd);
    if (!regular || got < 0) {
        p.ioStatus = io::NotReadable;
        return p;
    }
    p.layout.fileSize = st.st_size;
    if (nameEnd(path) == "XFD")
        checkXfd(p);
    else
        checkAtr(p, header);
    return p;
}

AtrHeader atrHeader(std::int64_t dataBytes, std::int32_t SEK_LN) {
    const auto N = static_cast<std::uint32_t>(dataBytes / 16);
    AtrHeader HEAD{};
    HEAD[0] = 0x96;
    HEAD[1] = 0x02;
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

bool isImageName(const std::string& path) {
    const std::string extension = asciiUpper(std::filesystem::path(path).extension().string());
    return extension == ".ATR" || extension == ".XFD";
}

} // namespace plinth
