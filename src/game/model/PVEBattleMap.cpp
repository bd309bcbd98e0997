/*
 * Binds a battle map's record fields and splits its pet and boss lists into ids. The lists stay
 * text in the record and are split again on each request, so callers that ask often should keep
 * the result. isBoss builds on bossIds and so shares its rule for maps without a boss.
 */
#include "game/model/PVEBattleMap.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PVEBattleMap>& PVEBattleMap::fields() {
    static const FieldTable<PVEBattleMap> table = [] {
        FieldTable<PVEBattleMap> t;
        t.inherit(AbstractNamedGameObject::fields());
        t.field("base_cache_key", &PVEBattleMap::base_cache_key);
        t.field("pet_ids", &PVEBattleMap::pet_ids);
        t.field("position", &PVEBattleMap::position);
        // Bound as text, unlike the other boss fields, because it can hold several ids.
        t.field("boss_id", &PVEBattleMap::boss_id);
        t.custom("boss_strenth", recordfields::number("boss_strenth", &PVEBattleMap::boss_strenth));
        t.custom("pet_level", recordfields::number("pet_level", &PVEBattleMap::pet_level));
        t.custom("allie", recordfields::number("allie", &PVEBattleMap::allie));
        t.custom("pet_type", recordfields::number("pet_type", &PVEBattleMap::pet_type));
        t.custom("pet_qty", recordfields::number("pet_qty", &PVEBattleMap::pet_qty));
        t.custom("energy", recordfields::number("energy", &PVEBattleMap::energy));
        t.custom("unlock_level", recordfields::number("unlock_level", &PVEBattleMap::unlock_level));
        t.field("unlock_pet", &PVEBattleMap::unlock_pet);
        t.field("reward", &PVEBattleMap::reward);
        t.field("replay_reward", &PVEBattleMap::replay_reward);
        t.field("equipment", &PVEBattleMap::equipment);
        t.field("reward_item", &PVEBattleMap::reward_item);
        t.field("reward_pet", &PVEBattleMap::reward_pet);
        t.custom("boss_size", recordfields::number("boss_size", &PVEBattleMap::boss_size));
        return t;
    }();
    return table;
}

std::vector<std::string> PVEBattleMap::petIds() const {
    return recordformats::splitList(pet_ids);
}

std::vector<std::string> PVEBattleMap::bossIds() const {
    // A lone "0" stands for no boss. Without this line it would come back as a boss id, and
    // isBoss("0") would be true.
    if (boss_id == "0") return {};
    return recordformats::splitList(boss_id);
}

// Compares whole ids as text: with a boss "123", the kind "12" does not match, and neither does
// "0123".
bool PVEBattleMap::isBoss(std::string_view petKind) const {
    for (const auto& b : bossIds())
        if (b == petKind) return true;
    return false;
}

}  // namespace dvk
