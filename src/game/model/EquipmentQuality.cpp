/*
 * Binds the per-slot factors of a quality record to their members and picks one by slot name. A
 * new slot needs both an entry in the field table and a branch in the lookup.
 */
#include "game/model/EquipmentQuality.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<EquipmentQuality>& EquipmentQuality::fields() {
    static const FieldTable<EquipmentQuality> table = [] {
        FieldTable<EquipmentQuality> t;
        t.custom("id", recordfields::number("id", &EquipmentQuality::id));
        t.custom("ring", recordfields::number("ring", &EquipmentQuality::ring));
        t.custom("shoes", recordfields::number("shoes", &EquipmentQuality::shoes));
        t.custom("armor", recordfields::number("armor", &EquipmentQuality::armor));
        t.custom("weapon", recordfields::number("weapon", &EquipmentQuality::weapon));
        return t;
    }();
    return table;
}

std::int32_t EquipmentQuality::factorFor(std::string_view slot) const {
    // The match is exact and case-sensitive: "ring" finds its factor, "Ring" falls through to 0.
    if (slot == "ring") return ring;
    if (slot == "shoes") return shoes;
    if (slot == "armor") return armor;
    if (slot == "weapon") return weapon;
    return 0;
}

}  // namespace dvk
