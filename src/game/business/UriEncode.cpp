/*
 * Escapes text byte by byte, so a multi-byte character yields one escape per byte.
 */
#include "game/business/UriEncode.h"

#include <cctype>
#include <cstring>

namespace dvk {

std::string encodeURI(std::string_view text) {
    static const char* kKeep = ";,/?:@&=+$-_.!~*'()#";
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Without the zero test a NUL byte would match the terminator strchr also searches.
        if (std::isalnum(c) || (c < 128 && c != 0 && std::strchr(kKeep, c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace dvk
