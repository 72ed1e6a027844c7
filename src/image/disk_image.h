// One loaded disk image: its sectors, its geometry, and what has been written to it.
//
// A DiskImage belongs to one process (one desktop program, one command): nothing of it is
// shared through a file. It holds the image file in memory (load) or reads the file where
// it lies (openInPlace, for commands that look at a few sectors of a large image).
// An ATX file is decoded whole into its sectors (load and openInPlace alike) and is never
// written: saved, its sectors go to an ATR or XFD file.
// Written sectors stay in the DiskImage until saveAs puts them into a file; the file the
// image came from is never changed by a write.
#pragma once

#include "core/replacing_file.h"
#include "image/atx.h"
#include "image/byte_source.h"
#include "image/image_format.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plinth {

class DiskImage {
  public:
    // The image file at path, read whole into memory. status is 0 or an I/O status.
    static std::unique_ptr<DiskImage> load(const std::string& path, const ImageLayout& layout,
                                           int& status);

    // The image file at path, read where it lies; the file stays open.
    static std::unique_ptr<DiskImage> openInPlace(const std::string& path,
                                                  const ImageLayout& layout, int& status);

    // Sectors decoded from another format: data holds every sector as laid out by
    // layout.geometry, from offset 0; counts tell what an ATX disk held beyond them.
    static std::unique_ptr<DiskImage> decoded(const ImageLayout& layout,
                                              std::vector<std::uint8_t> data,
                                              const AtxCounts& counts = {});

    const Geometry& geometry() const { return layout_.geometry; }
    const ImageLayout& layout() const { return layout_; }

    // The odd sectors of an ATX disk; all zero for the other formats.
    const AtxCounts& atxCounts() const { return atxCounts_; }

    // Sector n as a whole sector of sectorSize bytes (a short boot sector padded with
    // zeros), valid until the next read. Throws IoError (NotReadable) for a sector outside
    // the image.
    std::span<const std::uint8_t> read(std::int32_t n);

    // Replaces sector n with the first sectorSize bytes of bytes; of a short boot sector
    // only the first 128 are kept. Throws IoError (NotReadable) for a sector outside the image.
    void write(std::int32_t n, std::span<const std::uint8_t> bytes);

    // Sectors have been written since the image was loaded or last saved.
    bool modified() const { return modified_; }

    // Writes the image to path through a file renamed over it: with an ATR header for a name
    // ending in ".atr" (in the loaded layout, short boot sectors kept), otherwise the sector
    // data alone with whole sectors. Saved over the very file it came from, the image keeps
    // that file's container (an ATR stays one under any name) and the bytes the file holds
    // after the image data. An ATX file is never written: saving over the file it came
    // from, or to any name ending in ".atx", gives DiskReadOnly and leaves the file as it
    // is. Returns an I/O status; on success the image counts as unmodified.
    int saveAs(const std::string& path);

    // Writes the image into out (a file being replaced, or standard output), with an ATR
    // header when atr; commits out and returns the I/O status.
    int writeInto(ReplacingFile& out, bool atr);

  private:
    DiskImage(const ImageLayout& layout, std::unique_ptr<ByteSource> source);

    // The bytes that sector n has stored in the image file (or as written).
    std::span<const std::uint8_t> stored(std::int32_t n);

    // The sectors, and with keepTrailer the bytes after the image in its file, into out.
    int writeSectors(ReplacingFile& out, bool atr, bool keepTrailer);

    ImageLayout layout_;
    std::unique_ptr<ByteSource> source_;
    std::map<std::int32_t, std::vector<std::uint8_t>> written_; // whole sectors
    std::vector<std::uint8_t> padded_;                          // a short boot sector, whole
    bool modified_ = false;
    AtxCounts atxCounts_;
    std::uint64_t device_ = 0; // the file it came from, to know a save over it
    std::uint64_t inode_ = 0;
};

} // namespace plinth
