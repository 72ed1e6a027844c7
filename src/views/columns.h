// Small pieces shared by the line builders of the views.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plinth {

// VALUE in decimal, right-aligned in WIDTH columns; wider numbers keep all their digits.
std::string rightAligned(std::int64_t VALUE, std::size_t WIDTH);

// The line builders run once per line of a 32 KB file, so they append in place rather than
// concatenate the helpers' temporary strings.
void appendRightAligned(std::string& line, std::int64_t VALUE, std::size_t WIDTH);

// VALUE as DIGITS upper-case hex digits with leading zeros, as DEZTOHEX makes them; at most
// eight digits.
void appendHex(std::string& line, unsigned VALUE, int DIGITS);

// The same two written at out, which has room for them (20 characters or WIDTH, DIGITS);
// return the end. For a line built in a buffer of its own.
char* putRightAligned(char* out, std::int64_t VALUE, std::size_t WIDTH);
char* putHex(char* out, unsigned VALUE, int DIGITS);

// The upper-case hex digit of VALUE's low four bits.
constexpr char hexDigit(unsigned VALUE) {
    return "0123456789ABCDEF"[VALUE & 0xF];
}

// A UTF-8 text of the string tables as a view line's bytes: each character becomes the byte
// that the byte-to-Unicode mapping shows as it ("ä" 0x84), "?" when there is none.
std::string viewBytes(std::string_view utf8);

} // namespace plinth
