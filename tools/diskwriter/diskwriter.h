// A small writer of Atari DOS 2 / MyDOS disk images, for tests and the sample images.
//
// A fresh disk has a VTOC in sector 360 (DOS code in byte 0, usable sectors in bytes 1..2,
// free count in bytes 3..4, allocation bitmap from byte 10, a set bit = free sector) and an
// empty root directory in 361..368. The DOS chosen decides how far the map reaches:
// - DOS 2.0 maps sectors 0..719 in sector 360 and never uses 720 and above (707 usable).
// - DOS 2.5 on enhanced density adds a second VTOC in sector 1024: bytes 0..83 repeat the
//   map of sectors 48..719, bytes 84..121 map 720..1023, bytes 122..123 count the free
//   sectors above 719. Sector 720 and those above 1024 stay out of use (1010 usable).
// - MyDOS maps the whole disk: the map runs on from the end of sector 360 into 359, 358,
//   ... as far as the disk needs; byte 0 is 1 + the number of map sectors. Files are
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

// Which DOS formatted the disk.
enum class Dos { Dos20, Dos25, MyDos };

class Disk {
  public:
    Disk(int sectorCount, int sectorSize, Dos dos);
    // DOS 2.0 up to 720 sectors, DOS 2.5 on 1040 sectors of 128 bytes, else MyDOS.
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

    // Marks the entry of a name as deleted (flag 0x80) and frees its sectors in the VTOC, as
    // DOS does; the data stays in them. Returns false when not found.
    bool deleteFile(std::string_view name, int dirSector = 361);

    // Writes a raw 16-byte directory slot. Slots count across the run of directory sectors,
    // 8 to a sector (its first 128 bytes) in every density, as DOS 2 and MyDOS keep them.
    void setEntry(int dirSector, int slot, std::span<const std::uint8_t> raw16);

    // Direct access to a sector's bytes (1-based), to damage or mark a disk.
    std::span<std::uint8_t> sector(int n);

    int sectorCount() const { return sectorCount_; }
    int sectorSize() const { return sectorSize_; }
    // The free sectors that the VTOC counts (on DOS 2.5 sector 360 and 1024 together).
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
    bool usable(int n) const;
    int mapSectors() const;
    void setMapBit(int n, bool free);
    void markFree(std::span<std::uint8_t> sector, std::size_t byte, int n, bool free);
    std::size_t slotOffset(int dirSector, int slot) const;
    int findFreeSlot(int dirSector) const;
    void writeEntry(int dirSector, int slot, std::uint8_t flag, int length, int first,
                    std::string_view name);
    void freeChain(int first, int length, std::uint8_t flag);
    void updateVtoc();

    int sectorCount_;
    int sectorSize_;
    Dos dos_;
    Bytes bytes_;
    std::vector<bool> used_;
};

// Writes bytes to a file; throws std::runtime_error on failure.
void writeFile(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace diskwriter
