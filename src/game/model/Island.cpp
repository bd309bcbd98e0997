/*
 * Binds an island's record fields and turns its list of map ids into an ordered array. Loading
 * goes through setMapids, and the lookups below read the array it builds.
 */
#include "game/model/Island.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Island>& Island::fields() {
    static const FieldTable<Island> table = [] {
        FieldTable<Island> t;
        t.inherit(AbstractNamedGameObject::fields());
        t.custom("x", recordfields::number("x", &Island::x));
        t.custom("y", recordfields::number("y", &Island::y));
        t.field("v_coin", &Island::v_coin);
        t.field("base_cache_key", &Island::base_cache_key);
        t.field("finishedMapids", &Island::finishedMapids);
        t.field("npc", &Island::npc);
        t.field("boss_name", &Island::boss_name);
        t.field("swap", &Island::swap);
        t.field("needid", &Island::needid);
        // Uses a setter instead of a plain field so that loading the text also rebuilds the array.
        t.setter<std::string>("mapids",
                              [](Island& i, std::string v) { i.setMapids(std::move(v)); });
        return t;
    }();
    return table;
}

void Island::setMapids(std::string text) {
    mapids_ = std::move(text);
    mapIdsArray_.clear();
    std::int32_t index = 0;
    // Numbers the entries from 0 in text order: "101,102" gives {0, "101"} and {1, "102"}. Each id
    // is copied into its own string.
    recordformats::forEachEntry(mapids_, ',', [&](std::string_view id) {
        mapIdsArray_.push_back({index++, std::string(id)});
    });
}

std::string Island::lastMapId() const {
    return mapIdsArray_.empty() ? std::string() : mapIdsArray_.back().mid;
}

bool Island::hasMap(std::string_view mapId) const {
    for (const auto& m : mapIdsArray_)
        if (m.mid == mapId) return true;
    return false;
}

}  // namespace dvk
