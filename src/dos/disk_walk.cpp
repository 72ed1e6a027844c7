/*
 * Walks an image's directory tree and every file's sector chain, recording which owner uses each
 * sector and what is wrong along the way. Walk::run reads the VTOC, then claims the boot sectors,
 * the VTOC's sectors and the root directory as the first three owners. It then works through a
 * stack of directory runs: readLevel takes a run's entries, visitDirectory claims a
 * sub-directory's sectors and queues its run, and visitFile follows a file's chain. Each use goes
 * into firstUse, or into moreUses once the sector already has one. Read errors become problems
 * instead of exceptions.
 */
#include "dos/disk_walk.h"

#include "core/io_status.h"
#include "core/text.h"
#include "dos/check_words.h"
#include "dos/dos2_filesystem.h"

#include <algorithm>
#include <set>

namespace plinth {

namespace {

constexpr std::uint8_t FLAG_OPEN_FOR_OUTPUT = 0x01;
constexpr std::uint8_t FLAG_DELETED = 0x80;
constexpr int fileNumbers = 64; // six bits of a link

// The entry's name as the command line takes it: blanks removed, "NAME.EXT", a
// sub-directory without an extension's dot.
std::string entryName(const DirectoryEntry& e) {
    // A sub-directory keeps all 11 name bytes as one name; a file's bytes are split into 8 for the
    // name and 3 for the extension, each part with its blanks removed, around a dot.
    const std::string raw =
        KONVTEXT(std::string(reinterpret_cast<const char*>(e.name.data()), e.name.size()));
    if (e.flag == FLAG_SUBDIR) return ENTFLEER(raw);
    return ENTFLEER(raw.substr(0, 8)) + "." + ENTFLEER(raw.substr(8, 3));
}

std::string hexByte(std::uint8_t b) {
    return "$" + DEZTOHEX(b, 2);
}

// The sectors of a chain whose link carries another file number than expected.
struct NumberMismatch {
    std::vector<std::int32_t> sectors;
    int firstNumber = 0;
};

// One directory run still to read.
struct Level {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::string prefix; // "" for the root, "GAMES>" below it
    int owner = -1;
};

class Walk {
  public:
    Walk(DiskImage& image, int SPX) : image_(image), fs_(image) {
        survey_.SPX = SPX;
        survey_.sectors = image.geometry().sectors;
        // Both are indexed by sector number, so slot 0 stays unused and a 720-sector disk needs
        // 721 slots.
        survey_.firstUse.assign(static_cast<std::size_t>(survey_.sectors) + 1, {});
        stamp_.assign(static_cast<std::size_t>(survey_.sectors) + 1, -1);
    }

    DiskSurvey run() {
        try {
            survey_.vtoc = readVtoc(image_);
        } catch (const IoError&) {
            // A VTOC that cannot be read counts as missing, and the NoVtoc problem then names
            // VTOC_SECTOR.
            survey_.vtoc.reset();
        }
        if (!survey_.vtoc)
            problem(ProblemKind::NoVtoc, {VTOC_SECTOR}, {}, words(CheckWord::NoVtoc));
        claimSystemSectors();
        walkTree();
        return std::move(survey_);
    }

  private:
    bool onDisk(std::int32_t n) const { return n >= 1 && n <= survey_.sectors; }

    std::string words(CheckWord word, std::initializer_list<std::string_view> values = {}) const {
        return checkText(word, survey_.SPX, values);
    }

    int addOwner(SectorOwner::Kind kind, std::string path) {
        survey_.owners.push_back({kind, std::move(path), 0});
        return static_cast<int>(survey_.owners.size()) - 1;
    }

    // The first use of a sector sits in firstUse, and every further one goes into moreUses under
    // the same sector number; an owner below 0 marks a sector not yet used.
    void use(std::int32_t n, int owner, std::int32_t index) {
        SectorUse& first = survey_.firstUse[static_cast<std::size_t>(n)];
        if (first.owner < 0)
            first = {owner, index};
        else
            survey_.moreUses.emplace(n, SectorUse{owner, index});
    }

    void problem(ProblemKind kind, std::vector<std::int32_t> sectors,
                 std::vector<std::string> files, std::string text) {
        survey_.problems.push_back({kind, std::move(sectors), std::move(files), std::move(text)});
    }

    void claimRun(int owner, std::int32_t first, std::int32_t last) {
        // Clamped to 1..sectors, so a run partly off the disk claims only its sectors on it, and a
        // run wholly outside claims none. Non-file uses take index 0.
        for (std::int32_t n = std::max(first, 1); n <= std::min(last, survey_.sectors); ++n)
            use(n, owner, 0);
    }

    // The owners are added in a fixed order, boot, VTOC, root, so they take indexes 0, 1 and 2.
    // With a VTOC, every sector it lists is claimed; otherwise just VTOC_SECTOR.
    void claimSystemSectors() {
        claimRun(addOwner(SectorOwner::Kind::Boot, ""), 1, 3);
        const int vtoc = addOwner(SectorOwner::Kind::Vtoc, "");
        if (survey_.vtoc)
            for (std::int32_t n : survey_.vtoc->sectors)
                claimRun(vtoc, n, n);
        else
            claimRun(vtoc, VTOC_SECTOR, VTOC_SECTOR);
        rootOwner_ = addOwner(SectorOwner::Kind::Directory, "");
        claimRun(rootOwner_, ROOT_DIR_SECTOR, ROOT_DIR_SECTOR + ROOT_DIR_SIZE - 1);
    }

    void walkTree() {
        std::vector<Level> pending{{ROOT_DIR_SECTOR, ROOT_DIR_SIZE, "", rootOwner_}};
        std::set<std::int32_t> walked;
        while (!pending.empty()) {
            const Level level = std::move(pending.back());
            pending.pop_back();
            // A run already read, known by its first sector, is skipped; visitDirectory has still
            // claimed its sectors for the entry that named it again.
            if (!walked.insert(level.first).second) continue;
            std::vector<Level> below;
            readLevel(level, below);
            // The runs are pushed in reverse so the first sub-directory found is popped next. For
            // A then B, the stack gets B, A, so A and all its sub-directories are walked before B.
            pending.insert(pending.end(), below.rbegin(), below.rend());
        }
    }

    // The entries are taken first: a sector read along a chain may take the place of the
    // directory sector that an in-place image handed out.
    void readLevel(const Level& level, std::vector<Level>& below) {
        if (!onDisk(level.first)) return; // reported with the entry that names it
        std::vector<DirectoryEntry> entries;
        try {
            fs_.forEachEntry(level.first, level.count, [&](const DirectoryEntry& e) {
                entries.push_back(e);
                return true;
            });
        } catch (const IoError&) {
            // A run that reaches past the disk ends there; the entry said so already.
            if (level.first + std::max(level.count, 1) - 1 <= survey_.sectors)
                problem(ProblemKind::Unreadable, {level.first}, {ownerLabel(owner(level.owner))},
                        unreadable(owner(level.owner)));
        }
        for (const DirectoryEntry& e : entries) {
            // The sub-directory flag is tested first because isListed also accepts it; deleted and
            // other unlisted entries are skipped.
            if (e.flag == FLAG_SUBDIR)
                visitDirectory(e, level, below);
            else if (Dos2FileSystem::isListed(e.flag))
                visitFile(e, level, entries);
        }
    }

    const SectorOwner& owner(int k) const { return survey_.owners[static_cast<std::size_t>(k)]; }

    std::string unreadable(const SectorOwner& directory) const {
        return directory.path.empty() ? words(CheckWord::RootUnreadable)
                                      : words(CheckWord::DirectoryUnreadable, {directory.path});
    }

    void visitDirectory(const DirectoryEntry& e, const Level& level, std::vector<Level>& below) {
        const std::string path = level.prefix + entryName(e);
        const int dir = addOwner(SectorOwner::Kind::Directory, path);
        ++survey_.directories;
        // At least one sector is claimed, even for an entry whose count is 0. The first sector off
        // the disk is reported and ends the claim; the sectors before it stay claimed.
        const std::int32_t count = std::max<std::int32_t>(e.sectors, 1);
        for (std::int32_t k = 0; k < count; ++k) {
            const std::int32_t n = e.first + k;
            if (!onDisk(n)) {
                problem(ProblemKind::PastEnd, {n}, {path + ">"},
                        words(CheckWord::DirectorySectorOutside,
                              {path, std::to_string(n), outside(n)}));
                break;
            }
            use(n, dir, 0);
        }
        // The run is queued with the entry's own count even if it lies off the disk; readLevel
        // then skips it without a second report.
        below.push_back({e.first, e.sectors, path + ">", dir});
    }

    std::string outside(std::int32_t n) const {
        // A sector past the last one gets one wording; a number of 0 or below gets the other.
        return words(n > survey_.sectors ? CheckWord::PastTheEnd : CheckWord::DoesNotExist);
    }

    void visitFile(const DirectoryEntry& e, const Level& level,
                   const std::vector<DirectoryEntry>& entries) {
        const std::string path = level.prefix + entryName(e);
        const int file = addOwner(SectorOwner::Kind::File, path);
        ++survey_.files;
        // Bit $01 of the flag marks an entry still open for output; the text shows the whole flag
        // byte.
        if (e.flag & FLAG_OPEN_FOR_OUTPUT)
            problem(ProblemKind::OpenForWriting, {}, {path},
                    words(CheckWord::OpenForWriting, {path, hexByte(e.flag)}));
        const std::int32_t length = followChain(file, e, entries);
        survey_.owners[static_cast<std::size_t>(file)].length = length;
        // The walked length is kept with the owner; a difference from the entry's count becomes
        // its own problem.
        if (length != e.sectors)
            problem(ProblemKind::Length, {}, {path},
                    words(CheckWord::Length,
                          {path, std::to_string(e.sectors), std::to_string(length)}));
    }

    // Walks the chain of the file entry e; returns the number of sectors it passed.
    std::int32_t followChain(int file, const DirectoryEntry& e,
                             const std::vector<DirectoryEntry>& entries) {
        const std::string& path = owner(file).path;
        const LinkFormat format = fs_.linkFormat(e.flag);
        NumberMismatch mismatch;
        std::int32_t n = e.first;
        std::int32_t previous = 0;
        std::int32_t length = 0;
        // The chain ends at a link of 0, at a sector off the disk, at a sector this chain has
        // passed already, or at a sector that cannot be read. An entry whose first sector is 0
        // walks nothing and gets length 0.
        while (n != 0) {
            if (!onDisk(n)) {
                pastEnd(path, previous, n);
                break;
            }
            // stamp_ holds the owner index of the last chain to pass each sector. Indexes are
            // unique per file, so a stamp left by another file never looks like a loop, and stamp_
            // needs no clearing between chains.
            if (stamp_[static_cast<std::size_t>(n)] == file) {
                problem(ProblemKind::Loop, {n}, {path},
                        words(CheckWord::Loop, {path, std::to_string(n)}));
                break;
            }
            stamp_[static_cast<std::size_t>(n)] = file;
            // The sector is counted and claimed before it is read, so an unreadable sector still
            // adds to the length and is owned by the file. Its index is its 1-based place in the
            // chain.
            use(n, file, ++length);
            std::span<const std::uint8_t> data;
            try {
                data = image_.read(n);
            } catch (const IoError&) {
                problem(ProblemKind::Unreadable, {n}, {path},
                        words(CheckWord::SectorUnreadable, {path, std::to_string(n)}));
                break;
            }
            const SectorLink link = readLink(data, format);
            // A link's file number is compared only when it is 0 or more and the entry's slot fits
            // in six bits; slots from 64 up are not checked. All wrong sectors are gathered and
            // reported once, after the walk.
            if (link.fileNumber >= 0 && e.slot < fileNumbers && link.fileNumber != e.slot) {
                if (mismatch.sectors.empty()) mismatch.firstNumber = link.fileNumber;
                mismatch.sectors.push_back(n);
            }
            previous = n;
            n = link.next;
        }
        if (!mismatch.sectors.empty()) reportNumbers(path, e.slot, mismatch, entries);
        return length;
    }

    void pastEnd(const std::string& path, std::int32_t previous, std::int32_t n) {
        // A previous of 0 means the entry's first sector is already off the disk. Otherwise the
        // last sector on the disk links out of it, and that sector is the one reported.
        const std::string where =
            previous == 0
                ? words(CheckWord::FirstSectorOutside, {std::to_string(n), outside(n)})
                : words(CheckWord::LinksPastTheEnd, {std::to_string(previous), std::to_string(n)});
        problem(ProblemKind::PastEnd, {previous == 0 ? n : previous}, {path}, path + ": " + where);
    }

    // The number names an entry of the same directory where there is one: the chain ran
    // into that file's sectors, often a deleted one's.
    void reportNumbers(const std::string& path, int slot, const NumberMismatch& m,
                       const std::vector<DirectoryEntry>& entries) {
        std::string text = words(CheckWord::FileNumber, {path, std::to_string(m.sectors.front()),
                                                         std::to_string(m.firstNumber)});
        // The entries are in slot order from 0, so a wrong number below their count indexes the
        // entry it names.
        const auto named = static_cast<std::size_t>(m.firstNumber);
        if (named < entries.size()) {
            const DirectoryEntry& other = entries[named];
            text += other.flag & FLAG_DELETED ? words(CheckWord::TheDeleted, {entryName(other)})
                                              : " (" + entryName(other) + ")";
        }
        text += words(CheckWord::EntryExpected, {std::to_string(slot)});
        // Counts the sectors after the first: three wrong sectors add the wording for 2 more.
        const std::size_t more = m.sectors.size() - 1;
        if (more == 1) text += words(CheckWord::OneMoreWrongNumber);
        if (more > 1) text += words(CheckWord::MoreWrongNumbers, {std::to_string(more)});
        problem(ProblemKind::FileNumber, m.sectors, {path}, std::move(text));
    }

    DiskImage& image_;
    Dos2FileSystem fs_;
    DiskSurvey survey_;
    std::vector<int> stamp_; // the file whose chain passed a sector last
    int rootOwner_ = -1;
};

} // namespace

DiskSurvey surveyDisk(DiskImage& image, int SPX) {
    return Walk(image, SPX).run();
}

std::string ownerLabel(const SectorOwner& owner) {
    switch (owner.kind) {
    case SectorOwner::Kind::Boot:
        return "(boot)";
    case SectorOwner::Kind::Vtoc:
        return "(VTOC)";
    case SectorOwner::Kind::Directory:
        // A directory is labelled with a trailing '>', so the root, with its empty path, gives
        // ">".
        return owner.path + ">";
    case SectorOwner::Kind::File:
        return owner.path;
    }
    // Reached only for a kind outside the four enumerators.
    return owner.path;
}

std::string ownerPhrase(const SectorOwner& owner, int SPX) {
    switch (owner.kind) {
    case SectorOwner::Kind::Boot:
        return checkText(CheckWord::BootSectors, SPX);
    case SectorOwner::Kind::Vtoc:
        return checkText(CheckWord::TheVtoc, SPX);
    case SectorOwner::Kind::Directory:
        return owner.path.empty() ? checkText(CheckWord::TheRootDirectory, SPX)
                                  : checkText(CheckWord::TheDirectory, SPX, {owner.path});
    case SectorOwner::Kind::File:
        return owner.path;
    }
    return owner.path;
}

} // namespace plinth
