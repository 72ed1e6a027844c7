#include "views/basic/bcd.h"

#include <algorithm>
#include <cstdlib>

namespace plinth {

namespace {

std::string digitsOf(BCDTYP BCD) {
    std::string ZK;
    for (std::size_t i = 1; i < BCD.size(); ++i) {
        ZK += static_cast<char>('0' + (BCD[i] >> 4));
        ZK += static_cast<char>('0' + (BCD[i] & 0x0F));
    }
    return ZK;
}

// 0 <= K <= 4: the point falls after the K + 1 leading digit pairs.
std::string fixedPoint(std::string ZK, int K) {
    ZK.insert(static_cast<std::size_t>(2 * (K + 1)), 1, '.');
    if (ZK.front() == '0') ZK.erase(0, 1);
    ENDEKAPPEN(ZK);
    if (ZK.back() == '.') ZK.pop_back();
    return ZK;
}

std::string exponentForm(std::string ZK, int K) {
    int exponent = 2 * K + 1;
    if (ZK.front() == '0') {
        ZK.erase(0, 1);
        exponent = 2 * K;
    }
    ZK.insert(1, 1, '.');
    ENDEKAPPEN(ZK);
    return ZK + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

std::string magnitude(std::uint8_t exponentByte, const std::string& ZK) {
    const int K = static_cast<std::int8_t>(static_cast<std::uint8_t>(exponentByte - 64));
    if (K >= 0 && K <= 4) return fixedPoint(ZK, K);
    if (K == -1) {
        std::string text = "0." + ZK;
        ENDEKAPPEN(text);
        return text;
    }
    return exponentForm(ZK, K);
}

} // namespace

void ENDEKAPPEN(std::string& ZK) {
    if (ZK.find('.') == std::string::npos) return;
    while (!ZK.empty() && ZK.back() == '0') {
        ZK.pop_back();
        if (ZK.back() == '.') {
            ZK.pop_back();
            return;
        }
    }
}

std::string BCDTOSTRING(BCDTYP BCD) {
    const std::string ZK = digitsOf(BCD);
    if (std::all_of(ZK.begin(), ZK.end(), [](char c) { return c == '0'; })) return "0";
    const bool negative = (BCD[0] & 0x80) != 0;
    const std::string text = magnitude(BCD[0] & 0x7F, ZK);
    return negative ? "-" + text : text;
}

} // namespace plinth
