#pragma once
// Blocks for the objects of decoded trees (an object and its shared count in
// one block). A reply frees hundreds of them at once and the next reply takes
// as many again, which the general allocator serves slowly at that count:
// each thread keeps the blocks it frees, up to a bound, for the next decode.
// Sanitized builds keep none, so that a use after free is still caught.

#include <cstddef>
#include <memory>
#include <new>

namespace dvk::amf {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// Free blocks of one size on one thread. Trivially destructible, so that it
// stays usable while the thread's other objects are destroyed; the drain
// empties it at thread exit and sends later blocks back to the allocator.
template <std::size_t Size>
struct FreeBlocks {
    static constexpr std::size_t kKept = kSanitized ? 0 : 4096;
    struct Block {
        Block* next;
    };
    Block* head = nullptr;
    std::size_t count = 0;
    bool closed = false;

    void* take() noexcept {
        Block* b = head;
        if (!b) return nullptr;
        head = b->next;
        --count;
        return b;
    }
    bool keep(void* p) noexcept;
    void drain() noexcept {
        while (void* p = take()) ::operator delete(p);
        closed = true;
    }
};

template <std::size_t Size>
FreeBlocks<Size>& freeBlocks() noexcept {
    thread_local FreeBlocks<Size> blocks;
    return blocks;
}

template <std::size_t Size>
struct Drain {
    ~Drain() { freeBlocks<Size>().drain(); }
};

template <std::size_t Size>
bool FreeBlocks<Size>::keep(void* p) noexcept {
    if (closed || count >= kKept) return false;
    if (!head) {
        // empties the list when the thread ends (registered once)
        thread_local Drain<Size> drainAtExit;
        (void)drainAtExit;
    }
    auto* b = static_cast<Block*>(p);
    b->next = head;
    head = b;
    ++count;
    return true;
}

}  // namespace detail

// Whether freed blocks are kept for reuse (not in sanitized builds).
inline constexpr bool kKeepsFreedBlocks = !detail::kSanitized;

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
            if (void* p = detail::freeBlocks<sizeof(T)>().take()) return static_cast<T*>(p);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1 && detail::freeBlocks<sizeof(T)>().keep(p)) return;
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const NodeAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace dvk::amf
