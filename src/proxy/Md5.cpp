/*
 * Hashes a byte range with OpenSSL's one-shot digest call and spells the result in hexadecimal,
 * throwing if the library refuses.
 */
#include "proxy/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace dvk {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, keeping leading zeros: byte 0x0A becomes "0a".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace dvk
