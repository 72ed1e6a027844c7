// The file name proposed when a view is saved as text.
#pragma once

#include <string>
#include <string_view>

namespace plinth {

// NAME with its blanks removed and its extension replaced by "txt": 'GAME    .BAS' gives
// "GAME.txt", the image "dos20.atr" gives "dos20.txt". A name without extension gets
// ".txt" appended ('README' gives "README.txt", not "REAtxt").
std::string proposedTextName(std::string_view NAME);

} // namespace plinth
