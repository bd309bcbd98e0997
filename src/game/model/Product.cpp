/*
 * Binds a recipe's attributes on top of the inherited table and computes its first yield for a
 * player. The player's technologies come in through a pointer that may be null. Only a first
 * output of coins or essence can be raised; otherwise the stored quantity is returned.
 */
#include "game/model/Product.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Product>& Product::fields() {
    static const FieldTable<Product> table = [] {
        FieldTable<Product> t;
        t.inherit(AbstractStaticGameObject::fields());
        t.custom("output_item1_id",
                 recordfields::number("output_item1_id", &Product::output_item1_id));
        t.custom("output_item1_qty",
                 recordfields::number("output_item1_qty", &Product::output_item1_qty));
        t.custom("output_item2_id",
                 recordfields::number("output_item2_id", &Product::output_item2_id));
        t.custom("output_item2_qty",
                 recordfields::number("output_item2_qty", &Product::output_item2_qty));
        t.custom("output_exp", recordfields::number("output_exp", &Product::output_exp));
        t.field("map_item_id", &Product::map_item_id);
        t.custom("building_level",
                 recordfields::number("building_level", &Product::building_level));
        t.custom("power_cost", recordfields::number("power_cost", &Product::power_cost));
        t.custom("unlock_battleid",
                 recordfields::number("unlock_battleid", &Product::unlock_battleid));
        t.custom("unlock_population",
                 recordfields::number("unlock_population", &Product::unlock_population));
        t.custom("unlock_cash_cost",
                 recordfields::number("unlock_cash_cost", &Product::unlock_cash_cost));
        t.custom("output_qty_wither",
                 recordfields::number("output_qty_wither", &Product::output_qty_wither));
        t.custom("output_coin", recordfields::number("output_coin", &Product::output_coin));
        t.custom("output_energy", recordfields::number("output_energy", &Product::output_energy));
        t.custom("output_wood", recordfields::number("output_wood", &Product::output_wood));
        t.custom("output_gem", recordfields::number("output_gem", &Product::output_gem));
        return t;
    }();
    return table;
}

std::int32_t Product::getOutputItem1Qty(const IPlayerTechs* techs) const {
    if (!techs) return output_item1_qty;
    // 0 stands for an item that no technology raises, so a yield technology must not have the id
    // 0.
    std::int32_t tech = output_item1_id == Item::COIN_ID      ? Tech::COIN_YIELD
                        : output_item1_id == Item::ESSENCE_ID ? Tech::ESSENCE_YIELD
                                                              : 0;
    if (tech == 0) return output_item1_qty;
    auto value = techs->currentTechValue(tech);
    // Without a value for the technology the yield stays as stored; the check must precede the
    // dereference below.
    if (!value) return output_item1_qty;
    // The value is a fraction of the stored quantity, and the bonus is rounded up before it is
    // added: quantity 10 with 0.25 gives 2.5, rounded to 3, so 13.
    return output_item1_qty + recordformats::ceilToInt(output_item1_qty * *value);
}

}  // namespace dvk
