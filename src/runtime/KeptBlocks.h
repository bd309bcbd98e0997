#pragma once
// Blocks of one size kept per thread for reuse: decoded trees free hundreds
// of same-sized blocks at once and the next tree takes as many again, which
// the general allocator serves slowly at that count. Each thread keeps the
// blocks it frees, up to a bound, for its next allocations. Sanitized builds
// keep none, so that a use after free is still caught.

#include <cstddef>
#include <new>
#include <utility>

#include "runtime/Sanitizer.h"

namespace dvk::keptblocks {

inline constexpr bool kSanitized = kUnderAddressSanitizer;

// Whether freed blocks are kept for reuse (not in sanitized builds).
inline constexpr bool kKeepsFreedBlocks = !kSanitized;

// Free blocks of `Size` bytes on one thread, at most `Kept`. Trivially
// destructible, so that it stays usable while the thread's other objects are
// destroyed; the drain empties it at thread exit and sends later blocks back
// to the allocator.
template <std::size_t Size, std::size_t Kept>
struct FreeBlocks {
    static_assert(Size >= sizeof(void*));
    static constexpr std::size_t kKept = kSanitized ? 0 : Kept;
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

// The program's libraries are loaded with it, so their thread-local lists
// can sit in the static TLS block: reached without a call into the loader.
#define DVK_FAST_TLS __attribute__((tls_model("initial-exec")))

template <std::size_t Size, std::size_t Kept>
FreeBlocks<Size, Kept>& freeBlocks() noexcept {
    thread_local FreeBlocks<Size, Kept> blocks DVK_FAST_TLS;
    return blocks;
}

template <std::size_t Size, std::size_t Kept>
struct Drain {
    ~Drain() { freeBlocks<Size, Kept>().drain(); }
};

template <std::size_t Size, std::size_t Kept>
bool FreeBlocks<Size, Kept>::keep(void* p) noexcept {
    if (closed || count >= kKept) return false;
    if (!head) {
        // empties the list when the thread ends (registered once)
        thread_local Drain<Size, Kept> drainAtExit DVK_FAST_TLS;
        (void)drainAtExit;
    }
    auto* b = static_cast<Block*>(p);
    b->next = head;
    head = b;
    ++count;
    return true;
}

template <std::size_t Size, std::size_t Kept>
void* takeBlock() noexcept {
    return freeBlocks<Size, Kept>().take();
}
template <std::size_t Size, std::size_t Kept>
bool keepBlock(void* p) noexcept {
    return freeBlocks<Size, Kept>().keep(p);
}

// Single blocks of one `T` (the shared nodes of values): each thread keeps
// up to 4096 of those it frees for its next allocations.
template <class T>
class BlockAllocator {
    static_assert(sizeof(T) >= sizeof(void*));
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1)
            if (void* p = freeBlocks<sizeof(T), 4096>().take()) return static_cast<T*>(p);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1 && freeBlocks<sizeof(T), 4096>().keep(p)) return;
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

// An allocator for vectors of small `T` (the members of objects): storage of
// up to kMaxItems items comes from the blocks of its size kept by the
// thread, about 128 KiB of each size at most.
template <class T>
class KeptAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    static constexpr std::size_t kMaxItems = 16;
    using value_type = T;
    KeptAllocator() = default;
    template <class U>
    KeptAllocator(const KeptAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n - 1 < kMaxItems)
            if (void* p = table().take[n - 1]()) return static_cast<T*>(p);
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n - 1 < kMaxItems && table().keep[n - 1](p)) return;
        ::operator delete(p);
    }
    template <class U>
    bool operator==(const KeptAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t keptOf(std::size_t size) {
        return size * 32 > (std::size_t{128} << 10) ? 32 : (std::size_t{128} << 10) / size;
    }
    struct Table {
        void* (*take[kMaxItems])() noexcept;
        bool (*keep[kMaxItems])(void*) noexcept;
    };
    template <std::size_t... I>
    static constexpr Table makeTable(std::index_sequence<I...>) {
        return Table{{&takeBlock<(I + 1) * sizeof(T), keptOf((I + 1) * sizeof(T))>...},
                     {&keepBlock<(I + 1) * sizeof(T), keptOf((I + 1) * sizeof(T))>...}};
    }
    static const Table& table() noexcept {
        static constexpr Table t = makeTable(std::make_index_sequence<kMaxItems>());
        return t;
    }
};

}  // namespace dvk::keptblocks
