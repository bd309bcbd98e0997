/*
 * Maps the columns of a shop offer to its members and works out what the offer costs. fields()
 * builds one shared table on first use, and prices() turns the filled members into a list for one
 * pay mode, asking getCoinCost() for the coin part so that the list carries the discounted amount.
 */
#include "game/model/ShopItem.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ShopItem>& ShopItem::fields() {
    static const FieldTable<ShopItem> table = [] {
        FieldTable<ShopItem> t;
        // Brings in the bindings of the base record; without it only the names listed below would
        // be bound.
        t.inherit(AbstractStaticGameObject::fields());
        t.custom("item_id", recordfields::number("item_id", &ShopItem::item_id));
        t.custom("unlock_population",
                 recordfields::number("unlock_population", &ShopItem::unlock_population));
        t.custom("unlock_battleid",
                 recordfields::number("unlock_battleid", &ShopItem::unlock_battleid));
        t.custom("main_city_level",
                 recordfields::number("main_city_level", &ShopItem::main_city_level));
        t.custom("unlock_cash_cost",
                 recordfields::number("unlock_cash_cost", &ShopItem::unlock_cash_cost));
        t.custom("v_cost", recordfields::number("v_cost", &ShopItem::v_cost));
        t.field("in_store", &ShopItem::in_store);
        t.field("sell_index", &ShopItem::sell_index);
        t.custom("start_time", recordfields::number("start_time", &ShopItem::start_time));
        t.custom("end_time", recordfields::number("end_time", &ShopItem::end_time));
        t.custom("bond_cost", recordfields::number("bond_cost", &ShopItem::bond_cost));
        return t;
    }();
    return table;
}

std::int32_t ShopItem::getCoinCost(const IPlayerTechs* techs) const {
    if (type() != BUILDING || !techs) return coin_cost;
    auto value = techs->currentTechValue(Tech::BUILDING_DISCOUNT);
    if (!value) return coin_cost;
    // The discount is cut to a whole number before it is subtracted, so fractions favour the
    // higher price: 99 coins at 0.25 give 24.75, cut to 24, leaving 75.
    return coin_cost - recordformats::truncToInt(coin_cost * *value);
}

std::vector<recordformats::Price> ShopItem::prices(std::int32_t payMode,
                                                   const IPlayerTechs* techs) const {
    std::vector<recordformats::Price> out;
    auto add = [&out](std::string key, std::int32_t amount) {
        // Drops zero amounts, so a free offer yields an empty list; a negative amount would still
        // be listed.
        if (amount != 0) out.push_back({std::move(key), amount});
    };
    if (payMode == PAY_RESOURCES) {
        add("coin", getCoinCost(techs));
        add("wood", wood_cost);
        add("essence", essence_cost);
        // Unparsable ore text adds nothing, and a parsed count of 0 is dropped by add.
        if (auto ore = recordformats::parseOrePrice(gem_cost)) add(ore->slot, ore->count);
    } else if (payMode == PAY_POINTS) {
        add("points", cash_cost);
    } else if (payMode == PAY_UNLOCK) {
        add("points", unlock_cash_cost);
    }
    // An unknown pay mode also ends here with an empty list, which looks the same as a free offer.
    return out;
}

}  // namespace dvk
