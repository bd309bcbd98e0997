#pragma once
// The blow being played: its two fighters, its amounts and what the step
// carries beside it. The scene holds one and overwrites it for every blow;
// a counter-blow swaps its fighters in place. `seq` numbers the blows of a
// battle, so that a clip's report from an earlier blow is told apart.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/battle/BattleReply.h"
#include "runtime/Value.h"

namespace dvk {

class BattleCharacter;

// What a fighter reads of the blow being played.
struct BattleOrderView {
    BattleCharacter* attackingBattleCharacter = nullptr;
    BattleCharacter* attackedBattleCharacter = nullptr;
    std::int32_t damage = 0;
    std::int32_t skill = 0;
};

struct BattleOrder : BattleOrderView {
    static constexpr const char* AIODER = "AIODER";
    static constexpr const char* PLAYERODER = "PLAYERODER";

    std::uint32_t id = 0;
    std::string type;
    // Counter-damage still to come; 0 once the counter-blow starts.
    std::int32_t back_damage = 0;
    Value buff_debuff = Value::array();
    Value reward = Value::object();
    Value attack = Value::object();
    Value attackBack = Value::object();
    // Player-side orders only.
    std::optional<FormationSkillCast> zhenfaSkill;
    std::optional<FormationHeal> zhenfaRevert;
    std::int32_t round = 0;
    std::int32_t attacker_energy = 0;
    std::int32_t defenser_energy = 0;
    std::vector<SkillEffectEntry> skillEffects;
    // The blow's number in its battle; 0 before the first.
    std::uint64_t seq = 0;

    bool hasFighters() const { return attackingBattleCharacter && attackedBattleCharacter; }
    // Takes a blow of the script: its amounts, with the effect damages of
    // crit skills 1 and 5 added to the damage. Without a blow: no amounts.
    void takeBlow(const std::optional<BattleBlow>& blow);
};

inline void BattleOrder::takeBlow(const std::optional<BattleBlow>& blow) {
    damage = blow ? blow->damage : 0;
    back_damage = blow ? blow->back_damage : 0;
    skill = blow ? blow->skill : 0;
    skillEffects = blow ? blow->skillEffects : std::vector<SkillEffectEntry>{};
    if (skill == 1 || skill == 5)
        for (const SkillEffectEntry& e : skillEffects) damage += e.damage;
}

}  // namespace dvk
