#pragma once
// A table of database records by text key, scanned in key order (numeric keys
// first). RecordIndex maps keys to records held elsewhere; RecordTable also
// owns its rows, which stay alive (and their addresses stable) for the
// table's life, even when a later row replaces one under its key. The scan
// order is sorted on the first scan (not for first scans from several
// threads at once).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/RecordKey.h"

namespace dvk {

namespace recordtable_detail {

inline std::uint64_t load64(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
inline std::uint64_t load32(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// A fast hash of short key texts, eight bytes at a time. The last bytes are
// read in overlapping words, not one by one: key lengths vary from row to
// row, and a byte loop would mispredict its end.
inline std::uint64_t keyHash(std::string_view key) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = kMul ^ key.size();
    const char* p = key.data();
    std::size_t n = key.size();
    std::uint64_t last;
    if (n >= 8) {
        last = load64(p + n - 8);
        for (; n > 8; p += 8, n -= 8) {
            h = (h ^ load64(p)) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
    } else if (n >= 4) {
        last = load32(p) | (load32(p + n - 4) << 32);
    } else if (n > 0) {
        last = static_cast<unsigned char>(p[0]) |
               (std::uint64_t(static_cast<unsigned char>(p[n / 2])) << 8) |
               (std::uint64_t(static_cast<unsigned char>(p[n - 1])) << 16);
    } else {
        last = 0;
    }
    h = (h ^ last) * 0x94D049BB133111EBull;
    h ^= h >> 29;
    h *= kMul;
    return h ^ (h >> 32);
}

}  // namespace recordtable_detail

// The hashed part of a RecordIndex, the same for every record class, so that
// filing the rows of many kinds runs through one copy of its code. Open
// addressing with linear probing, at most half full. Each slot has a control
// byte beside it (zero while free, else seven bits of the key's hash): a
// probe reads the small control array and the slot itself only on a likely
// match, and making room clears only the control bytes. A key of up to
// sixteen bytes (ids and most names) is held in its slot as two words and
// compared as such; longer ones live back to back in one buffer.
class RecordSlots {
public:
    RecordSlots() = default;
    RecordSlots(const RecordSlots& other);
    RecordSlots& operator=(const RecordSlots& other);
    // A moved-from index is empty, and can be filled again.
    RecordSlots(RecordSlots&& other) noexcept
        : control_(std::move(other.control_)),
          slots_(std::move(other.slots_)),
          keys_(std::move(other.keys_)),
          count_(other.count_) {
        other.clear();
    }
    RecordSlots& operator=(RecordSlots&& other) noexcept;
    // The row under the key, or nullptr.
    const void* find(std::string_view key) const {
        if (count_ == 0) return nullptr;
        std::size_t i = slotOf(key, hashOf(key));
        return control_[i] != 0 ? slots_[i].row : nullptr;
    }
    // Files a row under a key, replacing the row there.
    void put(std::string_view key, const void* row);
    // Room for `rows` more keys without rehashing.
    void reserve(std::size_t rows);
    std::size_t size() const { return count_; }
    void clear();
    // Each key with its row, in no order.
    template <class F>
    void forEach(F&& visit) const {
        for (std::size_t i = 0; i < control_.size(); ++i)
            if (control_[i] != 0) visit(keyOf(slots_[i]), slots_[i].row);
    }

private:
    static constexpr std::size_t kInKey = 16;  // key bytes held in the slot
    // Left uninitialised until filed: the control byte says whether it is.
    struct Slot {
        std::uint32_t hash;  // the low half of the key's hash
        std::uint32_t keyLength;
        const void* row;
        union {
            std::uint64_t key[2];  // the key's bytes, zero-padded, when short
            std::uint32_t keyAt;   // in keys_, for a longer key
        };
    };
    // A short key's bytes as two words, zero-padded.
    struct Words {
        std::uint64_t first;
        std::uint64_t second;
    };
    // Makes a vector's new elements without clearing them.
    template <class U>
    struct Uncleared : std::allocator<U> {
        template <class V>
        struct rebind {
            using other = Uncleared<V>;
        };
        template <class V>
        void construct(V* at) {
            ::new (static_cast<void*>(at)) V;
        }
        template <class V, class... Args>
        void construct(V* at, Args&&... args) {
            ::new (static_cast<void*>(at)) V(std::forward<Args>(args)...);
        }
    };

    static std::uint32_t hashOf(std::string_view key) {
        return static_cast<std::uint32_t>(recordtable_detail::keyHash(key));
    }
    static std::uint8_t controlOf(std::uint32_t hash) {
        return static_cast<std::uint8_t>(0x80u | (hash >> 25));
    }
    // A short key's bytes as one word, zero-padded and in memory order, so
    // that keyOf reads them back as text. The tail is read in overlapping
    // words, as the hash reads it.
    static std::uint64_t wordOf(std::string_view key) {
        constexpr bool big = std::endian::native == std::endian::big;
        auto bytesAt = [](const char* at) -> std::uint64_t {
            auto w = static_cast<std::uint32_t>(recordtable_detail::load32(at));
            if constexpr (big) w = __builtin_bswap32(w);
            return w;  // byte i of the text at bits 8i
        };
        const char* p = key.data();
        std::size_t n = key.size();
        std::uint64_t word = 0;
        if (n >= 4) {
            word = bytesAt(p) | (bytesAt(p + n - 4) << (8 * (n - 4)));
        } else if (n > 0) {
            word = static_cast<unsigned char>(p[0]) |
                   (std::uint64_t(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2))) |
                   (std::uint64_t(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1)));
        }
        if constexpr (big) word = __builtin_bswap64(word);
        return word;
    }
    // Up to sixteen bytes: the first eight as they lie, the rest as wordOf
    // makes them.
    static Words wordsOf(std::string_view key) {
        if (key.size() <= 8) return {wordOf(key), 0};
        return {recordtable_detail::load64(key.data()), wordOf(key.substr(8))};
    }
    std::string_view keyOf(const Slot& slot) const {
        const char* at = slot.keyLength <= kInKey ? reinterpret_cast<const char*>(slot.key)
                                                  : keys_.data() + slot.keyAt;
        return std::string_view(at, slot.keyLength);
    }
    bool holds(const Slot& slot, std::string_view text, std::uint32_t hash) const {
        if (slot.hash != hash || slot.keyLength != text.size()) return false;
        if (text.size() <= kInKey) {
            Words w = wordsOf(text);
            return ((slot.key[0] ^ w.first) | (slot.key[1] ^ w.second)) == 0;
        }
        return std::memcmp(keys_.data() + slot.keyAt, text.data(), text.size()) == 0;
    }
    // The slot holding the key, or the free slot where it would go.
    std::size_t slotOf(std::string_view text, std::uint32_t hash) const {
        std::size_t mask = control_.size() - 1;
        std::uint8_t wanted = controlOf(hash);
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            std::uint8_t c = control_[i];
            if (c == 0 || (c == wanted && holds(slots_[i], text, hash))) return i;
        }
    }
    void grow(std::size_t atLeast);

    std::vector<std::uint8_t> control_;         // a power of two in size, or empty
    std::vector<Slot, Uncleared<Slot>> slots_;  // as many
    std::string keys_;
    std::size_t count_ = 0;
};

template <class T>
class RecordIndex {
public:
    using Map = std::map<std::string, const T*, NumericFirstLess>;
    using const_iterator = typename Map::const_iterator;

    // The row under the key, or nullptr.
    const T* find(const RecordKey& key) const {
        return static_cast<const T*>(slots_.find(key.text()));
    }
    bool contains(const RecordKey& key) const { return slots_.find(key.text()) != nullptr; }
    // Files a row under a key, replacing the row there.
    void put(const RecordKey& key, const T* row) {
        slots_.put(key.text(), row);
        if (ordered_) (*ordered_)[std::string(key.text())] = row;
    }
    // Room for `rows` more keys without rehashing.
    void reserve(std::size_t rows) { slots_.reserve(rows); }

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.size() == 0; }
    const_iterator begin() const { return ordered().begin(); }
    const_iterator end() const { return ordered().end(); }
    // The first and last rows in scan order; nullptr when empty.
    const T* first() const { return empty() ? nullptr : ordered().begin()->second; }
    const T* last() const { return empty() ? nullptr : ordered().rbegin()->second; }
    void clear() {
        slots_.clear();
        ordered_.reset();
    }

private:
    RecordSlots slots_;
    // Lookups go through the hash; the scan order is sorted on the first
    // scan and kept up to date from then on (loading never pays for it).
    mutable std::optional<Map> ordered_;

    const Map& ordered() const {
        if (!ordered_) {
            ordered_.emplace();
            slots_.forEach([this](std::string_view key, const void* row) {
                ordered_->emplace(std::string(key), static_cast<const T*>(row));
            });
        }
        return *ordered_;
    }
};

template <class T>
class RecordTable : public RecordIndex<T> {
public:
    // Takes a new row; the caller files it under its keys.
    T& add(T row) { return emplace(std::move(row)); }
    // Makes a new row in place.
    template <class... Args>
    T& emplace(Args&&... args) {
        std::vector<T>* chunk = &lastChunk();
        if (chunk->size() == chunk->capacity()) {
            chunk = &newChunk(nextChunk_);
            nextChunk_ = nextChunk_ < 256 ? nextChunk_ * 2 : nextChunk_;
        }
        ++stored_;
        return chunk->emplace_back(std::forward<Args>(args)...);
    }
    // Room for `rows` more rows, each filed under `keysPerRow` keys, made at once.
    void reserve(std::size_t rows, std::size_t keysPerRow = 1) {
        RecordIndex<T>::reserve(rows * keysPerRow);
        std::vector<T>& chunk = lastChunk();
        if (chunk.capacity() - chunk.size() < rows) newChunk(rows);
    }
    // Rows ever added, replaced ones included.
    std::size_t storedRows() const { return stored_; }

private:
    std::vector<T>& lastChunk() { return more_.empty() ? first_ : more_.back(); }
    std::vector<T>& newChunk(std::size_t rows) {
        std::vector<T>& chunk = first_.capacity() == 0 ? first_ : more_.emplace_back();
        chunk.reserve(rows);
        return chunk;
    }

    // Rows keep their addresses: a chunk never grows past the room it was
    // made with, and a full one is followed by a new chunk. Most tables
    // are filled at once, into the first.
    std::vector<T> first_;
    std::vector<std::vector<T>> more_;
    std::size_t nextChunk_ = 8;
    std::size_t stored_ = 0;
};

}  // namespace dvk
