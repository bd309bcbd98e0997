#pragma once
// The standard encoding of a whole address: reserved characters stay, spaces
// and characters outside ASCII become %XX escapes of their UTF-8 bytes.

#include <string>
#include <string_view>

namespace dvk {

std::string encodeURI(std::string_view text);

}  // namespace dvk
