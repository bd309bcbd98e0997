#pragma once
// One battle of the campaign (element `BattleMap`); `id` is a seven-digit map id compared as a
// number.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/AbstractNamedGameObject.h"
#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct PVEBattleMap : AbstractNamedGameObject {
    static constexpr const char* kClassName = "PVEBattleMap";

    std::string base_cache_key;
    std::string pet_ids;
    std::string position;
    std::string boss_id;
    double boss_strenth = 0;
    std::int32_t pet_level = 0;
    std::int32_t allie = 0;
    std::int32_t pet_type = 0;
    std::int32_t pet_qty = 0;
    std::int32_t energy = 0;
    std::int32_t unlock_level = 0;
    std::string unlock_pet;
    std::string reward;
    std::string replay_reward;
    std::string equipment;
    std::string reward_item;
    std::string reward_pet;
    double boss_size = 0;

    // The enemy pet kinds, in the order of `position`.
    std::vector<std::string> petIds() const;
    // The boss kinds; none when `boss_id` is "0".
    std::vector<std::string> bossIds() const;
    bool isBoss(std::string_view petKind) const;

    const char* className() const override { return kClassName; }
    static const FieldTable<PVEBattleMap>& fields();
};

}  // namespace dvk
