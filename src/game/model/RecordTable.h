#pragma once
// A table of database records by text key, scanned in key order (numeric keys
// first). RecordIndex maps keys to records held elsewhere; RecordTable also
// owns its rows, which stay alive (and their addresses stable) for the
// table's life, even when a later row replaces one under its key. The scan
// order is sorted on the first scan (not for first scans from several
// threads at once).

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/model/RecordKey.h"

namespace dvk {

template <class T>
class RecordIndex {
public:
    using Map = std::map<std::string, const T*, NumericFirstLess>;
    using const_iterator = typename Map::const_iterator;

    // The row under the key, or nullptr.
    const T* find(const RecordKey& key) const {
        auto it = rows_.find(std::string_view(key.text()));
        return it == rows_.end() ? nullptr : it->second;
    }
    bool contains(const RecordKey& key) const {
        return rows_.find(std::string_view(key.text())) != rows_.end();
    }
    // Files a row under a key, replacing the row there.
    void put(const RecordKey& key, const T* row) {
        auto [it, added] = rows_.try_emplace(key.text(), row);
        if (!added) it->second = row;
        if (ordered_) (*ordered_)[key.text()] = row;
    }

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const_iterator begin() const { return ordered().begin(); }
    const_iterator end() const { return ordered().end(); }
    // The first and last rows in scan order; nullptr when empty.
    const T* first() const { return empty() ? nullptr : ordered().begin()->second; }
    const T* last() const { return empty() ? nullptr : ordered().rbegin()->second; }
    void clear() {
        rows_.clear();
        ordered_.reset();
    }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Lookups go through the hash; the scan order is sorted on the first
    // scan and kept up to date from then on (loading never pays for it).
    std::unordered_map<std::string, const T*, KeyHash, std::equal_to<>> rows_;
    mutable std::optional<Map> ordered_;

    const Map& ordered() const {
        if (!ordered_) ordered_.emplace(rows_.begin(), rows_.end());
        return *ordered_;
    }
};

template <class T>
class RecordTable : public RecordIndex<T> {
public:
    // Takes a new row; the caller files it under its keys.
    T& add(T row) {
        storage_.push_back(std::move(row));
        return storage_.back();
    }
    // Rows ever added, replaced ones included.
    std::size_t storedRows() const { return storage_.size(); }

private:
    std::deque<T> storage_;
};

}  // namespace dvk
