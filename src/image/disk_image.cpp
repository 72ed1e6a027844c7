/*
 * Builds DiskImage objects from an image file, read whole or read in place, and always decodes ATX
 * files into memory. A write goes into written_, which stored consults before the byte source, so
 * the source is never changed. Saving passes every sector through read, mixing written sectors
 * with the file's own, into a ReplacingFile. The device and inode taken at open decide whether a
 * save goes over the image's own file.
 */
#include "image/disk_image.h"

#include "core/io_status.h"
#include "core/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth {

namespace {

// This is the most a ByteSource call may return; sectors and trailer copies are fetched in pieces
// no larger.
constexpr std::size_t chunkSize = 16384;

// Opens the image file for reading; its fd, or -1 with status set. Only a regular file is
// opened: a FIFO would block, a device read as an image never ends.
int openImageFile(const std::string& path, struct stat& st, int& status) {
    const OpenedFile file = openRegularFile(path);
    if (!file.opened()) {
        status = file.error != 0 ? ioStatusFromErrno(file.error, io::NotReadable) : io::NotReadable;
        return -1;
    }
    // On fstat failure the fd is closed here, since no caller receives it.
    if (fstat(file.fd, &st) != 0) {
        close(file.fd);
        status = io::NotReadable;
        return -1;
    }
    status = io::Ok;
    return file.fd;
}

bool sameFile(const std::string& path, std::uint64_t device, std::uint64_t inode) {
    struct stat st {};
    // An inode of 0 marks an image not opened from a file, such as one built by decoded, which
    // never counts as the same file.
    return inode != 0 && stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

} // namespace

DiskImage::DiskImage(const ImageLayout& layout, std::unique_ptr<ByteSource> source)
    : layout_(layout), source_(std::move(source)),
      padded_(static_cast<std::size_t>(std::max(layout.geometry.sectorSize, 0)), 0) {}

std::unique_ptr<DiskImage> DiskImage::load(const std::string& path, const ImageLayout& layout,
                                           int& status) {
    struct stat st {};
    const int fd = openImageFile(path, st, status);
    if (fd < 0) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    const bool read = readWhole(fd, bytes);
    close(fd);
    if (!read) {
        status = io::NotReadable;
        return nullptr;
    }
    std::unique_ptr<DiskImage> image;
    if (layout.format == ImageFormat::Atx) {
        AtxDisk disk = decodeAtx(bytes);
        // The file was checked when probed; it has changed since.
        if (disk.problem != AtxProblem::None || disk.geometry != layout.geometry) {
            status = io::NotReadable;
            return nullptr;
        }
        // decoded sets dataOffset to 0, because the decoded data has no header before the sectors.
        image = decoded(layout, std::move(disk.data), disk.counts);
    } else {
        image.reset(new DiskImage(layout, memoryBytes(std::move(bytes))));
    }
    image->device_ = st.st_dev;
    image->inode_ = st.st_ino;
    return image;
}

std::unique_ptr<DiskImage> DiskImage::openInPlace(const std::string& path,
                                                  const ImageLayout& layout, int& status) {
    if (layout.format == ImageFormat::Atx) return load(path, layout, status);
    struct stat st {};
    const int fd = openImageFile(path, st, status);
    if (fd < 0) return nullptr;
    // FileBytes takes over fd and closes it when the image is destroyed.
    std::unique_ptr<DiskImage> image(new DiskImage(layout, openFileBytes(fd, st.st_size)));
    image->device_ = st.st_dev;
    image->inode_ = st.st_ino;
    return image;
}

std::unique_ptr<DiskImage> DiskImage::decoded(const ImageLayout& layout,
                                              std::vector<std::uint8_t> data,
                                              const AtxCounts& counts) {
    ImageLayout inMemory = layout;
    inMemory.dataOffset = 0;
    std::unique_ptr<DiskImage> image(new DiskImage(inMemory, memoryBytes(std::move(data))));
    image->atxCounts_ = counts;
    return image;
}

std::span<const std::uint8_t> DiskImage::stored(std::int32_t n) {
    const Geometry& g = layout_.geometry;
    if (!g.contains(n) || g.sectorSize <= 0) throw IoError(io::NotReadable);
    // A written sector takes precedence over the file's bytes, and only its stored size is
    // returned.
    if (const auto w = written_.find(n); w != written_.end())
        return {w->second.data(), static_cast<std::size_t>(g.storedSize(n))};
    const auto count = static_cast<std::size_t>(g.storedSize(n));
    const std::uint8_t* bytes = nullptr;
    // A sector larger than chunkSize is never requested from the source, so it reads as
    // NotReadable.
    if (count <= chunkSize) bytes = source_->bytes(layout_.dataOffset + g.offset(n), count);
    if (!bytes) throw IoError(io::NotReadable);
    return {bytes, count};
}

std::span<const std::uint8_t> DiskImage::read(std::int32_t n) {
    const std::span<const std::uint8_t> bytes = stored(n);
    // For example, a 128-byte short boot sector in a 256-byte geometry is copied into padded_ and
    // followed by 128 zeros. A whole sector is returned as the source's own bytes.
    if (bytes.size() == padded_.size()) return bytes;
    std::fill(std::copy(bytes.begin(), bytes.end(), padded_.begin()), padded_.end(), 0);
    return padded_;
}

void DiskImage::write(std::int32_t n, std::span<const std::uint8_t> bytes) {
    const Geometry& g = layout_.geometry;
    if (!g.contains(n) || g.sectorSize <= 0) throw IoError(io::NotReadable);
    // A written sector is always held whole. Shorter input is padded with zeros, and for a short
    // boot sector the bytes past 128 stay zero.
    std::vector<std::uint8_t> sector(static_cast<std::size_t>(g.sectorSize), 0);
    const auto kept = std::min(bytes.size(), static_cast<std::size_t>(g.storedSize(n)));
    std::copy_n(bytes.begin(), kept, sector.begin());
    written_[n] = std::move(sector);
    modified_ = true;
}

int DiskImage::saveAs(const std::string& path) {
    // Saved over itself, an image keeps its container whatever its name says: an ATR named
    // DISK.IMG that lost its header would no longer load.
    const bool itself = sameFile(path, device_, inode_);
    // This refusal comes before any ReplacingFile exists, so the target is left untouched.
    if (isAtxName(path) || (itself && layout_.format == ImageFormat::Atx)) return io::DiskReadOnly;
    // Over its own file the container follows the loaded format; for another path the name
    // decides.
    const bool atr = itself ? layout_.format == ImageFormat::Atr : isAtrName(path);
    ReplacingFile file(path);
    // The trailer is copied only when saving over the image's own ATR file.
    const int status = writeSectors(file, atr, itself && atr);
    if (status != io::Ok) return status;
    modified_ = false;
    struct stat st {};
    // A file renamed into place has a new inode, so the device and inode are taken again.
    if (itself && stat(path.c_str(), &st) == 0) {
        device_ = st.st_dev; // the saved file is the image's file from now on
        inode_ = st.st_ino;
    }
    return status;
}

int DiskImage::writeInto(ReplacingFile& out, bool atr) {
    return writeSectors(out, atr, false);
}

int DiskImage::writeSectors(ReplacingFile& file, bool atr, bool keepTrailer) {
    Geometry out = layout_.geometry;
    // Without an ATR header, boot sectors are written whole, padded by read; with one, they keep
    // the loaded layout.
    out.shortBoot = atr && out.shortBoot;
    if (atr) file.write(atrHeader(out.dataBytes(), out.sectorSize));
    try {
        // Writing stops once the file reports a failed status, and a read error returns its status
        // without reaching commit.
        for (std::int32_t n = 1; n <= out.sectors && file.status() == io::Ok; ++n)
            file.write(read(n).first(static_cast<std::size_t>(out.storedSize(n))));
    } catch (const IoError& e) {
        return e.status();
    }
    if (keepTrailer) {
        const std::int64_t end = source_->size();
        // The trailer runs from the end of the sector data to the end of the source, copied in
        // pieces of chunkSize.
        for (std::int64_t at = layout_.dataOffset + layout_.geometry.dataBytes();
             at < end && file.status() == io::Ok; at += chunkSize) {
            const auto count =
                static_cast<std::size_t>(std::min<std::int64_t>(chunkSize, end - at));
            const std::uint8_t* bytes = source_->bytes(at, count);
            if (!bytes) return io::NotReadable;
            file.write({bytes, count});
        }
    }
    // The status from commit is the final result.
    return file.commit();
}

} // namespace plinth
