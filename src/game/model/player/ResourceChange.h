#pragma once
// A planned change of player fields: (field name, signed amount) pairs in the
// order the caller listed them. Negative amounts are costs, positive gains.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

class ResourceChange {
public:
    using Entry = std::pair<std::string, double>;

    ResourceChange() = default;
    ResourceChange(std::initializer_list<Entry> entries) {
        for (const auto& [name, amount] : entries) add(name, amount);
    }

    // Sets the amount of a name; a name given twice keeps its first place.
    ResourceChange& add(std::string_view name, double amount) {
        for (auto& e : entries_)
            if (e.first == name) {
                e.second = amount;
                return *this;
            }
        entries_.emplace_back(std::string(name), amount);
        return *this;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // The amount of a name, 0 when absent.
    double amount(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.first == name) return e.second;
        return 0;
    }

    // As a plain object, in order (the form commands and updates pass on).
    Value toObject() const {
        Value o = Value::object();
        for (const auto& [name, amount] : entries_) o.set(name, amount);
        return o;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace dvk
