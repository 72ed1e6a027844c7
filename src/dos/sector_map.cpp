/*
 * Turns one DiskSurvey into a kind and a description for each sector, and into runs of like
 * sectors. uses reads the first use from firstUse, where an owner below 0 means unused, then adds
 * the later uses from the multimap moreUses. kind goes by the first use's owner and, for unused
 * sectors, by the VTOC. runs joins neighbouring sectors whose kind matches and whose uses carry
 * on, and runText words a run with checkText in the language SPX. lines puts the range of sectors
 * before each run's text.
 */
#include "dos/sector_map.h"

#include "dos/check_words.h"

#include <algorithm>

namespace plinth {

namespace {

// The range is padded to this width so the words start in one column. A range already this long
// still gets one space.
constexpr std::size_t rangeColumn = 12;

SectorKind ownerKind(SectorOwner::Kind kind) {
    switch (kind) {
    case SectorOwner::Kind::Boot:
        return SectorKind::Boot;
    case SectorOwner::Kind::Vtoc:
        return SectorKind::Vtoc;
    case SectorOwner::Kind::Directory:
        return SectorKind::Directory;
    case SectorOwner::Kind::File:
        return SectorKind::File;
    }
    // Reached only with a value outside the listed enumerators.
    return SectorKind::File;
}

// A sector without uses is free, lost, reserved or, on a disk without a VTOC, not mapped.
CheckWord unusedWord(SectorKind kind) {
    switch (kind) {
    case SectorKind::Free:
        return CheckWord::FreeWord;
    case SectorKind::Lost:
        return CheckWord::LostWord;
    case SectorKind::Reserved:
        return CheckWord::ReservedWord;
    default:
        return CheckWord::NotMapped;
    }
}

std::string range(std::int32_t first, std::int32_t last) {
    // "5" for a single sector, "5-9" for a run.
    return std::to_string(first) + (last > first ? "-" + std::to_string(last) : "");
}

// Sector n carries on the run whose last sector had the uses before: the same owners, a
// file's chain one step further.
bool continues(const std::vector<SectorUse>& before, const std::vector<SectorUse>& now) {
    if (before.size() != now.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // A use with index 0 carries on only another use with index 0. Any other index must be one
        // more than the one before, so chain places 3 then 4 join, while 3 then 7 do not.
        const bool chained =
            now[i].index == 0 ? before[i].index == 0 : now[i].index == before[i].index + 1;
        // Uses are compared position by position, so the same owners met in another order break
        // the run.
        if (now[i].owner != before[i].owner || !chained) return false;
    }
    return true;
}

} // namespace

std::vector<SectorUse> SectorMap::uses(std::int32_t n) const {
    std::vector<SectorUse> all;
    if (n < 1 || n > survey_.sectors) return all;
    const SectorUse& first = survey_.firstUse[static_cast<std::size_t>(n)];
    // An owner below 0 marks a sector that the walk never reached.
    if (first.owner < 0) return all;
    all.push_back(first);
    const auto [from, to] = survey_.moreUses.equal_range(n);
    for (auto it = from; it != to; ++it)
        all.push_back(it->second);
    return all;
}

SectorKind SectorMap::kind(std::int32_t n) const {
    const SectorUse& first = survey_.firstUse[static_cast<std::size_t>(n)];
    if (first.owner >= 0) return ownerKind(owner(first).kind);
    if (!survey_.vtoc) return SectorKind::Unmapped;
    // Reserved is decided by role before the free bit is looked at. A sector marked used but owned
    // by nothing is lost.
    if (survey_.vtoc->role(n) == SectorRole::Reserved) return SectorKind::Reserved;
    return survey_.vtoc->isFree(n) ? SectorKind::Free : SectorKind::Lost;
}

std::string SectorMap::describe(std::int32_t n, std::string_view of) const {
    if (n < 1 || n > survey_.sectors) return {};
    return runText({n, n, kind(n), uses(n)}, of);
}

std::vector<SectorMap::Run> SectorMap::runs() const {
    std::vector<Run> all;
    std::vector<SectorUse> lastUses;
    for (std::int32_t n = 1; n <= survey_.sectors; ++n) {
        const SectorKind k = kind(n);
        std::vector<SectorUse> now = uses(n);
        if (!all.empty() && all.back().kind == k && all.back().last == n - 1 &&
            continues(lastUses, now)) {
            all.back().last = n;
        } else {
            all.push_back({n, n, k, now});
        }
        // Holds the latest sector's uses, not the run's first, so continues compares neighbours
        // one step at a time while Run.uses keeps the first sector's.
        lastUses = std::move(now);
    }
    return all;
}

std::string SectorMap::runText(const Run& run, std::string_view of) const {
    const int SPX = survey_.SPX;
    // A run without uses is described by a single word for its kind.
    if (run.uses.empty()) return checkText(unusedWord(run.kind), SPX);
    std::string text;
    for (const SectorUse& use : run.uses) {
        const SectorOwner& o = owner(use);
        if (!text.empty()) text += ", ";
        switch (o.kind) {
        case SectorOwner::Kind::Boot:
            text += checkText(CheckWord::BootWord, SPX);
            break;
        case SectorOwner::Kind::Vtoc:
            text += checkText(CheckWord::VtocWord, SPX);
            break;
        case SectorOwner::Kind::Directory:
            text += o.path.empty() ? checkText(CheckWord::RootDirectoryWord, SPX)
                                   : checkText(CheckWord::DirectoryWord, SPX, {o.path});
            break;
        case SectorOwner::Kind::File:
            text += checkText(CheckWord::FileWord, SPX,
                              {o.path, range(use.index, use.index + (run.last - run.first)),
                               of.empty() ? checkText(CheckWord::Of, SPX) : std::string(of),
                               std::to_string(o.length)});
            break;
        }
    }
    return text;
}

std::vector<std::string> SectorMap::lines() const {
    std::vector<std::string> out;
    for (const Run& run : runs()) {
        std::string line = range(run.first, run.last);
        line.resize(std::max(line.size() + 1, rangeColumn), ' ');
        out.push_back(line + runText(run));
    }
    return out;
}

std::string_view sectorKindName(SectorKind kind) {
    switch (kind) {
    case SectorKind::Boot:
        return "boot";
    case SectorKind::Vtoc:
        return "vtoc";
    case SectorKind::Directory:
        return "directory";
    case SectorKind::File:
        return "file";
    case SectorKind::Free:
        return "free";
    case SectorKind::Lost:
        return "lost";
    case SectorKind::Reserved:
        return "reserved";
    case SectorKind::Unmapped:
        return "unmapped";
    }
    return "";
}

} // namespace plinth
