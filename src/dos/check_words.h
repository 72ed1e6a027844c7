// The sentences and words of the disk check and the sector map, in German and English.
// Each is a pattern whose %1, %2, ... the caller's values fill.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace plinth {

enum class CheckWord {
    NoVtoc,                 // sector 360 holds no VTOC
    RootUnreadable,         // the root directory cannot be read
    DirectoryUnreadable,    // %1 directory path
    DirectorySectorOutside, // %1 path, %2 sector, %3 PastTheEnd or DoesNotExist
    PastTheEnd,
    DoesNotExist,
    OpenForWriting,     // %1 path, %2 flag
    Length,             // %1 path, %2 sectors the directory says, %3 the chain's
    Loop,               // %1 path, %2 sector
    SectorUnreadable,   // %1 path, %2 sector
    FirstSectorOutside, // %1 sector, %2 PastTheEnd or DoesNotExist
    LinksPastTheEnd,    // %1 sector, %2 the sector it links to
    FileNumber,         // %1 path, %2 sector, %3 number
    TheDeleted,         // %1 entry name
    EntryExpected,      // %1 entry number
    OneMoreWrongNumber,
    MoreWrongNumbers, // %1 count
    OneSector,        // %1 sector
    Sectors,          // %1 first, %2 last
    And,
    UsedByOne, // %1 sector(s), %2 owners; then the plural form
    UsedByMany,
    MarkedFreeOne,
    MarkedFreeMany,
    ReservedOne, // %3 the DOS
    ReservedMany,
    LostOne, // %1 sector(s)
    LostMany,
    FreeCount, // %1 the VTOC's count, %2 the map's
    Summary,   // %1 files, %2 sectors used, %3 free, %4 problems
    FileOne,
    FileMany,
    SectorUsedOne,
    SectorUsedMany,
    ProblemOne,
    ProblemMany,
    BootSectors, // an owner after "used by"
    TheVtoc,
    TheRootDirectory,
    TheDirectory, // %1 path
    BootWord,     // a sector in the map: "boot", "VTOC", ...
    VtocWord,
    RootDirectoryWord,
    DirectoryWord, // %1 path
    FileWord,      // %1 path, %2 place in the chain, %3 Of, %4 length
    Of,
    FreeWord,
    LostWord,
    ReservedWord,
    NotMapped,
};

// The pattern in the language SPX (1 German, anything else English), filled with values.
std::string checkText(CheckWord word, int SPX, std::initializer_list<std::string_view> values = {});

} // namespace plinth
