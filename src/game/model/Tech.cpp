/*
 * Binds the columns of a technology and reads its per-level lists. The lists stay as text in the
 * record and are taken apart on each call, so a changed string takes effect at once.
 */
#include "game/model/Tech.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Tech>& Tech::fields() {
    static const FieldTable<Tech> table = [] {
        FieldTable<Tech> t;
        t.custom("id", recordfields::number("id", &Tech::id));
        t.custom("type", recordfields::number("type", &Tech::type));
        t.custom("unlock_level", recordfields::number("unlock_level", &Tech::unlock_level));
        t.field("values", &Tech::values);
        t.field("coin_cost", &Tech::coin_cost);
        t.field("main_city_levels", &Tech::main_city_levels);
        t.field("unlock_battleids", &Tech::unlock_battleids);
        return t;
    }();
    return table;
}

// Counts only `values`; the other lists may be shorter or longer, so a level within this limit can
// still lack a price or a lock.
std::int32_t Tech::maxLevel() const {
    return static_cast<std::int32_t>(recordformats::splitList(values).size());
}

double Tech::valueAt(std::int32_t level) const {
    auto v = recordformats::perLevelEntry(values, level);
    // A missing entry is caught before the conversion: with two entries, level 3 gives 0.
    return v.empty() ? 0 : recordformats::number(v);
}

std::int32_t Tech::coinCostAt(std::int32_t level) const {
    return recordformats::integer(recordformats::perLevelEntry(coin_cost, level));
}

std::int32_t Tech::mainCityLevelAt(std::int32_t level) const {
    return recordformats::integer(recordformats::perLevelEntry(main_city_levels, level));
}

// Returned as text without conversion, so an empty entry stays empty instead of becoming 0.
std::string Tech::unlockBattleIdAt(std::int32_t level) const {
    return recordformats::perLevelEntry(unlock_battleids, level);
}

}  // namespace dvk
