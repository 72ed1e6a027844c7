#include "views/columns.h"

#include "core/encoding.h"

namespace plinth {

namespace {

char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = continuation == 0 ? lead : lead & (0x3F >> continuation);
    for (int k = 0; k < continuation && i < utf8.size(); ++k, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return cp;
}

char byteShowing(char32_t cp) {
    for (int b = 0; b < 256; ++b) {
        if (byteToUnicode(static_cast<unsigned char>(b)) == cp) return static_cast<char>(b);
    }
    return '?';
}

} // namespace

std::string rightAligned(std::int64_t VALUE, std::size_t WIDTH) {
    std::string digits = std::to_string(VALUE);
    if (digits.size() < WIDTH) digits.insert(0, WIDTH - digits.size(), ' ');
    return digits;
}

std::string viewBytes(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        out += cp < 0x80 ? static_cast<char>(cp) : byteShowing(cp);
    }
    return out;
}

} // namespace plinth
