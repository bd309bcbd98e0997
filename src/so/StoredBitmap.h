#pragma once
// A bitmap as the local store keeps it: its size and its pixels as bytes
// (32-bit ARGB, row by row).

#include <cstdint>

#include "runtime/Value.h"

namespace dvk {

struct StoredBitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ByteArray pixels;
};

}  // namespace dvk
