/*
 * Byte-string helpers for the program's texts: blank stripping, truncation from the left,
 * fixed-width hex in both directions, zero-padded decimals, printable renderings of Atari bytes,
 * tab expansion and the EOL code parse. Each works on chars one at a time, with no locale.
 */
#include "core/text.h"

namespace plinth {

namespace {
constexpr std::string_view hexDigits = "0123456789ABCDEF";
}

std::string ENTFLEER(std::string_view ZK) {
    std::string out;
    out.reserve(ZK.size());
    for (char c : ZK)
        if (c != ' ') out += c;
    return out;
}

std::string ZKGRENZ(std::string_view ZK, std::int32_t N) {
    // With ZK of 20 characters and N 10, keep is 7 and from is 13, giving "..." plus the last 7
    // characters, 10 in all; N of 3 or less gives just "...".
    const std::size_t keep = N > 3 ? static_cast<std::size_t>(N - 3) : 0;
    const std::size_t from = ZK.size() > keep ? ZK.size() - keep : 0;
    return "..." + std::string(ZK.substr(from));
}

std::string DEZTOHEX(std::uint16_t WERT, int STELLEN) {
    std::string out(static_cast<std::size_t>(STELLEN), '0');
    unsigned value = WERT;
    // Digits are filled from the right; a value wider than STELLEN loses its high digits, so
    // 0x1234 with STELLEN 2 gives "34".
    for (int p = STELLEN - 1; p >= 0; --p) {
        out[static_cast<std::size_t>(p)] = hexDigits[value & 15];
        value >>= 4;
    }
    return out;
}

std::uint16_t HEXTODEZ(std::string_view HX) {
    std::uint16_t sum = 0;
    std::uint16_t place = 1;
    // Walks from the last character: "1F" gives 15 * 1 + 1 * 16 = 31; an empty text gives 0.
    for (std::size_t i = HX.size(); i-- > 0;) {
        char c = HX[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const std::size_t digit = hexDigits.find(c);
        if (digit == std::string_view::npos) return 0;
        sum = static_cast<std::uint16_t>(sum + digit * place);
        place = static_cast<std::uint16_t>(place * 16);
    }
    return sum;
}

std::string ZKZAHL(std::int32_t ZAHL) {
    std::string out = ENTFLEER(std::to_string(ZAHL));
    // 5 becomes "0005"; a number of four or more digits stays as it is.
    while (out.size() < 4)
        out.insert(out.begin(), '0');
    return out;
}

std::string KONVTEXT(std::string_view ZK) {
    std::string out(ZK);
    for (char& c : out) {
        // Bit 7 is masked first, so 0xC1 shows as 'A'.
        const unsigned b = static_cast<unsigned char>(c) & 127u;
        c = (b < 32 || b > 122) ? '.' : static_cast<char>(b);
    }
    return out;
}

std::string REPLACETAB(std::string_view ZK) {
    std::string out;
    out.reserve(ZK.size() + 8);
    for (std::size_t i = 1; i <= ZK.size(); ++i) {
        const char c = ZK[i - 1];
        if (c != '\t')
            out += c;
        else
            out.append(i <= 8 ? 9 - i : 1, ' ');
    }
    return out;
}

std::optional<std::uint8_t> parseEolCode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Taking the modulo at each step gives the same result as taking it once at the end, and
        // the value never grows past 2559, whatever the length of the text.
        value = (value * 10 + static_cast<unsigned>(c - '0')) % 256;
    }
    return static_cast<std::uint8_t>(value);
}

std::string asciiUpper(std::string ZK) {
    for (char& c : ZK)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ZK;
}

} // namespace plinth
