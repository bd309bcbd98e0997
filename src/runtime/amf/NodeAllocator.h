#pragma once
// Blocks for the objects of decoded trees (an object and its shared count in
// one block). A reply frees hundreds of them at once and the next reply takes
// as many again, which the general allocator serves slowly at that count:
// each thread keeps the blocks it frees, up to a bound, for the next decode.
// Sanitized builds keep none, so that a use after free is still caught.

#include <cstddef>
#include <memory>
#include <new>

#include "runtime/KeptBlocks.h"

namespace dvk::amf {

using keptblocks::kKeepsFreedBlocks;

template <class T>
class NodeAllocator {
    static_assert(sizeof(T) >= sizeof(void*));
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    using value_type = T;
    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1)
            if (void* p = keptblocks::freeBlocks<sizeof(T), 4096>().take())
                return static_cast<T*>(p);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1 && keptblocks::freeBlocks<sizeof(T), 4096>().keep(p)) return;
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const NodeAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace dvk::amf
