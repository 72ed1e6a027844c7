/*
 * Builds the proposed name for saving a view as text: blanks removed, last extension replaced by
 * "txt".
 */
#include "views/save_name.h"

#include "core/text.h"

namespace plinth {

std::string proposedTextName(std::string_view NAME) {
    std::string name = ENTFLEER(NAME);
    const auto dot = name.rfind('.');
    // A dot at index 0 is not taken as an extension, so ".profile" gives ".profile.txt".
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name + ".txt";
}

} // namespace plinth
