/*
 * Supplies the throwing defaults of the shop methods and the field table of prices and locks.
 * Number columns go through recordfields::number, while gem_cost stays text because it joins a
 * slot and a count.
 */
#include "game/model/AbstractStaticGameObject.h"

#include <stdexcept>

#include "game/model/RecordFields.h"
#include "game/util/MapConfig.h"

namespace dvk {

std::string AbstractStaticGameObject::getShopImage(std::string_view) const {
    // toString calls the virtual className, so the message names the derived class where that is
    // overridden.
    throw std::logic_error(toString() + " getShopImage() should be overridden!");
}

std::string AbstractStaticGameObject::getShopImage(const MapConfig& config) const {
    // The call dispatches virtually: a derived record's own picture rule answers here, and a
    // record without one throws.
    return getShopImage(config.getValue("shop_assets_url"));
}

// The count is ignored and the base throws for any value, so call this only on records whose class
// overrides it.
bool AbstractStaticGameObject::canPlayerBuyMore(std::int32_t) const {
    throw std::logic_error("This should be implemented in subclasses!");
}

const FieldTable<AbstractStaticGameObject>& AbstractStaticGameObject::fields() {
    using T = AbstractStaticGameObject;
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        t.inherit(AbstractNamedGameObject::fields());
        t.custom("display_order", recordfields::number("display_order", &T::display_order));
        t.custom("coin_cost", recordfields::number("coin_cost", &T::coin_cost));
        t.custom("wood_cost", recordfields::number("wood_cost", &T::wood_cost));
        t.custom("essence_cost", recordfields::number("essence_cost", &T::essence_cost));
        t.field("gem_cost", &T::gem_cost);
        t.custom("cash_cost", recordfields::number("cash_cost", &T::cash_cost));
        t.custom("second_to_output",
                 recordfields::number("second_to_output", &T::second_to_output));
        t.custom("unlock_level", recordfields::number("unlock_level", &T::unlock_level));
        t.alias("unlockLevel", "unlock_level");
        t.custom("min_clan_size", recordfields::number("min_clan_size", &T::min_clan_size));
        t.alias("minClanSize", "min_clan_size");
        t.custom("_unlock_population",
                 recordfields::number("_unlock_population", &T::_unlock_population));
        return t;
    }();
    return table;
}

}  // namespace dvk
