#pragma once
// Blocks for the nodes of decoded trees. A reply frees hundreds of them at
// once and the next reply takes as many again, which the general allocator
// serves slowly at that count: each thread keeps the blocks it frees, up to a
// bound, for the next decode (values allocate their nodes this way).
// Sanitized builds keep none, so that a use after free is still caught.

#include "runtime/KeptBlocks.h"

namespace dvk::amf {

using keptblocks::kKeepsFreedBlocks;

template <class T>
using NodeAllocator = keptblocks::BlockAllocator<T>;

}  // namespace dvk::amf
