/*
 * Connects an owned prop to its static and shop records through its item id. Lookups run on each
 * call, and a missing static record turns into an empty cache key or a sale value of 0.
 */
#include "game/model/player/PlayerProp.h"

#include "game/model/Prop.h"
#include "game/model/player/ModelLookups.h"

namespace dvk {

std::int32_t PlayerProp::NEW_PLAYER_PROP_COUNTER = 0;

const FieldTable<PlayerProp>& PlayerProp::fields() {
    static const FieldTable<PlayerProp> table = [] {
        FieldTable<PlayerProp> t;
        t.inherit(AbstractGamePlayerAssectObject::fields()).field("is_sold", &PlayerProp::is_sold);
        return t;
    }();
    return table;
}

// The counter itself counts up and only the serial is negated: the first prop gets -1, which
// cannot equal the positive serials of pets and garbage.
PlayerProp::PlayerProp() : AbstractGamePlayerAssectObject(-(++NEW_PLAYER_PROP_COUNTER)) {}

const Prop* PlayerProp::prop() const {
    return lookups::prop(itemid());
}

std::string PlayerProp::base_cache_key() const {
    const Prop* record = prop();
    return record ? record->base_cache_key : std::string();
}

std::int32_t PlayerProp::sellMoneyValue() const {
    const Prop* record = prop();
    return record ? record->coin_destroy : 0;
}

const ShopItem* PlayerProp::shopItem() const {
    return lookups::shopItemByItemId(itemid());
}

}  // namespace dvk
