/*
 * Binds the attributes of a prop and answers questions about it: its kind range, its shop image
 * path and whether its limited offer is over. The road and wall checks share the numeric form of
 * the inherited type text.
 */
#include "game/model/Prop.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Prop>& Prop::fields() {
    static const FieldTable<Prop> table = [] {
        FieldTable<Prop> t;
        t.inherit(AbstractStaticMapObject::fields());
        t.field("base_cache_key", &Prop::base_cache_key);
        t.field("category", &Prop::category);
        t.custom("in_Store", recordfields::number("in_Store", &Prop::in_Store));
        t.alias("inStore", "in_Store");
        t.custom("is_Limited", recordfields::number("is_Limited", &Prop::is_Limited));
        t.alias("isLimited", "is_Limited");
        t.custom("duration", recordfields::number("duration", &Prop::duration));
        t.field("startDate", &Prop::startDate);
        t.custom("coin_destroy", recordfields::number("coin_destroy", &Prop::coin_destroy));
        return t;
    }();
    return table;
}

std::int32_t Prop::typeCode() const {
    // Text that is not a number reads as 0, which is neither a road nor a wall.
    return recordformats::integer(type());
}

bool Prop::isRoad() const {
    std::int32_t code = typeCode();
    return code >= 1000 && code < 2000;
}

bool Prop::isWall() const {
    return typeCode() >= 2000;
}

std::string Prop::getShopImage(std::string_view shopAssetsUrl) const {
    return std::string(shopAssetsUrl) + "/prop/" + base_cache_key + MapConfig::MOVIE_EXTENSION;
}

std::string Prop::getShopImage(const MapConfig& config) const {
    return getShopImage(config.getValue("shop_assets_url"));
}

bool Prop::isExpired(double localNowMs, const std::function<double(const Value&)>& toLocal) const {
    // An unlimited prop never expires, and its startDate is not even converted.
    if (is_Limited == 0) return false;
    // `duration` counts hours: 24 ends the offer 86400000 ms after its start.
    return recordformats::limitedOfferExpired(localNowMs, toLocal(Value(startDate)), duration);
}

}  // namespace dvk
