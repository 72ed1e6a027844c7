// The Atari DOS 2 file system (DOS 2.0, 2.5, MyDOS, DOS XL) on a loaded disk image.
//
// Layout: boot sectors 1..3; the VTOC in sector 360 (bytes 3..4 count the free sectors;
// dos/vtoc.h has the rest); the root directory in the eight sectors 361..368. A directory is a run
// of consecutive sectors, each holding 8 entries of 16 bytes in its first 128 bytes, also on double
// density: flag, length in sectors (LE), first sector (LE), 8 name and 3 extension
// characters. Flags $42 $62 $43 $03 $23 are files, and so are MyDOS's $46 and $66, whose
// bit $04 marks 16-bit sector links (dos/sector_link.h); $10 is a MyDOS sub-directory
// whose length and first sector describe its own directory run; $00 ends the directory;
// anything else (deleted $80) is skipped. A file is a chain of data sectors, each ending in
// a three-byte link to the next.
#pragma once

#include "core/session.h"
#include "dos/sector_link.h"
#include "dos/vtoc.h"
#include "image/disk_image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace plinth {

constexpr std::uint8_t FLAG_SUBDIR = 0x10;

// One raw directory entry.
struct DirectoryEntry {
    int slot = 0; // its place in the directory run, 8 to a sector
    std::uint8_t flag = 0;
    std::uint16_t sectors = 0;
    std::uint16_t first = 0;
    std::array<std::uint8_t, 11> name{}; // 8 name and 3 extension bytes, as stored
};

// How one root entry looks to a DOS 2 family DOS.
enum class EntryVerdict {
    Skipped,    // deleted (bit 7 set): any bytes may follow
    Plausible,  // a listed flag, and a length, first sector and name that fit the disk
    Damaged,    // a listed flag with one field that cannot be right: a broken entry
    Impossible, // a flag no DOS of the family writes, or two fields that cannot be right
};

// Whether the disk holds a DOS 2 file system (DOS 2.0, 2.5, MyDOS, DOS XL) at all. A boot
// disk or an Atari DOS 3 disk keeps program code or text in sectors 360..368, which reads as
// a VTOC counting more sectors than the disk has, or as a directory of impossible entries.
enum class Dos2Verdict {
    Plausible,      // a DOS 2 file system, perhaps damaged in places
    VtocBeyondDisk, // the VTOC's total or free count exceeds the disk's sectors
    NotADirectory,  // the root holds more impossible entries than plausible ones
};

class Dos2FileSystem {
  public:
    explicit Dos2FileSystem(DiskImage& image) : image_(image) {}

    DiskImage& image() const { return image_; }

    // A flag that DOS lists: a file or a sub-directory.
    static bool isListed(std::uint8_t flag);

    // Calls visit for every entry of the directory run of count sectors (at least one) from
    // first, in slot order, up to the first entry whose flag is 0; deleted and unknown
    // entries too. visit returns false to stop. Throws IoError when a sector is missing.
    void forEachEntry(std::int32_t first, std::int32_t count,
                      const std::function<bool(const DirectoryEntry&)>& visit) const;

    // Free sectors as the VTOC counts them. Throws IoError when sector 360 is missing.
    std::int32_t freeSectors() const;

    // How the chain of a file with directory flag ATTR is linked on this disk.
    LinkFormat linkFormat(std::uint8_t ATTR) const;

    // The VTOC and its map; nullopt when the disk has none (dos/vtoc.h).
    std::optional<Vtoc> vtoc() const { return readVtoc(image_); }

    // The role of sector n: boot, VTOC and map sectors, root directory, kept out of use by
    // the disk's DOS, else data. Without a VTOC, by the fixed layout alone.
    SectorRole role(std::int32_t n) const;

    // A flag with bit $01: the entry was left open for writing, its length may be wrong.
    static bool isOpenForWriting(std::uint8_t flag) { return (flag & 0x01) != 0; }

    // How the entry looks on this disk (see EntryVerdict).
    EntryVerdict judgeEntry(const DirectoryEntry& entry) const;

    // Looks at the VTOC and the root directory up to its end mark. A disk too short to hold
    // them is left to the listing, which reports the missing sector: Plausible.
    Dos2Verdict dos2Verdict() const;
    bool looksLikeDos2() const { return dos2Verdict() == Dos2Verdict::Plausible; }

    // Reads a file along its chain. A byte is delivered before the sector's count is
    // checked, so a sector with count 0 still gives its byte 0. A next sector of 0 or of
    // the disk's sector count and above ends the file; a chain that loops goes on until the
    // reader stops asking.
    class FileChain {
      public:
        FileChain(const Dos2FileSystem& fs, std::int32_t first, std::uint8_t ATTR);

        bool ended() const { return ended_; }
        // The sector the next byte comes from.
        std::int32_t sector() const { return sector_; }
        // The data of the first sector as read, for a look at the file's first bytes.
        std::span<const std::uint8_t> firstBytes() const { return data_; }
        void skip(int count) { position_ = count; }
        std::uint8_t next();
        // Up to limit bytes into out, as many calls of next() give them.
        std::size_t take(std::uint8_t* out, std::size_t limit);
        // The rest of the current sector's data appended to out; then on to the next sector.
        void takeSector(std::vector<std::uint8_t>& out);

      private:
        void load();
        void follow();

        DiskImage& image_;
        std::int32_t sector_;
        std::int32_t sectors_;
        LinkFormat format_;
        std::span<const std::uint8_t> data_;
        int count_ = 0;
        int position_ = 0;
        bool ended_ = false;
    };

    // A whole file read along its chain, each sector once: a chain that comes back to a
    // sector it has passed ends there with looped set, so any chain ends within the disk.
    struct WholeFile {
        std::vector<std::uint8_t> bytes;
        bool looped = false;
    };
    // Throws IoError when a sector of the chain lies beyond the image.
    WholeFile readWholeFile(std::int32_t first, std::uint8_t ATTR) const;

  private:
    DiskImage& image_;
};

// The file system on the session's loaded image; throws IoError when none is loaded.
Dos2FileSystem fileSystem(const Session& s);

} // namespace plinth
