/*
 * Turns the six bytes of an Atari number into listing text. digitsOf spells the ten BCD digits,
 * magnitude chooses fixed point, a leading "0." or exponent form from the excess-64 exponent, and
 * ENDEKAPPEN trims trailing zeros. hexConstantText reuses the same digits and falls back to
 * BCDTOSTRING when they are no whole number.
 */
#include "views/basic/bcd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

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
    // Only the high digit of the first pair can be dropped: digits 0500000000 with K = 0 give
    // "05.00000000", then "5" after trimming.
    if (ZK.front() == '0') ZK.erase(0, 1);
    ENDEKAPPEN(ZK);
    // With K = 4 the point lands after all ten digits, where ENDEKAPPEN, which strips only zeros,
    // leaves it.
    if (ZK.back() == '.') ZK.pop_back();
    return ZK;
}

std::string exponentForm(std::string ZK, int K) {
    // d1d2.d3... times 100^K is d1.d2... times 10^(2K+1); for example, exponent byte $45 with
    // digits 1234000000 lists as "1.234E+11".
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
    // The subtraction wraps in eight bits and is read as signed, so bytes $00-$3F give K from -64
    // to -1.
    const int K = static_cast<std::int8_t>(static_cast<std::uint8_t>(exponentByte - 64));
    if (K >= 0 && K <= 4) return fixedPoint(ZK, K);
    // Digits 0500000000 with byte $3F give "0.0500000000", trimmed to "0.05".
    if (K == -1) {
        std::string text = "0." + ZK;
        ENDEKAPPEN(text);
        return text;
    }
    return exponentForm(ZK, K);
}

// The whole number d1d2...d(2K+2) when the digits after it are zero, 0 <= K <= 4.
std::optional<std::uint64_t> wholeNumber(BCDTYP BCD) {
    const int K = BCD[0] - 64;
    if (K < 0 || K > 4) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 1; i < BCD.size(); ++i) {
        const int high = BCD[i] >> 4, low = BCD[i] & 0x0F;
        if (high > 9 || low > 9) return std::nullopt;
        // Only the first K + 1 pairs form the value: K = 1 with bytes 01 23 gives 123, shown as
        // "$007B".
        if (static_cast<int>(i) <= K + 1)
            value = value * 100 + static_cast<std::uint64_t>(10 * high + low);
        else if (high != 0 || low != 0)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::string hexConstantText(BCDTYP BCD) {
    const std::string digits = digitsOf(BCD);
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; })) return "$0000";
    const auto value = wholeNumber(BCD);
    if (!value) return BCDTOSTRING(BCD);
    char text[16];
    std::snprintf(text, sizeof text, "$%04llX", static_cast<unsigned long long>(*value));
    return text;
}

void ENDEKAPPEN(std::string& ZK) {
    if (ZK.find('.') == std::string::npos) return;
    // Zeros go one at a time and the point only when it becomes last: "12.3400" ends as "12.34"
    // and "5.000" as "5".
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
