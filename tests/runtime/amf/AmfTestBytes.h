/*
 * Turns hex text into bytes and back: reading takes either letter case and any separators, writing
 * gives upper-case pairs split by single spaces.
 */
#pragma once
// Bytes written as hex pairs ("04 81 00") for golden tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dvk::amftest {

inline std::vector<std::uint8_t> hx(std::string_view text) {
    std::vector<std::uint8_t> out;
    int nibble = -1;
    for (char c : text) {
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
        // Skipped even inside a pair, so "0 4" reads as the byte 04.
        if (v < 0) continue;
        if (nibble < 0) {
            nibble = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(nibble << 4 | v));
            nibble = -1;
        }
    }
    // A digit left without a partner is dropped: "04 8" gives only 04.
    return out;
}

inline std::string toHex(const std::vector<std::uint8_t>& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i) s += ' ';
        s += digits[b[i] >> 4];
        s += digits[b[i] & 0xF];
    }
    return s;
}

// The UTF-8 bytes of a text as hex.
inline std::string textHex(std::string_view s) {
    // Converting to unsigned bytes keeps values above 0x7F in range for the digit lookup, even
    // where char is signed.
    return toHex(std::vector<std::uint8_t>(s.begin(), s.end()));
}

}  // namespace dvk::amftest
