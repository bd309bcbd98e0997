#pragma once
// A battle skill, also sold in the shop and kept in the bag.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractNamedGameObject.h"
#include "runtime/FieldTable.h"
#include "runtime/Value.h"

namespace dvk {

struct Skill : AbstractNamedGameObject {
    static constexpr const char* kClassName = "Skill";

    std::string base_cache_key;
    std::int32_t animation_id = 0;
    std::int32_t rounds = 0;
    std::int32_t target_number = 0;
    std::int32_t unlock_level = 0;
    double value = 0;
    std::int32_t weight = 0;
    std::int32_t property = 0;
    std::int32_t count = 0;
    std::string side;
    std::string effectUnit;

    // Set by battle playback on its own copy.
    bool skillRealease = false;
    Value notForAttackBattleCharacter;
    Value attack = Value::array();

    const char* className() const override { return kClassName; }
    static const FieldTable<Skill>& fields();
};

}  // namespace dvk
