#pragma once
// Bounds the decoder keeps on untrusted input.

#include <cstddef>

namespace dvk::amf {

struct Limits {
    // Lists and objects nested deeper than this are refused.
    int maxDepth = 128;
    // Text (strings, member names, XML) one input may expand to through
    // references: far above any real reply, far below what exhausts memory.
    std::size_t maxTextBytes = std::size_t{64} << 20;
};

}  // namespace dvk::amf
