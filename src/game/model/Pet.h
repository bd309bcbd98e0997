#pragma once
// The static record of a pet kind, the fighting unit.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractStaticMapObject.h"
#include "game/model/PetLevel.h"
#include "game/model/RecordFormats.h"
#include "game/util/MapConfig.h"
#include "runtime/FieldTable.h"
#include "runtime/Value.h"

namespace dvk {

struct Pet : AbstractStaticMapObject {
    static constexpr const char* kClassName = "Pet";

    double health = 0;
    std::int32_t armor = 0;
    double level = 0;
    std::int32_t corps_id = 0;
    std::string CritSkill;
    std::string upgrade_cost;
    std::int32_t is_special = 0;
    std::int32_t defence_grid_width = 0;
    std::int32_t coin_destroy = 0;
    std::string base_cache_key;
    double proportion = 0;
    std::int32_t attack_aid = 0;
    std::int32_t attack_type = 0;
    std::int32_t sell_coin = 0;
    std::string research;

    static constexpr std::int32_t ZHANCUI_PROFESSION = 1;
    static constexpr std::int32_t BISHOU_PROFESSION = 2;
    static constexpr std::int32_t WUSHIMAO_PROFESSION = 3;
    static constexpr std::int32_t SHUI_TYPE = 1;
    static constexpr std::int32_t HUO_TYPE = 2;
    static constexpr std::int32_t TU_TYPE = 3;
    static constexpr std::int32_t QI_TYPE = 4;

    // shop_assets_url + "/pets/" + key + movie extension.
    std::string getShopImage(std::string_view shopAssetsUrl) const;
    std::string getShopImage(const MapConfig& config) const;

    // Values at a pet level L with the PetLevel row of that level; a level of
    // 1 or below (or no row) gives the stored values.
    std::int32_t getLevelHelth(std::int32_t level, const PetLevel* row) const;
    std::int32_t getLevelArmor(std::int32_t level, const PetLevel* row) const;
    std::int32_t getATK(std::int32_t level, const PetLevel* row) const;
    // The attack at level 1.
    std::int32_t ATK() const;

    // The PetUpgradeCost id of academy upgrade n (entry n-1 of upgrade_cost).
    std::string upgradeCostIdFor(std::int32_t n) const {
        return recordformats::perLevelEntry(upgrade_cost, n);
    }
    std::string critSkillCaptionKey() const { return "CritSkill_" + CritSkill; }

    const char* className() const override { return kClassName; }
    static const FieldTable<Pet>& fields();
};

}  // namespace dvk
