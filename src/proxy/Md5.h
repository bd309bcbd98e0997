#pragma once
// MD5 (RFC 1321) as 32 lower-case hexadecimal digits. Kept only because the
// gateway's request signature is defined with it.

#include <string>
#include <string_view>

namespace dvk {

std::string md5Hex(std::string_view bytes);

}  // namespace dvk
