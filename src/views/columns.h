// Small pieces shared by the line builders of the views.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plinth {

// VALUE in decimal, right-aligned in WIDTH columns; wider numbers keep all their digits.
std::string rightAligned(std::int64_t VALUE, std::size_t WIDTH);

// A UTF-8 text of the string tables as a view line's bytes: each character becomes the byte
// that the byte-to-Unicode mapping shows as it ("ä" 0x84), "?" when there is none.
std::string viewBytes(std::string_view utf8);

} // namespace plinth
