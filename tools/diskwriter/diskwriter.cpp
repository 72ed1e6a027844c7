/*
 * Builds an Atari disk image in memory as a flat byte vector plus a used flag for each sector, and
 * updateVtoc rebuilds the VTOC from those flags. The constructor marks every sector the chosen DOS
 * never gives out as used. addFile, addDirectory and deleteFile then change used_, the data
 * sectors and the directory slots, and each one ends with updateVtoc, which rewrites the counts
 * and the whole bitmap. sector() gives writable views, and data(), atr() and atrShortBootSectors()
 * copy the image out.
 */
#include "diskwriter/diskwriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace diskwriter {

namespace {

constexpr int vtocSector = 360;
constexpr int rootDirectory = 361;
constexpr int directorySectors = 8;
constexpr int entrySize = 16;
constexpr int entriesPerSector = 8; // the first 128 bytes of a directory sector, any density
constexpr int bitmapStart = 10;
constexpr int secondVtoc = 1024;             // DOS 2.5's map of sectors 720..1023
constexpr int dos20Mapped = 720;             // DOS 2.0 maps sectors 0..719
constexpr int secondVtocFree = 122;          // DOS 2.5: free sectors above 719
constexpr std::uint8_t wideLinksFlag = 0x04; // MyDOS: the file's links are 16-bit numbers

// "NAME.EXT" as the 11 blank-padded bytes of a directory entry.
std::string rawName(std::string_view name) {
    // Without a dot, substr(0, npos) takes the whole name and the extension stays empty. Padding
    // and then cutting gives exactly 11 bytes: "AUTORUN.SYS" becomes "AUTORUN SYS" and
    // "VERYLONGNAME.TEXT" becomes "VERYLONGTEX".
    const std::size_t dot = name.find('.');
    std::string base(name.substr(0, dot));
    std::string ext(dot == std::string_view::npos ? "" : name.substr(dot + 1));
    base.resize(8, ' ');
    ext.resize(3, ' ');
    return base.substr(0, 8) + ext.substr(0, 3);
}

Dos defaultDos(int sectorCount, int sectorSize) {
    if (sectorCount <= dos20Mapped) return Dos::Dos20;
    if (sectorCount == 1040 && sectorSize == 128) return Dos::Dos25;
    return Dos::MyDos;
}

} // namespace

Disk::Disk(int sectorCount, int sectorSize)
    : Disk(sectorCount, sectorSize, defaultDos(sectorCount, sectorSize)) {}

Disk::Disk(int sectorCount, int sectorSize, Dos dos)
    : sectorCount_(sectorCount), sectorSize_(sectorSize), dos_(dos),
      bytes_(static_cast<std::size_t>(sectorCount * sectorSize), 0),
      used_(static_cast<std::size_t>(sectorCount + 1), false) {
    // used_ is indexed by the 1-based sector number, so it is one entry longer than the disk.
    // Marking every unusable sector as used, sector 0 included, keeps allocate() from handing it
    // out and freeSectors() from counting it.
    for (int n = 0; n <= sectorCount; ++n)
        used_[static_cast<std::size_t>(n)] = !usable(n);
    updateVtoc();
}

// Sector 0 does not exist; 1..3 boot, the map sectors, the root directory and the sectors
// the DOS keeps out of use never hold file data.
bool Disk::usable(int n) const {
    if (n < 4) return false;
    // Reserves the map sectors below 360 together with the VTOC and the root directory: 360..368
    // with one map sector, 358..368 with three.
    if (n > vtocSector - mapSectors() && n < rootDirectory + directorySectors) return false;
    switch (dos_) {
    case Dos::Dos20:
        return n < dos20Mapped;
    case Dos::Dos25:
        // Sector 1024 holds the second VTOC, so sectors 4..1023, less the nine reserved sectors
        // and sector 720, give 1010 usable sectors.
        return n != dos20Mapped && n < secondVtoc;
    case Dos::MyDos:
        return true;
    }
    return false;
}

int Disk::mapSectors() const {
    if (dos_ != Dos::MyDos) return 1;
    // These are the bits left in sector 360 after its 10 header bytes, and the bitmap needs one
    // bit for each sector number 0..sectorCount. Example: 2048 sectors of 128 bytes need 2049
    // bits. Sector 360 holds 944 of them, and the other 1105 need two more 1024-bit sectors, so
    // there are 3 map sectors.
    const int inVtoc = (sectorSize_ - bitmapStart) * 8;
    const int bits = sectorCount_ + 1;
    const int perSector = sectorSize_ * 8;
    return bits <= inVtoc ? 1 : 1 + (bits - inVtoc + perSector - 1) / perSector;
}

std::span<std::uint8_t> Disk::sector(int n) {
    if (n < 1 || n > sectorCount_) throw std::out_of_range("sector number");
    return {bytes_.data() + static_cast<std::size_t>((n - 1) * sectorSize_),
            static_cast<std::size_t>(sectorSize_)};
}

int Disk::freeSectors() const {
    return static_cast<int>(std::count(used_.begin(), used_.end(), false));
}

// The last sector of the disk is never given out: a reader takes a link to it as the end.
int Disk::allocate() {
    for (int n = 4; n < sectorCount_; ++n) {
        if (!used_[static_cast<std::size_t>(n)]) {
            used_[static_cast<std::size_t>(n)] = true;
            return n;
        }
    }
    throw std::runtime_error("disk full");
}

std::size_t Disk::slotOffset(int dirSector, int slot) const {
    // Slots run on across consecutive directory sectors, eight in the first 128 bytes of each.
    // Example with 256-byte sectors: dirSector 361, slot 10 is entry 2 of sector 362, at offset
    // 361 * 256 + 2 * 16 = 92448.
    const int sectorIndex = dirSector - 1 + slot / entriesPerSector;
    return static_cast<std::size_t>(sectorIndex * sectorSize_ +
                                    (slot % entriesPerSector) * entrySize);
}

int Disk::findFreeSlot(int dirSector) const {
    for (int slot = 0; slot < directorySectors * entriesPerSector; ++slot) {
        const std::uint8_t flag = bytes_[slotOffset(dirSector, slot)];
        if (flag == 0 || flag == 0x80) return slot;
    }
    throw std::runtime_error("directory full");
}

void Disk::writeEntry(int dirSector, int slot, std::uint8_t flag, int length, int first,
                      std::string_view name) {
    const std::string raw = rawName(name);
    std::array<std::uint8_t, entrySize> e{};
    e[0] = flag;
    e[1] = static_cast<std::uint8_t>(length);
    e[2] = static_cast<std::uint8_t>(length >> 8);
    e[3] = static_cast<std::uint8_t>(first);
    e[4] = static_cast<std::uint8_t>(first >> 8);
    std::copy(raw.begin(), raw.end(), e.begin() + 5);
    setEntry(dirSector, slot, e);
}

void Disk::setEntry(int dirSector, int slot, std::span<const std::uint8_t> raw16) {
    std::copy_n(raw16.begin(), entrySize,
                bytes_.begin() + static_cast<std::ptrdiff_t>(slotOffset(dirSector, slot)));
}

int Disk::addFile(std::string_view name, std::span<const std::uint8_t> data, std::uint8_t flag,
                  int dirSector) {
    // The slot is looked up before any sector is taken, so a full directory throws with used_
    // unchanged. The slot number is also the file number stored in narrow links.
    const int slot = findFreeSlot(dirSector);
    const int perSector = sectorSize_ - 3;
    // Example with 128-byte sectors: 300 bytes need ceil(300 / 125) = 3 sectors, holding 125, 125
    // and 50 bytes. An empty file still gets one sector, whose count is 0.
    const int count = std::max<int>(1, static_cast<int>((data.size() + perSector - 1) / perSector));
    std::vector<int> chain;
    for (int i = 0; i < count; ++i)
        chain.push_back(allocate());
    for (int i = 0; i < count; ++i) {
        auto s = sector(chain[static_cast<std::size_t>(i)]);
        const std::size_t from = static_cast<std::size_t>(i * perSector);
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(perSector),
                                                    data.size() - std::min(from, data.size()));
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(from), n, s.begin());
        const int next = i + 1 < count ? chain[static_cast<std::size_t>(i + 1)] : 0;
        const bool wideLinks = sectorCount_ > 1040 || (flag & wideLinksFlag) != 0;
        // Example of a narrow link: slot 5 and next sector 291 (0x123) give byte L-3 = (5 << 2) |
        // 1 = 0x15 and byte L-2 = 0x23. The last sector of a file links to 0.
        const int high = wideLinks ? next >> 8 : (slot << 2) | (next >> 8);
        s[s.size() - 3] = static_cast<std::uint8_t>(high);
        s[s.size() - 2] = static_cast<std::uint8_t>(next);
        s[s.size() - 1] = static_cast<std::uint8_t>(n);
    }
    writeEntry(dirSector, slot, flag, count, chain.front(), name);
    updateVtoc();
    return chain.front();
}

int Disk::addFile(std::string_view name, std::string_view text, std::uint8_t flag, int dirSector) {
    return addFile(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                   flag, dirSector);
}

int Disk::addDirectory(std::string_view name, int dirSector) {
    const int slot = findFreeSlot(dirSector);
    int first = 4;
    auto runFree = [&](int start) {
        for (int n = start; n < start + directorySectors; ++n)
            if (n >= sectorCount_ || used_[static_cast<std::size_t>(n)]) return false;
        return true;
    };
    while (!runFree(first))
        if (++first + directorySectors > sectorCount_) throw std::runtime_error("disk full");
    for (int n = first; n < first + directorySectors; ++n)
        used_[static_cast<std::size_t>(n)] = true;
    // Flag 0x10 with a length of 8 makes the entry a sub-directory. The returned sector is the
    // dirSector to use for entries inside it.
    writeEntry(dirSector, slot, 0x10, directorySectors, first, name);
    updateVtoc();
    return first;
}

bool Disk::deleteFile(std::string_view name, int dirSector) {
    const std::string raw = rawName(name);
    for (int slot = 0; slot < directorySectors * entriesPerSector; ++slot) {
        const std::size_t at = slotOffset(dirSector, slot);
        const std::uint8_t flag = bytes_[at];
        if (flag != 0 && flag != 0x80 &&
            std::equal(raw.begin(), raw.end(),
                       bytes_.begin() + static_cast<std::ptrdiff_t>(at + 5))) {
            bytes_[at] = 0x80;
            // Passes the entry's old flag, not 0x80, so the links are read with the width they
            // were written with.
            freeChain(bytes_[at + 3] | (bytes_[at + 4] << 8),
                      bytes_[at + 1] | (bytes_[at + 2] << 8), flag);
            return true;
        }
    }
    return false;
}

// DOS frees a deleted file's sectors in the VTOC and leaves its data where it was.
void Disk::freeChain(int first, int length, std::uint8_t flag) {
    const bool wideLinks = sectorCount_ > 1040 || (flag & wideLinksFlag) != 0;
    int n = first;
    // The walk stops after length sectors, at a link of 0, or at a link to the last sector or
    // beyond, so a broken chain cannot run on without end.
    for (int k = 0; k < length && n > 0 && n < sectorCount_; ++k) {
        // Only usable sectors become free again; a link into the boot, map or directory sectors
        // leaves them marked used.
        used_[static_cast<std::size_t>(n)] = !usable(n);
        const auto s = sector(n);
        n = ((wideLinks ? s[s.size() - 3] : s[s.size() - 3] & 0x03) << 8) | s[s.size() - 2];
    }
    updateVtoc();
}

void Disk::markFree(std::span<std::uint8_t> map, std::size_t byte, int n, bool free) {
    // The bitmap is most significant bit first: sector n is bit 0x80 >> (n % 8) of the chosen
    // byte, and a set bit means free.
    const auto bit = static_cast<std::uint8_t>(0x80 >> (n % 8));
    map[byte] = free ? (map[byte] | bit) : (map[byte] & ~bit);
}

void Disk::setMapBit(int n, bool free) {
    if (dos_ == Dos::MyDos) {
        const int inVtoc = (sectorSize_ - bitmapStart) * 8;
        if (n < inVtoc) return markFree(sector(vtocSector), bitmapStart + n / 8, n, free);
        // Example with 128-byte sectors: sector 1000 lies past the 944 bits in sector 360, so rest
        // = 56 and it goes to sector 359, byte 7, bit 0x80. Further map sectors hold bits from
        // byte 0 and have no header.
        const int rest = n - inVtoc;
        const int perSector = sectorSize_ * 8;
        return markFree(sector(vtocSector - 1 - rest / perSector), (rest % perSector) / 8, n, free);
    }
    if (n < dos20Mapped) markFree(sector(vtocSector), bitmapStart + n / 8, n, free);
    // Sector 1024's map starts at sector 48, so n / 8 - 6 puts sector 48 at byte 0, 719 at byte
    // 83, 720 at byte 84 and 1023 at byte 121.
    if (dos_ == Dos::Dos25 && n >= 48) markFree(sector(secondVtoc), n / 8 - 6, n, free);
}

void Disk::updateVtoc() {
    if (sectorCount_ < rootDirectory + directorySectors) return;
    auto vtoc = sector(vtocSector);
    int total = 0;
    int freeBelow720 = 0;
    for (int n = 1; n <= sectorCount_; ++n) {
        total += usable(n) ? 1 : 0;
        freeBelow720 += n < dos20Mapped && !used_[static_cast<std::size_t>(n)] ? 1 : 0;
    }
    const int free = freeSectors();
    // DOS 2.5 counts only the free sectors below 720 in sector 360 and keeps the rest in sector
    // 1024. A fresh 1040-sector disk has 1010 free: 707 below 720 and 303 above.
    const int counted = dos_ == Dos::Dos25 ? freeBelow720 : free;
    vtoc[0] = static_cast<std::uint8_t>(dos_ == Dos::MyDos ? 1 + mapSectors() : 2);
    vtoc[1] = static_cast<std::uint8_t>(total);
    vtoc[2] = static_cast<std::uint8_t>(total >> 8);
    vtoc[3] = static_cast<std::uint8_t>(counted);
    vtoc[4] = static_cast<std::uint8_t>(counted >> 8);
    const int mapped = dos_ == Dos::MyDos   ? sectorCount_
                       : dos_ == Dos::Dos25 ? secondVtoc - 1
                                            : std::min(sectorCount_, dos20Mapped - 1);
    for (int n = 0; n <= mapped; ++n)
        setMapBit(n, !used_[static_cast<std::size_t>(n)]);
    if (dos_ == Dos::Dos25) {
        auto second = sector(secondVtoc);
        second[secondVtocFree] = static_cast<std::uint8_t>(free - freeBelow720);
        second[secondVtocFree + 1] = static_cast<std::uint8_t>((free - freeBelow720) >> 8);
    }
}

Bytes Disk::data() const {
    return bytes_;
}

Bytes Disk::atr(std::optional<std::uint32_t> paragraphs,
                std::optional<std::uint16_t> sectorSize) const {
    // Bytes 2, 3 and 6 hold the paragraph count as a 24-bit little-endian value. For example, 720
    // sectors of 128 bytes are 92160 bytes, or 5760 (0x1680) paragraphs, which gives 0x80, 0x16
    // and 0. Values passed in are written as given, even when they disagree with the data.
    const std::uint32_t p = paragraphs.value_or(static_cast<std::uint32_t>(bytes_.size() / 16));
    const std::uint16_t size = sectorSize.value_or(static_cast<std::uint16_t>(sectorSize_));
    Bytes out(16, 0);
    out[0] = 0x96;
    out[1] = 0x02;
    out[2] = static_cast<std::uint8_t>(p);
    out[3] = static_cast<std::uint8_t>(p >> 8);
    out[4] = static_cast<std::uint8_t>(size);
    out[5] = static_cast<std::uint8_t>(size >> 8);
    out[6] = static_cast<std::uint8_t>(p >> 16);
    out.insert(out.end(), bytes_.begin(), bytes_.end());
    return out;
}

Bytes Disk::atrShortBootSectors() const {
    Bytes body;
    // For 720 sectors of 256 bytes, the body is 3 * 128 + 717 * 256 = 183936 bytes, or 11496
    // paragraphs.
    for (int n = 1; n <= 3; ++n) {
        const auto at = bytes_.begin() + (n - 1) * sectorSize_;
        body.insert(body.end(), at, at + 128);
    }
    body.insert(body.end(), bytes_.begin() + 3 * sectorSize_, bytes_.end());
    // The one-sector Disk skips the VTOC in its constructor and only carries the body, with the
    // true sector size, into atr().
    Disk shell(1, 16);
    shell.bytes_ = body;
    shell.sectorSize_ = sectorSize_;
    return shell.atr(static_cast<std::uint32_t>(body.size() / 16));
}

void writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace diskwriter
