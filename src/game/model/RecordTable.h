#pragma once
// A table of database records by text key, scanned in key order (numeric keys
// first). RecordIndex maps keys to records held elsewhere; RecordTable also
// owns its rows, which stay alive (and their addresses stable) for the
// table's life, even when a later row replaces one under its key.

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "game/model/RecordKey.h"

namespace dvk {

template <class T>
class RecordIndex {
  public:
    using Map = std::map<std::string, const T*, NumericFirstLess>;
    using const_iterator = typename Map::const_iterator;

    // The row under the key, or nullptr.
    const T* find(const RecordKey& key) const {
        auto it = rows_.find(key.text());
        return it == rows_.end() ? nullptr : it->second;
    }
    bool contains(const RecordKey& key) const { return rows_.count(key.text()) > 0; }
    // Files a row under a key, replacing the row there.
    void put(const RecordKey& key, const T* row) { rows_[key.text()] = row; }

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    // The first and last rows in scan order; nullptr when empty.
    const T* first() const { return rows_.empty() ? nullptr : rows_.begin()->second; }
    const T* last() const { return rows_.empty() ? nullptr : rows_.rbegin()->second; }
    void clear() { rows_.clear(); }

  private:
    Map rows_;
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
