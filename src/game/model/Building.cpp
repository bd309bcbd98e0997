/*
 * Loads a building's static record and answers questions about its per-level lists. The input_id,
 * build_exp and upgrade columns stay as raw text and are split on each call, so no parsed copy can
 * fall out of step with them. Levels and steps are passed as they are, and the methods turn them
 * into list positions.
 */
#include "game/model/Building.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Building>& Building::fields() {
    static const FieldTable<Building> table = [] {
        FieldTable<Building> t;
        // Adds the footprint, facing and ownership-limit columns, along with the name and identity
        // ones below them.
        t.inherit(AbstractStaticMapObject::fields());
        t.field("base_cache_key", &Building::base_cache_key);
        t.custom("population_limit_add",
                 recordfields::number("population_limit_add", &Building::population_limit_add));
        t.custom("population_add",
                 recordfields::number("population_add", &Building::population_add));
        t.custom("slot_qty", recordfields::number("slot_qty", &Building::slot_qty));
        t.field("slot_name", &Building::slot_name);
        t.field("slot_cash_cost", &Building::slot_cash_cost);
        t.field("second_slot_autofill", &Building::second_slot_autofill);
        t.field("input_id", &Building::input_id);
        t.field("build_exp", &Building::build_exp);
        t.custom("coin_destroy", recordfields::number("coin_destroy", &Building::coin_destroy));
        t.custom("build_energy_cost",
                 recordfields::number("build_energy_cost", &Building::build_energy_cost));
        t.custom("total_construct_step",
                 recordfields::number("total_construct_step", &Building::total_construct_step));
        t.custom("harvest_energy_cost",
                 recordfields::number("harvest_energy_cost", &Building::harvest_energy_cost));
        t.custom("be_help_id", recordfields::number("be_help_id", &Building::be_help_id));
        t.field("level_exp", &Building::level_exp);
        t.field("invade_reward", &Building::invade_reward);
        t.field("upgrade", &Building::upgrade);
        return t;
    }();
    return table;
}

std::string Building::getShopImage(std::string_view shopAssetsUrl) const {
    return std::string(shopAssetsUrl) + "/building/" + base_cache_key + "_SE" +
           MapConfig::MOVIE_EXTENSION;
}

// Declaring getShopImage in this class hides both base overloads, so the MapConfig form has to be
// repeated to stay callable on a Building.
std::string Building::getShopImage(const MapConfig& config) const {
    return getShopImage(config.getValue("shop_assets_url"));
}

std::string Building::productIdForLevel(std::int32_t level) const {
    return recordformats::perLevelEntry(input_id, level);
}

std::int32_t Building::buildExpForStep(std::int32_t step) const {
    // A step that is not listed gives an empty entry, which becomes 0.
    return recordformats::integer(recordformats::perLevelEntry(build_exp, step));
}

std::string Building::upgradeIdFromLevel(std::int32_t level) const {
    // perLevelEntry counts from 1 while upgrades start at level 0, hence the shift. With three
    // entries, level 0 takes the first, level 2 the third, and level 3 gets an empty id.
    return recordformats::perLevelEntry(upgrade, level + 1);
}

bool Building::isAtHighestLevel(std::int32_t level) const {
    // Must agree with upgradeIdFromLevel: with three entries, level 2 can still upgrade and level
    // 3 is the highest.
    return level >= static_cast<std::int32_t>(recordformats::splitList(upgrade).size());
}

std::optional<recordformats::ItemCount> Building::invadeReward() const {
    return recordformats::firstItemCount(invade_reward);
}

}  // namespace dvk
