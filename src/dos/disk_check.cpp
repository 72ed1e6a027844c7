/*
 * Turns a walked sector map into the disk check's report. checkDisk copies the walk's counts and
 * problems, counts the sectors that some file's chain uses, and lets Comparison go once over every
 * sector to find sectors that are shared, reserved, marked free or lost. It then compares the
 * VTOC's free count with its map. Comparison keeps one open stretch for each kind of finding and
 * grows it while the next sector has the same finding and the same owners, so a run of sectors
 * becomes one problem. summary and lines turn the result into text in the survey's language.
 */
#include "dos/disk_check.h"

#include "dos/check_words.h"

#include <algorithm>
#include <array>

namespace plinth {

namespace {

// One sector gets the singular wording; a range gets the wording with both ends, as for sectors 40
// to 43.
std::string sectorsText(std::int32_t first, std::int32_t last, int SPX) {
    return first == last
               ? checkText(CheckWord::OneSector, SPX, {std::to_string(first)})
               : checkText(CheckWord::Sectors, SPX, {std::to_string(first), std::to_string(last)});
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& names, int SPX) {
    // With three names the second is joined by ", " and the last by the And word, giving the "A, B
    // and C" form; a single name gets no joiner.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? checkText(CheckWord::And, SPX) : ", ";
        text += names[i];
    }
    return text;
}

// Neighbouring sectors with one finding and one set of owners.
struct Stretch {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::vector<int> owners;
};

class Comparison {
  public:
    explicit Comparison(const SectorMap& map) : map_(map) {}

    // Findings for one sector go to separate slots, so a sector can extend a Shared stretch and a
    // Reserved one at once. Without a VTOC only sharing is checked. With one, Reserved wins over
    // MarkedFree. Lost is noted, without owners, only when neither applies and the map calls the
    // sector lost.
    std::vector<DiskProblem> run() {
        const std::optional<Vtoc>& vtoc = map_.survey().vtoc;
        for (std::int32_t n = 1; n <= map_.sectors(); ++n) {
            std::vector<int> owners;
            for (const SectorUse& use : map_.uses(n))
                owners.push_back(use.owner);
            if (owners.size() > 1) note(ProblemKind::Shared, n, owners);
            if (!vtoc) continue;
            if (!owners.empty() && vtoc->role(n) == SectorRole::Reserved)
                note(ProblemKind::Reserved, n, owners);
            else if (!owners.empty() && vtoc->isFree(n))
                note(ProblemKind::MarkedFree, n, owners);
            else if (map_.kind(n) == SectorKind::Lost)
                note(ProblemKind::Lost, n, {});
        }
        // Stretches still open at the end are closed here; slots of kinds never noted are empty,
        // and closing them does nothing.
        for (std::size_t k = 0; k < open_.size(); ++k)
            close(static_cast<ProblemKind>(k));
        // Problems come out in order of their first sector. When two start at the same sector, the
        // stable sort keeps the order in which they were closed.
        std::stable_sort(found_.begin(), found_.end(), [](const auto& a, const auto& b) {
            return a.sectors.front() < b.sectors.front();
        });
        return std::move(found_);
    }

  private:
    void note(ProblemKind kind, std::int32_t n, const std::vector<int>& owners) {
        std::optional<Stretch>& open = open_[static_cast<std::size_t>(kind)];
        // Extends only a stretch that ends at the previous sector and has exactly the same owner
        // list. Sectors 5 and 6, both shared by owners 2 and 3, become one stretch 5 to 6. Sector
        // 7 shared by 2 and 4, or a gap at 7 before 8, closes that stretch and starts a new one.
        if (open && open->last == n - 1 && open->owners == owners) {
            open->last = n;
            return;
        }
        close(kind);
        open = Stretch{n, n, owners};
    }

    // Turns the open stretch of this kind into a DiskProblem that lists every sector of the
    // stretch, each owner's label as a file and each owner's phrase in the text, then empties the
    // slot.
    void close(ProblemKind kind) {
        std::optional<Stretch>& open = open_[static_cast<std::size_t>(kind)];
        if (!open) return;
        DiskProblem p{kind, {}, {}, {}};
        for (std::int32_t n = open->first; n <= open->last; ++n)
            p.sectors.push_back(n);
        std::vector<std::string> phrases;
        for (int k : open->owners) {
            const SectorOwner& o = map_.survey().owners[static_cast<std::size_t>(k)];
            p.files.push_back(ownerLabel(o));
            phrases.push_back(ownerPhrase(o, SPX()));
        }
        // Lost stretches have no owners, so their owner phrase is empty, and the Lost wording does
        // not use it.
        p.text = text(kind, *open, listed(phrases, SPX()));
        found_.push_back(std::move(p));
        open.reset();
    }

    int SPX() const { return map_.survey().SPX; }

    std::string text(ProblemKind kind, const Stretch& s, const std::string& owners) const {
        const bool one = s.first == s.last;
        const std::string where = sectorsText(s.first, s.last, SPX());
        switch (kind) {
        case ProblemKind::Shared:
            return checkText(one ? CheckWord::UsedByOne : CheckWord::UsedByMany, SPX(),
                             {where, owners});
        case ProblemKind::MarkedFree:
            return checkText(one ? CheckWord::MarkedFreeOne : CheckWord::MarkedFreeMany, SPX(),
                             {where, owners});
        // Reserved is only noted when a VTOC exists, so its DOS can be named here.
        case ProblemKind::Reserved:
            return checkText(one ? CheckWord::ReservedOne : CheckWord::ReservedMany, SPX(),
                             {where, owners, dosName(map_.survey().vtoc->dos)});
        default:
            return checkText(one ? CheckWord::LostOne : CheckWord::LostMany, SPX(), {where});
        }
    }

    const SectorMap& map_;
    std::array<std::optional<Stretch>, static_cast<std::size_t>(ProblemKind::FreeCount) + 1> open_;
    std::vector<DiskProblem> found_;
};

// Picks the singular word only for exactly one, so 0 and 2 both take the plural.
std::string counted(int n, CheckWord one, CheckWord many, int SPX) {
    return checkText(n == 1 ? one : many, SPX, {std::to_string(n)});
}

} // namespace

DiskCheck checkDisk(const SectorMap& map) {
    const DiskSurvey& survey = map.survey();
    DiskCheck check;
    check.SPX = survey.SPX;
    check.files = survey.files;
    check.directories = survey.directories;
    check.problems = survey.problems;
    // Counts a sector once if any of its uses belongs to a file; the break keeps a sector shared
    // by two files from counting twice.
    for (std::int32_t n = 1; n <= map.sectors(); ++n)
        for (const SectorUse& use : map.uses(n))
            if (map.owner(use).kind == SectorOwner::Kind::File) {
                ++check.usedSectors;
                break;
            }
    // Problems from the walk come first, then those from comparing, then the free-count mismatch.
    std::vector<DiskProblem> compared = Comparison(map).run();
    check.problems.insert(check.problems.end(), std::make_move_iterator(compared.begin()),
                          std::make_move_iterator(compared.end()));
    // Without a VTOC, dos stays empty and both free counts stay 0, so no FreeCount problem can
    // arise.
    if (!survey.vtoc) return check;
    check.dos = survey.vtoc->dos;
    check.freeSectors = survey.vtoc->mapFree();
    check.countedFree = survey.vtoc->countedFree;
    // The map's free sectors against the VTOC's own count: 276 marked and 280 counted gives one
    // FreeCount problem with no sectors or files.
    if (check.freeSectors != check.countedFree)
        check.problems.push_back(
            {ProblemKind::FreeCount,
             {},
             {},
             checkText(CheckWord::FreeCount, check.SPX,
                       {std::to_string(check.countedFree), std::to_string(check.freeSectors)})});
    return check;
}

DiskCheck checkDisk(DiskImage& image, int SPX) {
    // The map is built in the language SPX, and checkDisk takes its texts from it.
    return checkDisk(SectorMap::of(image, SPX));
}

std::string DiskCheck::summary() const {
    // Files, used sectors and problems get singular or plural words; the free count goes in as a
    // bare number.
    return checkText(
        CheckWord::Summary, SPX,
        {counted(files, CheckWord::FileOne, CheckWord::FileMany, SPX),
         counted(usedSectors, CheckWord::SectorUsedOne, CheckWord::SectorUsedMany, SPX),
         std::to_string(freeSectors),
         counted(static_cast<int>(problems.size()), CheckWord::ProblemOne, CheckWord::ProblemMany,
                 SPX)});
}

std::vector<std::string> DiskCheck::lines() const {
    std::vector<std::string> out;
    // The problem texts in their order, then the summary last.
    for (const DiskProblem& p : problems)
        out.push_back(p.text);
    out.push_back(summary());
    return out;
}

} // namespace plinth
