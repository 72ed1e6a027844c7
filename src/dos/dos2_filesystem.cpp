/*
 * Reads the DOS 2 and MyDOS structures of an image: directory entries from the 16-byte slots of
 * each directory sector, the VTOC's free count, a file's link format, a judgement of whether the
 * root looks like a directory, and a file's data through FileChain. FileChain keeps the current
 * sector's bytes, a position in them and the data count taken from the sector's last byte. When
 * the position reaches the count, follow reads the link to the next sector, and the next call
 * loads it.
 */
#include "dos/dos2_filesystem.h"

#include "image/image.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr std::size_t entrySize = 16;
// DOS 2 and MyDOS keep 8 entries in every directory sector; on a double-density disk the
// second half of the sector is unused (zero), so it must not be read as an end mark.
constexpr std::size_t entriesArea = 128;
constexpr int entriesPerSector = 8;
constexpr int linkBytes = 3;

std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian: the bytes $2C and $01 give 300.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

constexpr std::uint8_t FLAG_DELETED = 0x80;

// Name characters DOS writes: blank, digits, upper-case letters and the punctuation between
// them, also in inverse video. Control codes and lower case come only from other data.
bool plausibleNameByte(std::uint8_t byte) {
    // The inverse-video bit is masked off, so $C1 counts like $41; codes from $20 to $5F pass.
    const int c = byte & 0x7F;
    return c >= 0x20 && c < 0x60;
}

} // namespace

bool Dos2FileSystem::isListed(std::uint8_t flag) {
    switch (flag) {
    case 0x03:
    case FLAG_SUBDIR:
    case 0x23:
    case 0x42:
    case 0x43:
    case 0x46: // MyDOS file with 16-bit sector links
    case 0x62:
    case 0x66: // the same, locked
        return true;
    default:
        return false;
    }
}

void Dos2FileSystem::forEachEntry(std::int32_t first, std::int32_t count,
                                  const std::function<bool(const DirectoryEntry&)>& visit) const {
    // A count of 0 still reads one sector.
    const std::int32_t sectors = std::max(count, 1);
    for (std::int32_t j = 0; j < sectors; ++j) {
        const auto sector = image_.read(first + j);
        const std::size_t area = std::min(entriesArea, sector.size());
        for (std::size_t at = 0; at + entrySize <= area; at += entrySize) {
            const auto raw = sector.subspan(at, entrySize);
            DirectoryEntry e;
            // Slots count across the run, 8 to a sector: the entry at byte 48 of the second sector
            // (j 1) is slot 11.
            e.slot = j * entriesPerSector + static_cast<int>(at / entrySize);
            e.flag = raw[0];
            e.sectors = word(raw, 1);
            e.first = word(raw, 3);
            std::copy_n(raw.begin() + 5, e.name.size(), e.name.begin());
            // An entry with flag 0 ends the whole run and is not visited; a visit returning false
            // stops the run too. A failing read passes its exception on to the caller.
            if (e.flag == 0 || !visit(e)) return;
        }
    }
}

std::int32_t Dos2FileSystem::freeSectors() const {
    // Bytes 3 and 4 of the VTOC hold its free-sector count.
    return word(image_.read(VTOC_SECTOR), 3);
}

LinkFormat Dos2FileSystem::linkFormat(std::uint8_t ATTR) const {
    return plinth::linkFormat(ATTR, image_.geometry().linkMask());
}

SectorRole Dos2FileSystem::role(std::int32_t n) const {
    const std::optional<Vtoc> v = vtoc();
    return v ? v->role(n) : fixedRole(n);
}

EntryVerdict Dos2FileSystem::judgeEntry(const DirectoryEntry& entry) const {
    if ((entry.flag & FLAG_DELETED) != 0) return EntryVerdict::Skipped;
    if (!isListed(entry.flag)) return EntryVerdict::Impossible;
    const std::int32_t sectors = image_.geometry().sectors;
    const bool lengthBeyond = entry.sectors > sectors;
    // The first sector only matters for an entry that claims sectors.
    const bool firstBeyond = entry.sectors > 0 && (entry.first == 0 || entry.first > sectors);
    const bool oddName = !std::all_of(entry.name.begin(), entry.name.end(), plausibleNameByte);
    // Counts the flaws: none gives Plausible, one gives Damaged, two or three give Impossible. An
    // 800-sector entry on a 720-sector disk, with a good name and first sector, is Damaged.
    switch (int(lengthBeyond) + int(firstBeyond) + int(oddName)) {
    case 0:
        return EntryVerdict::Plausible;
    case 1:
        return EntryVerdict::Damaged;
    default:
        return EntryVerdict::Impossible;
    }
}

Dos2Verdict Dos2FileSystem::dos2Verdict() const {
    try {
        const auto vtoc = image_.read(VTOC_SECTOR);
        const std::int32_t sectors = image_.geometry().sectors;
        // Either VTOC word above the disk's sector count rules the VTOC out before the directory
        // is looked at.
        if (word(vtoc, 1) > sectors || word(vtoc, 3) > sectors) return Dos2Verdict::VtocBeyondDisk;
        int plausible = 0;
        int impossible = 0;
        forEachEntry(ROOT_DIR_SECTOR, ROOT_DIR_SIZE, [&](const DirectoryEntry& entry) {
            const EntryVerdict verdict = judgeEntry(entry);
            plausible += verdict == EntryVerdict::Plausible;
            impossible += verdict == EntryVerdict::Impossible;
            return true;
        });
        // More impossible entries than plausible ones reject the root. A tie, including a root
        // whose first entry has flag 0, counts as plausible.
        return impossible > plausible ? Dos2Verdict::NotADirectory : Dos2Verdict::Plausible;
    } catch (const IoError&) {
        // A sector that cannot be read gives no verdict against the disk.
        return Dos2Verdict::Plausible;
    }
}

Dos2FileSystem::FileChain::FileChain(const Dos2FileSystem& fs, std::int32_t first,
                                     std::uint8_t ATTR)
    : image_(fs.image()), sector_(first), sectors_(fs.image().geometry().sectors),
      format_(fs.linkFormat(ATTR)) {
    load();
}

std::uint8_t Dos2FileSystem::FileChain::next() {
    // A position of 0 means follow has moved on, so the next sector is loaded first.
    if (position_ == 0) load();
    const std::uint8_t byte = data_[static_cast<std::size_t>(position_)];
    if (++position_ >= count_) follow();
    return byte;
}

std::size_t Dos2FileSystem::FileChain::take(std::uint8_t* out, std::size_t limit) {
    std::size_t taken = 0;
    // Copies at most the rest of the current sector's data at a time, until limit bytes are taken
    // or the chain ends, and returns how many bytes were taken.
    while (!ended_ && taken < limit) {
        if (position_ == 0) load();
        const auto run = static_cast<std::size_t>(std::max(count_ - position_, 1));
        const std::size_t n = std::min(run, limit - taken);
        std::copy_n(data_.begin() + position_, n, out + taken);
        taken += n;
        position_ += static_cast<int>(n);
        if (position_ >= count_) follow();
    }
    return taken;
}

// Appends the rest of the current sector to out and moves to the next sector.
void Dos2FileSystem::FileChain::takeSector(std::vector<std::uint8_t>& out) {
    if (ended_) return;
    if (position_ == 0) load();
    const int run = std::max(count_ - position_, 1);
    out.insert(out.end(), data_.begin() + position_, data_.begin() + position_ + run);
    follow();
}

void Dos2FileSystem::FileChain::load() {
    data_ = image_.read(sector_);
    // A count reaching into the link bytes (possible in a 128-byte sector) is cut to the
    // data area, so no link byte is ever delivered as data.
    const int dataArea = static_cast<int>(data_.size()) - linkBytes;
    // The sector's last byte gives the data count. In a 128-byte sector the data area is 125
    // bytes, so a count of 127 is cut to 125.
    count_ = std::min<int>(data_.back(), dataArea);
}

void Dos2FileSystem::FileChain::follow() {
    sector_ = readLink(data_, format_).next;
    position_ = 0;
    // ended_ is set once the link leaves the range of sector numbers the chain accepts, 0
    // included; take and takeSector then add nothing more.
    ended_ = !(sector_ > 0 && sector_ < sectors_);
}

Dos2FileSystem::WholeFile Dos2FileSystem::readWholeFile(std::int32_t first,
                                                        std::uint8_t ATTR) const {
    WholeFile file;
    FileChain chain(*this, first, ATTR);
    // Indexed by sector number, with one flag for each sector already taken.
    std::vector<bool> passed(static_cast<std::size_t>(image_.geometry().sectors) + 1, false);
    while (!chain.ended()) {
        const auto sector = static_cast<std::size_t>(chain.sector());
        // A sector met twice, or one beyond the table, ends the read with looped set; the bytes
        // taken so far are kept.
        if (sector >= passed.size() || passed[sector]) {
            file.looped = true;
            break;
        }
        passed[sector] = true;
        chain.takeSector(file.bytes);
    }
    return file;
}

Dos2FileSystem fileSystem(const Session& s) {
    // The file system of the session's loaded image.
    return Dos2FileSystem(loadedImage(s));
}

} // namespace plinth
