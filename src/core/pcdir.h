// The PC side: listing a directory of disk images and classifying Atari files.
#pragma once

#include "core/session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace plinth {

// The file types of an Atari entry; the value is the index of its text in H_STA.
enum class FileType {
    Directory = 1,
    Comment = 2,
    Data = 3,
    Binary = 4,
    Text = 5,
    Source = 6,
    Picture = 7,
    Charset = 8,
    Basic = 9,
};

// Empties PLISTE.
void PPUFFERCLEAR(Session& s);

// Lists DIR (ending in '/'): writable sub-directories (read-only ones on UDF media) as
// "[name]", then the images matching *.atr, *.ATR, *.xfd, *.XFD, *.atx, *.ATX in this
// order. Returns the index of the last entry, -1 for none. Every entry is listed, however
// many there are.
std::int32_t PCLISTE(Session& s, const std::string& DIR);

// PLISTE[row], or nullptr when the row lies outside the list.
const PFILES* pcEntry(const Session& s, int row);

// The PcList line of one entry: the name, and for a size above 0 blanks up to at least
// 21 characters (at least one) and the size in decimal.
std::string pcListLine(const PFILES& entry);

// Why the directory at path cannot be entered (it is missing, no directory, or lacks search
// permission); empty when it can. The process's working directory stays as it is.
std::error_code directoryAccess(const std::string& path);

// "FAT32", "CDFS", "EXT3/4", "UDF", "NTFS", "" for any other type, "unknown" when the
// query fails; "" when the path cannot be opened.
std::string GETFILESYSTEM(const std::string& PFAD);

// The extension (up to three characters after a '.' within the last four) or "".
std::string SUCHEEXT(std::string_view ZK);

// The type of an extension by the extension lists of the session.
FileType FILETYP(const Session& s, std::string_view ZK);

// The H_STA index of an entry's type: FILETYP of its extension, where a data file that
// is a sub-directory (ATTR 16) becomes 1 "Verzeichnis" and then one of length 0 becomes
// 2 "Kommentar".
int entryType(const Session& s, const AFILES& entry);

// The extension lists and the language of a new configuration file; WORK_DIR stays as it is.
void setConfigDefaults(Session& s);

} // namespace plinth
