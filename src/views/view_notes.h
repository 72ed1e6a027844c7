// What a view leaves out, said beside its lines: the window's status line and the command
// line's stderr. The lines themselves stay as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plinth {

// "only the first 32768 of the file's 40000 bytes shown" in the language SPX (UTF-8).
std::string fileCutNote(std::size_t shown, std::size_t whole, int SPX);

// The file's sector chain comes back to a sector after bytes bytes.
std::string chainLoopNote(std::size_t bytes, int SPX);

// For a binary-load file: more segments than the table holds ("806 segments, the first 127
// listed") and a segment whose data reach past the end of the bytes read. None for any
// other file.
std::vector<std::string> segmentNotes(std::span<const std::uint8_t> file, int SPX);

} // namespace plinth
