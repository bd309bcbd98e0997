#pragma once
// The base of priced records (shop offers, products, items): prices in each
// currency, a production duration and the level lock.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractNamedGameObject.h"

namespace dvk {

class MapConfig;

struct AbstractStaticGameObject : AbstractNamedGameObject {
    static constexpr const char* kClassName = "AbstractStaticGameObject";

    std::int32_t display_order = 0;
    std::int32_t coin_cost = 0;
    std::int32_t wood_cost = 0;
    std::int32_t essence_cost = 0;
    std::string gem_cost;  // an ore slot and a count joined by ":"; "0" for none
    std::int32_t cash_cost = 0;
    std::int32_t second_to_output = 0;
    std::int32_t unlock_level = 0;
    std::int32_t min_clan_size = 0;
    std::int32_t _unlock_population = 0;

    std::int32_t sellMoneyValue() const { return cash_cost; }
    std::int32_t unlockLevel() const { return unlock_level; }
    bool isUnlocked(std::int32_t playerLevel) const { return unlock_level <= playerLevel; }

    // The shop picture; records without one throw.
    virtual std::string getShopImage(std::string_view shopAssetsUrl) const;
    std::string getShopImage(const MapConfig& config) const;
    // Records that can be bought answer this; the base throws.
    virtual bool canPlayerBuyMore(std::int32_t count = 1) const;

    const char* className() const override { return kClassName; }
    static const FieldTable<AbstractStaticGameObject>& fields();
};

}  // namespace dvk
