#pragma once
// The static record of a prop: a decoration, a road (kind 1000 to 1999), a wall (2000 and above)
// or a quest figure ("300").

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticMapObject.h"
#include "game/model/RecordFormats.h"
#include "game/util/MapConfig.h"
#include "runtime/FieldTable.h"
#include "runtime/Value.h"

namespace dvk {

struct Prop : AbstractStaticMapObject {
    static constexpr const char* kClassName = "Prop";

    std::string base_cache_key;
    std::string category;
    std::int32_t in_Store = 0;
    std::int32_t is_Limited = 0;
    std::int32_t duration = 0;
    std::string startDate;
    std::int32_t coin_destroy = 0;

    static constexpr const char* TREES = "trees";
    static constexpr const char* RECREATION = "recreation";
    static constexpr const char* FLAGS = "flags";
    static constexpr const char* OTHER = "other";

    // The kind code as a number.
    std::int32_t typeCode() const;
    bool isRoad() const;
    bool isWall() const;

    // shop_assets_url + "/prop/" + key + movie extension.
    std::string getShopImage(std::string_view shopAssetsUrl) const;
    std::string getShopImage(const MapConfig& config) const;

    // Whether the limited offer has run out at the local time `localNowMs`;
    // `toLocal` turns the server milliseconds of startDate into local ones.
    bool isExpired(double localNowMs, const std::function<double(const Value&)>& toLocal) const;

    const char* className() const override { return kClassName; }
    static const FieldTable<Prop>& fields();
};

}  // namespace dvk
