#pragma once
// Bounds the decoder keeps on untrusted input.

#include <cstddef>

#include "runtime/Value.h"

namespace dvk::amf {

struct Limits {
    // Lists and objects nested deeper than this are refused. A reference
    // counts as deep as the value it points at, wherever it stands.
    int maxDepth = kMaxValueDepth;
    // Values one input may stand for when every reference is counted as a
    // copy of what it points at: a few bytes of references must not make a
    // tree that walkers (text form, signature, JSON) expand without bound.
    std::size_t maxNodes = kMaxValueNodes;
    // Text (strings, member names, XML) one input may expand to through
    // references: far above any real reply, far below what exhausts memory.
    std::size_t maxTextBytes = std::size_t{64} << 20;
};

}  // namespace dvk::amf
