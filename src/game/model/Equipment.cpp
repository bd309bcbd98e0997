/*
 * Binds the attributes of a gear record to its members and derives its cache key, picture address
 * and corps check from them. The picture address is built from the cache key, so both treat
 * quality alike.
 */
#include "game/model/Equipment.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Equipment>& Equipment::fields() {
    static const FieldTable<Equipment> table = [] {
        FieldTable<Equipment> t;
        t.custom("id", recordfields::number("id", &Equipment::id));
        t.field("type", &Equipment::type);
        t.field("corps_id", &Equipment::corps_id);
        t.custom("value", recordfields::number("value", &Equipment::value));
        t.custom("increment", recordfields::number("increment", &Equipment::increment));
        t.custom("critical", recordfields::number("critical", &Equipment::critical));
        return t;
    }();
    return table;
}

std::string Equipment::baseCacheKey(std::int32_t quality) const {
    // An out-of-range quality falls back to 1, so id 7 with quality 6 gives "7_1".
    if (quality < 1 || quality > 5) quality = 1;
    return std::to_string(id) + "_" + std::to_string(quality);
}

std::string Equipment::pictureUrl(const MapConfig& config, std::int32_t quality) const {
    return config.getEquipmentAssectUrl(baseCacheKey(quality));
}

bool Equipment::fitsCorps(std::int32_t corpsId) const {
    // The list is split anew on each call and compared as text, entry by entry, so corps 1 does
    // not match an entry "12".
    for (const auto& c : recordformats::splitList(corps_id))
        if (c == std::to_string(corpsId)) return true;
    return false;
}

}  // namespace dvk
