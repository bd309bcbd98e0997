/*
 * Binds the item record to its fields, builds its picture addresses and decides whether a limited
 * offer is over. Some fields can also be reached by a camel-case alias. The picture methods depend
 * on base_cache_key, and the expiry check on is_limited, start_date and duration, so these must be
 * loaded first.
 */
#include "game/model/Item.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Item>& Item::fields() {
    static const FieldTable<Item> table = [] {
        FieldTable<Item> t;
        t.inherit(AbstractStaticGameObject::fields());
        t.field("data_type", &Item::data_type);
        t.custom("number", recordfields::number("number", &Item::number));
        t.custom("ratio_cash", recordfields::number("ratio_cash", &Item::ratio_cash));
        t.field("base_cache_key", &Item::base_cache_key);
        // A second name for the field bound just above; both lead to the same member.
        t.alias("baseCacheKey", "base_cache_key");
        t.custom("in_store", recordfields::number("in_store", &Item::in_store));
        t.alias("inStore", "in_store");
        t.custom("is_consumable", recordfields::number("is_consumable", &Item::is_consumable));
        t.alias("isConsumable", "is_consumable");
        t.custom("is_loot", recordfields::number("is_loot", &Item::is_loot));
        t.alias("isLoot", "is_loot");
        t.custom("is_streamable", recordfields::number("is_streamable", &Item::is_streamable));
        t.alias("isStreamable", "is_streamable");
        t.custom("is_limited", recordfields::number("is_limited", &Item::is_limited));
        t.custom("duration", recordfields::number("duration", &Item::duration));
        t.field("start_date", &Item::start_date);
        t.alias("startDate", "start_date");
        t.custom("attack", recordfields::number("attack", &Item::attack));
        t.custom("defense", recordfields::number("defense", &Item::defense));
        t.custom("effective_level",
                 recordfields::number("effective_level", &Item::effective_level));
        t.alias("effectiveLevel", "effective_level");
        t.custom("sell_coin", recordfields::number("sell_coin", &Item::sell_coin));
        return t;
    }();
    return table;
}

// With the address "shop", type "car" and key "k1" this gives "shop/car/k1" followed by the movie
// extension. The slash is added here, so the address should come without one at its end.
std::string Item::getShopImage(std::string_view shopAssetsUrl) const {
    return std::string(shopAssetsUrl) + "/" + type() + "/" + base_cache_key +
           MapConfig::MOVIE_EXTENSION;
}

std::string Item::getLootImage(std::string_view lootIconsTemplate) const {
    return recordformats::fillTemplate(lootIconsTemplate, base_cache_key);
}

std::string Item::getLootImage(const MapConfig& config) const {
    return getLootImage(config.getValue("loot_icons_url"));
}

bool Item::isExpired(double localNowMs, const std::function<double(const Value&)>& toLocal) const {
    // An unlimited item never expires, and toLocal is not called for it, so its start_date may be
    // blank.
    if (is_limited == 0) return false;
    // The caller's toLocal converts the start date, which must land on the same clock as
    // localNowMs for the comparison to hold.
    return recordformats::limitedOfferExpired(localNowMs, toLocal(Value(start_date)), duration);
}

}  // namespace dvk
