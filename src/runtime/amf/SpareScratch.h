#pragma once
// The decoder's working tables (texts and traits seen, the reference table)
// kept per thread from one decode to the next: a small reply would otherwise
// spend a third of its time growing them from nothing and freeing them. One
// set is kept per kind and thread; a decode that finds it taken (a value
// read inside another) makes its own. A set grown past what it is worth
// keeping is freed instead.

#include <utility>

#include "runtime/KeptBlocks.h"

namespace dvk::amf {

// `T` has clear() (drops what it refers to, keeps its room) and
// worthKeeping() (false when its room is too large to hold on to).
template <class T>
class SpareScratch {
public:
    static T* take() {
        Slot& s = slot();
        if (T* kept = std::exchange(s.kept, nullptr)) return kept;
        return new T();
    }
    static void give(T* t) noexcept {
        t->clear();
        Slot& s = slot();
        if (s.closed || s.kept || !t->worthKeeping()) {
            delete t;
            return;
        }
        // frees the kept set when the thread ends
        static thread_local Drain drainAtExit DVK_FAST_TLS;
        (void)drainAtExit;
        s.kept = t;
    }

private:
    // Trivially destructible, so that it stays usable while the thread's
    // other objects are destroyed.
    struct Slot {
        T* kept = nullptr;
        bool closed = false;
    };
    struct Drain {
        ~Drain() {
            Slot& s = slot();
            delete std::exchange(s.kept, nullptr);
            s.closed = true;
        }
    };
    static Slot& slot() noexcept {
        thread_local Slot s DVK_FAST_TLS;
        return s;
    }
};

// Holds one set for the life of a reader.
template <class T>
class ScratchLease {
public:
    ScratchLease() : t_(SpareScratch<T>::take()) {}
    ~ScratchLease() { SpareScratch<T>::give(t_); }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    T& operator*() const { return *t_; }
    T* operator->() const { return t_; }

private:
    T* t_;
};

}  // namespace dvk::amf
