/*
 * Builds the shared field table for an expansion block, storing the id as text and the coordinates
 * as numbers.
 */
#include "game/model/ExtendMapInfo.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ExtendMapInfo>& ExtendMapInfo::fields() {
    static const FieldTable<ExtendMapInfo> table = [] {
        FieldTable<ExtendMapInfo> t;
        t.field("id", &ExtendMapInfo::id);
        t.custom("iso_x", recordfields::number("iso_x", &ExtendMapInfo::iso_x));
        t.custom("iso_y", recordfields::number("iso_y", &ExtendMapInfo::iso_y));
        // Goes through the setter because the member behind it is private and holds parsed
        // placements, not the attribute's text.
        t.setter<std::string>("info", [](ExtendMapInfo& e, std::string v) { e.setInfo(v); });
        t.setter<std::string>("specialThings",
                              [](ExtendMapInfo& e, std::string v) { e.setSpecialThings(v); });
        return t;
    }();
    return table;
}

}  // namespace dvk
