#pragma once
// The static record of a building kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticMapObject.h"
#include "game/model/RecordFormats.h"
#include "game/util/MapConfig.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct Building : AbstractStaticMapObject {
    static constexpr const char* kClassName = "Building";

    std::string base_cache_key;
    std::int32_t population_limit_add = 0;
    std::int32_t population_add = 0;
    std::int32_t slot_qty = 0;
    std::string slot_name;
    std::string slot_cash_cost;
    std::string second_slot_autofill;
    std::string input_id;
    std::string build_exp;
    std::int32_t coin_destroy = 0;
    std::int32_t build_energy_cost = 0;
    std::int32_t total_construct_step = 0;
    std::int32_t harvest_energy_cost = 0;
    std::int32_t be_help_id = 0;
    std::string level_exp;
    std::string invade_reward;
    std::string upgrade;

    static constexpr const char* HOUSE = "house";
    static constexpr const char* INDUSTRY = "industry";
    static constexpr const char* MILITARY = "military";
    static constexpr const char* GOVERNMENT = "government";
    static constexpr const char* MARKET = "market";
    static constexpr const char* HERO = "hero";
    static constexpr const char* ACADEMY = "academy";

    static constexpr const char* OUTPUT_TYPE_DIAMOND = "diamond";
    static constexpr const char* OUTPUT_TYPE_ESSENCE = "essence";
    static constexpr const char* OUTPUT_TYPE_COIN = "coin";
    static constexpr const char* OUTPUT_TYPE_WOOD = "wood";
    static constexpr const char* OUTPUT_TYPE_PET = "pet";
    static constexpr const char* OUTPUT_TYPE_RUBY = "ruby";
    static constexpr const char* OUTPUT_TYPE_AGATE = "agate";
    static constexpr const char* OUTPUT_TYPE_CRYSTAL = "crystal";
    static constexpr const char* OUTPUT_TYPE_TOPAZ = "topaz";
    static constexpr const char* OUTPUT_TYPE_GEM = "gem0";

    // shop_assets_url + "/building/" + key + "_SE" + movie extension.
    std::string getShopImage(std::string_view shopAssetsUrl) const;
    std::string getShopImage(const MapConfig& config) const;

    // The product of building level n (entry n-1 of input_id); empty when not listed.
    std::string productIdForLevel(std::int32_t level) const;
    // The experience paid when construction step n completes; 0 when not listed.
    std::int32_t buildExpForStep(std::int32_t step) const;
    // The BuildingUpgrade id used to upgrade from level L (entry L); empty at the highest level.
    std::string upgradeIdFromLevel(std::int32_t level) const;
    // True when the level equals (or passes) the number of upgrade entries.
    bool isAtHighestLevel(std::int32_t level) const;
    // What an invader takes: the first entry of invade_reward; none for "0".
    std::optional<recordformats::ItemCount> invadeReward() const;

    const char* className() const override { return kClassName; }
    static const FieldTable<Building>& fields();
};

}  // namespace dvk
