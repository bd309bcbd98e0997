/*
 * Describes what a recipe yields, what power it costs and what unlocks it. The members start at 0
 * or empty and are bound by name in the field table. Where player bonuses count, the first yield
 * has to come from getOutputItem1Qty, since the member alone leaves them out.
 */
#pragma once
// One production recipe of a building.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticGameObject.h"
#include "game/model/IPlayerTechs.h"
#include "game/model/Item.h"
#include "game/model/RecordFormats.h"
#include "game/model/Tech.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct Product : AbstractStaticGameObject {
    static constexpr const char* kClassName = "Product";

    // Compared with Item::COIN_ID and Item::ESSENCE_ID to pick the technology that raises the
    // first yield.
    std::int32_t output_item1_id = 0;
    // The quantity before technologies; getOutputItem1Qty returns the raised one without changing
    // this.
    std::int32_t output_item1_qty = 0;
    std::int32_t output_item2_id = 0;
    std::int32_t output_item2_qty = 0;
    std::int32_t output_exp = 0;
    std::string map_item_id;
    std::int32_t building_level = 0;
    std::int32_t power_cost = 0;
    std::int32_t unlock_battleid = 0;
    std::int32_t unlock_population = 0;
    std::int32_t unlock_cash_cost = 0;
    std::int32_t output_qty_wither = 0;
    std::int32_t output_coin = 0;
    std::int32_t output_energy = 0;
    std::int32_t output_wood = 0;
    std::int32_t output_gem = 0;

    static constexpr const char* COIN_TYPE = "coin";
    static constexpr const char* PET_TYPE = "pet";
    static constexpr const char* WOOD_TYPE = "wood";
    static constexpr const char* ESSENCE_TYPE = "essence";
    static constexpr const char* GEM0_TYPE = "gem0";

    // The first yield after technologies 3 (coins) and 4 (essence); the
    // second yield is never raised.
    std::int32_t getOutputItem1Qty(const IPlayerTechs* techs) const;

    const char* className() const override { return kClassName; }
    static const FieldTable<Product>& fields();
};

}  // namespace dvk
