// A small writer of Atari DOS 2 / MyDOS disk images, for tests and the sample images.
//
// A fresh disk has a VTOC in sector 360 (free count in bytes 3..4, allocation bitmap from
// byte 10, a set bit = free sector) and an empty root directory in 361..368. Files are
// written as real sector chains: the last three bytes of each data sector hold the file
// number (directory slot) in bits 7..2 of byte L-3, the next sector in bits 1..0 of L-3
// and byte L-2, and the data count in byte L-1. On disks above 1040 sectors, and for a
// file whose flag has bit 0x04 (MyDOS's 0x46 and 0x66, used on disks above 1023 sectors),
// the whole byte L-3 is the high byte of the next sector and there is no file number.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace diskwriter {

using Bytes = std::vector<std::uint8_t>;

class Disk {
  public:
    Disk(int sectorCount, int sectorSize);
    static Disk singleDensity() { return Disk(720, 128); }
    static Disk enhancedDensity() { return Disk(1040, 128); }
    static Disk doubleDensity() { return Disk(720, 256); }

    // Adds a file to the directory that starts at dirSector (361 for the root); name is
    // "NAME.EXT" or "NAME". Returns the first data sector (0 for an empty file).
    int addFile(std::string_view name, std::span<const std::uint8_t> data, std::uint8_t flag = 0x42,
                int dirSector = 361);
    int addFile(std::string_view name, std::string_view text, std::uint8_t flag = 0x42,
                int dirSector = 361);

    // Adds a MyDOS sub-directory of 8 sectors to the directory at dirSector; returns the
    // first sector of its own directory, to pass as dirSector for its contents.
    int addDirectory(std::string_view name, int dirSector = 361);

    // Marks the entry of a name as deleted (flag 0x80); returns false when not found.
    bool deleteFile(std::string_view name, int dirSector = 361);

    // Writes a raw 16-byte directory slot. Slots count across the run of directory sectors,
    // 8 to a sector (its first 128 bytes) in every density, as DOS 2 and MyDOS keep them.
    void setEntry(int dirSector, int slot, std::span<const std::uint8_t> raw16);

    // Direct access to a sector's bytes (1-based), to damage or mark a disk.
    std::span<std::uint8_t> sector(int n);

    int sectorCount() const { return sectorCount_; }
    int sectorSize() const { return sectorSize_; }
    int freeSectors() const;

    // The image data without header: sector n at (n - 1) * sectorSize.
    Bytes data() const;
    // An ATR file. Paragraphs and sector size default to the true values.
    Bytes atr(std::optional<std::uint32_t> paragraphs = {},
              std::optional<std::uint16_t> sectorSize = {}) const;
    // A double-density ATR whose sectors 1..3 are stored with 128 bytes each.
    Bytes atrShortBootSectors() const;
    // The headerless XFD file.
    Bytes xfd() const { return data(); }

  private:
    int allocate();
    std::size_t slotOffset(int dirSector, int slot) const;
    int findFreeSlot(int dirSector) const;
    void writeEntry(int dirSector, int slot, std::uint8_t flag, int length, int first,
                    std::string_view name);
    void updateVtoc();

    int sectorCount_;
    int sectorSize_;
    Bytes bytes_;
    std::vector<bool> used_;
};

// Writes bytes to a file; throws std::runtime_error on failure.
void writeFile(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace diskwriter
