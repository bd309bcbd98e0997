#pragma once
// A list of items in order of addition with an index by the text of each
// item's `id`. Items are shared objects compared by identity; the list and
// the index agree as long as callers add and remove the same objects.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

template <class T>
class LookupArray {
  public:
    using Item = std::shared_ptr<T>;
    using List = std::vector<Item>;

    LookupArray() : list_(std::make_shared<List>()) {}

    void clearAll() {
        list_ = std::make_shared<List>();
        index_.clear();
    }

    // Takes the given list itself (shared, not copied) and indexes its items;
    // index entries of earlier items stay until replaced or removed.
    void setItems(std::shared_ptr<List> items) {
        list_ = items ? std::move(items) : std::make_shared<List>();
        for (const Item& item : *list_) {
            if (item) index_[keyOf(item->id)] = item;
        }
    }

    // Replaces in place the first item with the same id when the index knows
    // that id, else appends; the index then maps the id to the new item.
    void addItem(const Item& item) {
        if (!item) return;
        const std::string key = keyOf(item->id);
        bool replaced = false;
        if (index_.count(key)) {
            for (Item& existing : *list_) {
                if (existing && keyOf(existing->id) == key) {
                    existing = item;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) list_->push_back(item);
        index_[key] = item;
    }

    // Removes the item itself from the list when found; the index entry of
    // its id goes in any case.
    void removeItem(const Item& item) {
        if (!item) return;
        for (auto it = list_->begin(); it != list_->end(); ++it) {
            if (it->get() == item.get()) {
                list_->erase(it);
                break;
            }
        }
        index_.erase(keyOf(item->id));
    }

    Item get(double id) const {
        auto it = index_.find(numberToString(id));
        return it == index_.end() ? nullptr : it->second;
    }
    Item get(const std::string& id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : it->second;
    }

    List& getAll() { return *list_; }
    const List& getAll() const { return *list_; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(list_->size()); }

  private:
    template <class Id>
    static std::string keyOf(const Id& id) {
        if constexpr (std::is_arithmetic_v<Id>) {
            return numberToString(static_cast<double>(id));
        } else if constexpr (std::is_same_v<Id, Value>) {
            return id.toString();
        } else {
            return std::string(id);
        }
    }

    std::shared_ptr<List> list_;
    std::unordered_map<std::string, Item> index_;
};

}  // namespace dvk
