#pragma once
// One offer of the shop, in the tab `in_store`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/AbstractStaticGameObject.h"
#include "game/model/IPlayerTechs.h"
#include "game/model/RecordFormats.h"
#include "game/model/Tech.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct ShopItem : AbstractStaticGameObject {
    static constexpr const char* kClassName = "ShopItem";

    std::int32_t item_id = 0;
    std::int32_t unlock_population = 0;
    std::int32_t unlock_battleid = 0;
    std::int32_t main_city_level = 0;
    std::int32_t unlock_cash_cost = 0;
    std::int32_t v_cost = 0;
    std::string in_store;
    std::string sell_index;
    std::int32_t start_time = 0;
    std::int32_t end_time = 0;
    std::int32_t bond_cost = 0;

    static constexpr const char* PET = "Pet";
    static constexpr const char* BUILDING = "Building";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* SKILL = "Skill";
    static constexpr const char* PROP = "Prop";
    static constexpr const char* EXTENDMAP = "ExtendMap";

    // Pay modes of the prices.
    static constexpr std::int32_t PAY_RESOURCES = 1;
    static constexpr std::int32_t PAY_POINTS = 2;
    static constexpr std::int32_t PAY_UNLOCK = 3;

    // Set at run time when the offer is unlocked.
    bool isUnlock = false;
    void unLockItem() { isUnlock = true; }

    // The coin price after technology 1 (a building discount); the stored
    // price for any other offer or without the technology.
    std::int32_t getCoinCost(const IPlayerTechs* techs) const;

    // The prices of a pay mode, each not 0, in the order coins, wood,
    // essence, ore (mode 1) or points (modes 2 and 3). An ore price has the
    // ore slot ("gem0" to "gem4") as its key and is listed only when
    // gem_cost has a slot and a count.
    std::vector<recordformats::Price> prices(std::int32_t payMode, const IPlayerTechs* techs) const;

    // Whether the active player's balances cover every price of the pay mode
    // (an ore price against the ore of its slot in the player's ore order);
    // false without an active player.
    bool check(std::int32_t payMode = PAY_RESOURCES) const;
    // Lowers the active player's balances by the prices of the pay mode, one
    // update per price, in the order of prices(). These two read the player
    // model and are built with it.
    void cost(std::int32_t payMode = PAY_RESOURCES) const;

    // The key of the table that holds each offer once: id + "_" + in_store.
    std::string singleKey() const { return id + "_" + in_store; }

    const char* className() const override { return kClassName; }
    static const FieldTable<ShopItem>& fields();
};

}  // namespace dvk
