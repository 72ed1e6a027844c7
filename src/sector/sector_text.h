// The sector editor's view as lines of text, for the command line: the bytes as the grid
// shows them and the values of the status panel.
#pragma once

#include "sector/sector_editor.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plinth {

// One UTF-8 line per 16 bytes: the offset of its first byte, the bytes in hex and the
// same bytes as the grid's characters, "10  41 42 ...  AB...".
std::vector<std::string> sectorLines(std::span<const std::uint8_t> bytes);

// "disk sector: $XXXX", then, unless the disk is a SpartaDOS disk, "next sector: $XXXX" and,
// where the link keeps one, "file number: $XX".
std::vector<std::string> sectorStatusLines(const EditorStatus& status);

// One line of the chain walk: "3 of 12  sector $0123  next $0124".
std::string chainLine(const EditorStatus& status);

} // namespace plinth
