// What the text window shows for a view mode TYP: the one entry point that the window and
// the command line share.
//
// TYP 0 text, 1 hex dump, 2 segment structure, 3 disassembly, 4 BASIC listing, 5 directory
// of the whole disk, 6 the disk check (dos/disk_check.h). File views read the Atari entry I_AKT of ALISTE into APUFFER (SEK_NR
// and I_MAX are set as the window's opening sets them); the directory view walks the disk.
#pragma once

#include "core/loaded_file.h"
#include "core/session.h"
#include "views/start_position.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

enum class ViewProblem {
    None,
    NotBinaryLoad,    // segment structure of a file without $FF $FF: T_MSG[3], empty view
    ReadFailed,       // the file or a directory could not be read: ioStatus, IO_FEHLER
    NoEntry,          // I_AKT names no entry of ALISTE
    UnknownView,      // a TYP this build has no view for
    UnknownStatement, // the BASIC listing stopped at an unknown statement token: the lines so
                      // far, and unknownStatementMessage(basicErrorLine) for the error box
    TooLong,          // the directory view stopped at its line bound: the lines so far, and
                      // the warning T_MSG[1] "Text too long !"
    NotBasic,         // the BASIC listing could not read a single line: notBasicMessage()
};

struct ViewResult {
    std::vector<std::string> lines;              // byte strings; bytesToUtf8 shows them
    std::string captionSuffix;                   // T_MSG[7 + TYP] in the session's language, UTF-8
    std::optional<SegmentNavigation> navigation; // start-address extras apply exactly then
    bool smallFont = false;                      // the directory is wider than 80 columns
    ViewProblem problem = ViewProblem::None;
    int ioStatus = 0;
    std::uint16_t basicErrorLine = 0;
    std::string_view basicDialect;  // "Turbo-BASIC XL" when the listing is of that dialect, also
                                    // added to captionSuffix; empty for Atari BASIC
    std::vector<std::string> notes; // what the lines leave out (a file longer than the buffer,
                                    // segments past the table or the file's end); UTF-8 in
                                    // the session's language
};

// Builds the view s.TYP of the entry s.I_AKT (or of the whole disk for TYP 5). BINFILE:
// the main window classes the entry as a binary file. A directory level that cannot be
// read still gives the rest of the listing, with problem ReadFailed.
ViewResult buildView(Session& s, bool BINFILE);

// buildView for a file of the PC: its bytes take the place of the entry's sector chain, as
// far as a disk file would be read (PUFF_MAX bytes). The directory view has no file.
ViewResult buildViewOfBytes(Session& s, std::span<const std::uint8_t> bytes, bool BINFILE);

} // namespace plinth
