/*
 * Turns an ATR or XFD image file into numbered sectors for the readers. SEKFORMAT takes the file's
 * size and first 16 bytes to set the geometry in the Session. LESEPCFILE then copies the sector
 * data, without any header, into the work file that TMPPFAD created, and pads short boot sectors
 * on the way. openImageInPlace instead points the readers at the image itself. READATSEKTOR and
 * WorkFileReader turn a sector number into a file offset from DD, inPlaceImage, atrHeader and
 * shortBootSectors, so these fields must not change between the format check and the sector
 * accesses.
 */
#include "core/image.h"

#include "core/text.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace plinth {

using io::statusFromErrno;

namespace {

constexpr int atrHeaderSize = 16;
constexpr int bootSectors = 3;
constexpr int bootSectorSize = 128;
constexpr std::uint8_t spartaMark = 0x80; // byte 7 of sector 1 on a SpartaDOS disk

// An XFD file has no header, so its size alone must equal one of these four to give a geometry.
struct XfdGeometry {
    std::int64_t fileSize;
    std::int32_t sectorSize;
    std::int32_t sectors;
};

constexpr std::array<XfdGeometry, 4> xfdSizes = {{
    {92160, 128, 720},
    {133120, 128, 1040},
    {184320, 256, 720},
    {368640, 256, 1440},
}};

// The last three characters in upper case, with no dot required: "disk.Xfd" gives "XFD", and a
// shorter name comes back whole.
std::string upperExtension(const std::string& name) {
    std::string ext = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ext;
}

std::string imagePath(const Session& s, const std::string& name) {
    return s.pcDirectory + "/" + name;
}

// The file size must match a table entry exactly: 133120 bytes gives 1040 sectors of 128 bytes.
// Any other size calls PIEP and is Corrupt.
FormatCheck checkXfd(Session& s) {
    for (const XfdGeometry& g : xfdSizes) {
        if (g.fileSize == s.FGROESSE) {
            s.SEK_LN = g.sectorSize;
            s.SEK_MAX = g.sectors;
            return FormatCheck::Accepted;
        }
    }
    PIEP();
    return FormatCheck::Corrupt;
}

// A double-density image whose header counts exactly the stored data, and whose data is
// three 128-byte boot sectors followed by whole 256-byte sectors.
bool hasShortBootSectors(const Session& s, std::int64_t paragraphs) {
    // Example: 720 double-density sectors stored as 384 boot bytes plus 717 × 256 make 183936 data
    // bytes, a header of 11496 paragraphs and a file of 183952 bytes; rest is 183552, a multiple
    // of 256.
    const std::int64_t data = s.FGROESSE - atrHeaderSize;
    const std::int64_t rest = data - bootSectors * bootSectorSize;
    return s.SEK_LN == 256 && paragraphs * 16 == data && rest > 0 && rest % 256 == 0;
}

// An ATR header may state twice the stored data (a common writer bug); such an image is
// accepted when halving the sector count makes the file size match exactly.
FormatCheck checkAtr(Session& s, const std::array<std::uint8_t, atrHeaderSize>& h) {
    // Without these two bytes the file is no ATR image at all, hence Unknown. A file shorter than
    // 16 bytes keeps its zeroed header and lands here too.
    if (h[0] != 0x96 || h[1] != 0x02) {
        PIEP();
        return FormatCheck::Unknown;
    }
    s.SEK_LN = h[4] | (h[5] << 8);
    if (s.SEK_LN == 0) {
        PIEP();
        return FormatCheck::Corrupt;
    }
    // The data length in 16-byte paragraphs, with bytes 2 and 3 as the low word and byte 6 above
    // it: 0x1680 paragraphs are 92160 bytes, or 720 sectors of 128.
    const std::int64_t paragraphs = (h[2] | (h[3] << 8)) + h[6] * 65536;
    if (hasShortBootSectors(s, paragraphs)) {
        s.shortBootSectors = true;
        s.SEK_MAX = static_cast<std::int32_t>(
            bootSectors + (s.FGROESSE - atrHeaderSize - bootSectors * bootSectorSize) / 256);
        return FormatCheck::Accepted;
    }
    // A header that states more data than the file holds gets one halving. 1440 sectors of 256
    // need 368656 bytes, so a file of 184336 matches 720 sectors after halving. A header that
    // states less than the file holds is accepted without comparison.
    s.SEK_MAX = static_cast<std::int32_t>(paragraphs * 16 / s.SEK_LN);
    const auto dataSize = [&] {
        return static_cast<std::int64_t>(s.SEK_LN) * s.SEK_MAX + atrHeaderSize;
    };
    if (dataSize() > s.FGROESSE) {
        s.SEK_MAX /= 2;
        if (dataSize() != s.FGROESSE) {
            PIEP();
            return FormatCheck::Corrupt;
        }
    }
    return FormatCheck::Accepted;
}

// Atari DOS 2 and MyDOS know 128- and 256-byte sectors only. Images with 512-byte sectors
// are SpartaDOS X disks, often without the SpartaDOS mark in sector 1.
bool hasDos2SectorSize(const Session& s) {
    return s.SEK_LN == 128 || s.SEK_LN == 256;
}

// Copies the three 128-byte boot sectors as full 256-byte records.
bool padBootSectors(std::ifstream& in, std::ofstream& out) {
    // Each record is cleared before the read, so its second half is always zero; a boot sector cut
    // short by the end of the file fails the copy.
    std::array<char, 256> record{};
    for (int n = 0; n < bootSectors; ++n) {
        record.fill(0);
        if (!in.read(record.data(), bootSectorSize)) return false;
        out.write(record.data(), record.size());
    }
    return static_cast<bool>(out);
}

std::int64_t firstSectorOffset(const Session& s) {
    return s.atrHeader ? atrHeaderSize : 0;
}

// first holds the first bytes of sector 1, count of them read.
bool isSparta(const Session& s, const std::array<std::uint8_t, atrHeaderSize>& first,
              std::int64_t count) {
    // A count above 7 means byte 7 was actually read. Any sector size other than 128 or 256 counts
    // as SpartaDOS whatever the mark says.
    return (count > 7 && first[7] == spartaMark) || !hasDos2SectorSize(s);
}

} // namespace

int io::statusFromErrno(int fallback) {
    switch (errno) {
    case EACCES:
    case EPERM:
        return AccessDenied;
    case ENOENT:
        return NotFound;
    case ENOSPC:
        return DiskFull;
    case EROFS:
        return DiskReadOnly;
    default:
        return fallback;
    }
}

IoError::IoError(int status) : std::runtime_error(IO_FEHLER(status)), status_(status) {}

int ioStatusFromErrno(int err, int fallback) {
    switch (err) {
    case EACCES:
    case EPERM:
        return io::AccessDenied;
    case ENOENT:
    case ENOTDIR:
        return io::NotFound;
    case ENOSPC:
    case EDQUOT:
        return io::DiskFull;
    case EROFS:
        return io::DiskReadOnly;
    default:
        return fallback;
    }
}

// Only the listed numbers have a text; any other, NotFound's 2 among them, comes out as "I/O-Error
// #2".
std::string IO_FEHLER(int ERR) {
    switch (ERR) {
    case 5:
        return "File RO - access denied";
    case 100:
        return "File not readable";
    case 101:
        return "Disk full";
    case 150:
        return "Disk RO";
    case 152:
        return "Drive not ready";
    case 157:
        return "Unknown disk size";
    case 159:
        return "Printer has no paper";
    case 160:
        return "Printer not ready";
    default:
        return "I/O-Error #" + std::to_string(ERR);
    }
}

void TMPPFAD(Session& s) {
    const char* home = std::getenv("HOME");
    std::string dir = home && *home ? home : std::filesystem::temp_directory_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    s.STAMMPFAD = dir;
    s.TEMPPFAD = dir;
    s.workFile = s.TEMPPFAD + "/atari.tmp";
    std::ofstream file(s.workFile, std::ios::binary | std::ios::trunc);
    s.IOSTA = file ? io::Ok : ioStatusFromErrno(errno, io::DiskFull);
}

FormatCheck SEKFORMAT(Session& s, const std::string& NAME) {
    // MSK and shortBootSectors are reset first, so nothing from an image checked earlier survives
    // a failed check.
    s.MSK = 3;
    s.shortBootSectors = false;
    const std::string path = imagePath(s, NAME);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        s.IOSTA = io::NotReadable;
        return FormatCheck::NotOpened;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        s.IOSTA = ioStatusFromErrno(errno, io::NotReadable);
        return FormatCheck::NotOpened;
    }
    s.IOSTA = io::Ok;
    file.seekg(0, std::ios::end);
    s.FGROESSE = static_cast<std::int64_t>(file.tellg());
    file.seekg(0);
    std::array<std::uint8_t, atrHeaderSize> header{};
    file.read(reinterpret_cast<char*>(header.data()), atrHeaderSize);

    // Only the extension decides whether a header is expected; the first bytes of an XFD file are
    // read but not used.
    s.atrHeader = upperExtension(NAME) != "XFD";
    const FormatCheck result = s.atrHeader ? checkAtr(s, header) : checkXfd(s);
    s.DD = s.SEK_LN == 256;
    if (s.SEK_MAX > 1040) s.MSK = 255;
    return result;
}

// The image data is copied in whole 16-byte blocks, the size of an ATR header: bytes after
// the last whole block belong to no sector and are dropped.
void LESEPCFILE(Session& s, const std::string& NAME) {
    s.inPlaceImage.clear();
    std::ifstream in(imagePath(s, NAME), std::ios::binary);
    if (!in) {
        s.IOSTA = ioStatusFromErrno(errno, io::NotReadable);
        return;
    }
    std::ofstream out(s.workFile, std::ios::binary | std::ios::trunc);
    if (!out) {
        s.IOSTA = ioStatusFromErrno(errno, io::DiskFull);
        return;
    }
    if (s.atrHeader) in.seekg(atrHeaderSize);
    if (s.shortBootSectors && !padBootSectors(in, out)) {
        s.IOSTA = io::NotReadable;
        return;
    }
    // Each pass writes only whole 16-byte blocks and moves the remainder to the buffer's start for
    // the next read. With 92165 data bytes, 92160 are written and the last 5 are dropped when the
    // input ends.
    std::vector<char> chunk(1 << 20);
    std::streamsize carry = 0;
    while (in) {
        in.read(chunk.data() + carry, static_cast<std::streamsize>(chunk.size()) - carry);
        const std::streamsize have = carry + in.gcount();
        const std::streamsize whole = have - have % atrHeaderSize;
        if (!out.write(chunk.data(), whole)) {
            s.IOSTA = ioStatusFromErrno(errno, io::DiskFull);
            return;
        }
        carry = have - whole;
        std::copy(chunk.data() + whole, chunk.data() + have, chunk.data());
    }
    // Reaching the end sets failbit and ends the loop normally; only badbit marks a read error.
    if (in.bad()) {
        s.IOSTA = io::NotReadable;
        return;
    }
    // Closing flushes the stream, so a write that fails inside its buffer is caught here.
    out.close();
    if (!out) {
        s.IOSTA = ioStatusFromErrno(errno, io::DiskFull);
        return;
    }
    s.IOSTA = io::Ok;
    // Sector 1 is read back from the work file, after any padding, to decide SPARTA.
    std::ifstream work(s.workFile, std::ios::binary);
    std::array<std::uint8_t, atrHeaderSize> first{};
    work.read(reinterpret_cast<char*>(first.data()), atrHeaderSize);
    s.SPARTA = isSparta(s, first, work.gcount());
}

void openImageInPlace(Session& s, const std::string& NAME) {
    s.inPlaceImage = imagePath(s, NAME);
    const int fd = open(s.inPlaceImage.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        s.IOSTA = ioStatusFromErrno(errno, io::NotReadable);
        return;
    }
    std::array<std::uint8_t, atrHeaderSize> first{};
    const ssize_t got = pread(fd, first.data(), first.size(), firstSectorOffset(s));
    close(fd);
    if (got < 0) {
        s.IOSTA = io::NotReadable;
        return;
    }
    s.IOSTA = io::Ok;
    s.SPARTA = isSparta(s, first, got);
}

// Each call builds its own WorkFileReader, so every sector opens and closes the file; the record
// is copied into APUFFER before the reader is destroyed.
int READATSEKTOR(Session& s, std::int32_t S_NR) {
    WorkFileReader reader(s);
    const auto record = reader.sector(S_NR);
    std::copy(record.begin(), record.end(), s.APUFFER.begin());
    return reader.recordSize();
}

void WRITEATSEKTOR(Session& s, std::int32_t S_NR) {
    const int size = s.DD ? 256 : 128;
    if (!s.inPlaceImage.empty()) throw IoError(io::DiskReadOnly);
    if (S_NR < 1) throw IoError(io::NotReadable);
    std::FILE* file = std::fopen(s.workFile.c_str(), "r+b");
    if (!file) throw IoError(ioStatusFromErrno(errno, io::DiskFull));
    // In the work file every record has full size, so sector 4 of a double-density image starts at
    // 3 × 256 = 768.
    const long offset = static_cast<long>(S_NR - 1) * size;
    // A sector beyond the end of the work file is an error, not a reason to grow the image.
    const bool ok = std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) >= offset + size &&
                    std::fseek(file, offset, SEEK_SET) == 0 &&
                    std::fwrite(s.APUFFER.data(), 1, static_cast<std::size_t>(size), file) ==
                        static_cast<std::size_t>(size);
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) throw IoError(io::DiskFull);
}

void LOESCHETEMP(const Session& s) {
    std::error_code ignored;
    std::filesystem::remove(s.workFile, ignored);
}

// In place, the reader opens the image and starts past its header. The work file has already lost
// its header and padded its boot sectors, so there the offset is 0 and no short layout applies.
WorkFileReader::WorkFileReader(const Session& s)
    : fd_(open(s.inPlaceImage.empty() ? s.workFile.c_str() : s.inPlaceImage.c_str(),
               O_RDONLY | O_CLOEXEC)),
      recordSize_(s.DD ? 256 : 128),
      firstOffset_(s.inPlaceImage.empty() ? 0 : firstSectorOffset(s)),
      shortBoot_(!s.inPlaceImage.empty() && s.shortBootSectors), buffer_{} {
    if (fd_ < 0) throw IoError(ioStatusFromErrno(errno, io::NotReadable));
}

WorkFileReader::~WorkFileReader() {
    close(fd_);
}

// In the work file every sector is a whole record; an image read in place may store the
// three boot sectors with 128 bytes each, which read as records padded with zeros.
std::span<const std::uint8_t> WorkFileReader::sector(std::int32_t S_NR) {
    if (S_NR < 1) throw IoError(io::NotReadable);
    const auto size = static_cast<std::size_t>(recordSize_);
    const std::int64_t index = S_NR - 1;
    // In place with short boot sectors behind an ATR header, sector 2 is 128 bytes at 16 + 128 =
    // 144, and sector 5 is 256 bytes at 16 + 384 + 256 = 656.
    std::int64_t offset = firstOffset_ + index * recordSize_;
    std::size_t stored = size;
    if (shortBoot_) {
        const bool boot = S_NR <= bootSectors;
        stored = boot ? bootSectorSize : size;
        offset = firstOffset_ +
                 (boot ? index * bootSectorSize
                       : bootSectors * bootSectorSize + (index - bootSectors) * recordSize_);
    }
    const std::uint8_t* bytes = readAt(offset, stored);
    // A full record points straight into the window and stays valid only until the next sector()
    // call. A short boot sector is padded in buffer_, which the next call also overwrites.
    if (stored == size) return {bytes, size};
    std::memcpy(buffer_, bytes, stored);
    std::memset(buffer_ + stored, 0, size - stored);
    return {buffer_, size};
}

// A file's chain mostly runs through neighbouring sectors: one read fills the window with
// the sectors that follow too.
const std::uint8_t* WorkFileReader::readAt(std::int64_t offset, std::size_t count) {
    const bool inWindow = offset >= windowStart_ &&
                          offset + static_cast<std::int64_t>(count) <= windowStart_ + windowFill_;
    if (!inWindow) {
        if (window_.empty()) window_.resize(windowSize);
        const ssize_t got = pread(fd_, window_.data(), window_.size(), offset);
        windowStart_ = offset;
        // A failed pread counts as an empty window. Near the end of the file a short read still
        // serves any request it covers.
        windowFill_ = got < 0 ? 0 : got;
        if (windowFill_ < static_cast<std::int64_t>(count)) throw IoError(io::NotReadable);
    }
    return window_.data() + (offset - windowStart_);
}

} // namespace plinth
