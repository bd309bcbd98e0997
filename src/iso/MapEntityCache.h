#pragma once
// The skin cache of the run: one record per skin key, filled by the first
// skin build of the key and shared by every entity of it. Also holds the
// switch of the cache, the count of skin builds from a symbol and the
// shared placeholder pictures.

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/model/IsoMapEntityCache.h"
#include "game/util/Singleton.h"

namespace dvk::iso {

using SkinRecordPtr = std::shared_ptr<IsoMapEntityCache>;

class MapEntityCache : public Singleton<MapEntityCache> {
public:
    static constexpr const char* kClassName = "dvk::iso::MapEntityCache";
    explicit MapEntityCache(Guard g) : Singleton(g) {}

    // Stores the record unless the key holds one; returns the key's record.
    SkinRecordPtr add(const std::string& key, SkinRecordPtr record);
    bool contains(const std::string& key) const;
    // Throws std::out_of_range naming the key when it holds none.
    SkinRecordPtr getZhenXing(const std::string& key) const;
    // Disposes the key's record; an absent key is no error.
    void remove(const std::string& key);
    // Removes every key that `kept` does not mark.
    void clear(const std::set<std::string>& kept = {});
    void dispose() { clear(); }
    std::size_t size() const { return records_.size(); }

    // The cache switch (the setting "MAP_CACHE_ENABLED"); on until set.
    bool enabled = true;
    // Skins built from a symbol (not from a record) during the run.
    long rasterisations = 0;
    // The placeholder pictures of footprint sizes 1 to 4, made on first use.
    std::array<BitmapDataPtr, 4> placeholders{};

private:
    std::map<std::string, SkinRecordPtr, std::less<>> records_;
};

}  // namespace dvk::iso
