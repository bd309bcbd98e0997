/*
 * Keeps share object values in a map, so that tests can seed, read and count what the code under
 * test stores.
 */
#pragma once
// A local store in memory.

#include <map>
#include <string>

#include "so/IShareObjectManager.h"

namespace dvk::test {

struct MemoryStore : IShareObjectManager {
    bool add(std::string_view key, const Value& value) override {
        values[std::string(key)] = value;
        ++writes;
        return true;
    }
    bool clearKey(std::string_view key) override { return values.erase(std::string(key)) > 0; }
    bool clear() override {
        values.clear();
        return true;
    }
    Value get(std::string_view key) override {
        auto it = values.find(std::string(key));
        // An absent key gives an undefined Value, which callers can tell from a stored 0.
        return it == values.end() ? Value() : it->second;
    }
    bool saveBitmapData(const StoredBitmap&, std::string_view) override { return false; }
    std::optional<StoredBitmap> getBtimapData(std::string_view) override { return std::nullopt; }
    std::map<std::string, Value> values;
    // Counts calls of add, also those that repeat a value; clearing is not counted.
    int writes = 0;
};

}  // namespace dvk::test
