// What every sector of a disk is: boot, VTOC, a directory, which file (and where in its
// chain), free, lost (marked used, used by nothing) or reserved (kept out of use by the
// DOS). Built from one walk of the disk (dos/disk_walk.h); a sector used twice names each
// user.
#pragma once

#include "dos/disk_walk.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

enum class SectorKind { Boot, Vtoc, Directory, File, Free, Lost, Reserved, Unmapped };

class SectorMap {
  public:
    explicit SectorMap(DiskSurvey survey) : survey_(std::move(survey)) {}
    // The texts in the language SPX (1 German, 2 English).
    static SectorMap of(DiskImage& image, int SPX = 2) { return SectorMap(surveyDisk(image, SPX)); }

    const DiskSurvey& survey() const { return survey_; }
    std::int32_t sectors() const { return survey_.sectors; }
    const SectorOwner& owner(const SectorUse& use) const {
        return survey_.owners[static_cast<std::size_t>(use.owner)];
    }

    // The uses of sector n (1..sectors), in the order the walk met them.
    std::vector<SectorUse> uses(std::int32_t n) const;
    // By its first use; unused sectors by the VTOC (Unmapped on a disk without one).
    SectorKind kind(std::int32_t n) const;
    // Sector n in words: "boot", "file DOS.SYS 3 of 39", "directory GAMES", "free", ...;
    // of is the window's word for " of ", or empty for the map's own.
    std::string describe(std::int32_t n, std::string_view of = {}) const;

    // Neighbouring sectors of one kind, used by the same owners, a file's in chain order.
    struct Run {
        std::int32_t first = 0;
        std::int32_t last = 0;
        SectorKind kind = SectorKind::Free;
        std::vector<SectorUse> uses; // of the first sector
    };
    std::vector<Run> runs() const;
    std::string runText(const Run& run, std::string_view of = {}) const;
    // One line a run: the sectors ("4-42"), then runText.
    std::vector<std::string> lines() const;

  private:
    DiskSurvey survey_;
};

// The kind as a word for scripts: "boot", "vtoc", "directory", "file", "free", ...
std::string_view sectorKindName(SectorKind kind);

} // namespace plinth
