#pragma once
// Bounds the decoder keeps on untrusted input.

#include <cstddef>

namespace dvk::amf {

struct Limits {
    // Lists and objects nested deeper than this are refused.
    int maxDepth = 128;
};

}  // namespace dvk::amf
