#pragma once
// The gateway's battle rule: a deterministic fight of two 3 x 3 grids that
// yields the battle script the client plays back. See server/README.md.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Value.h"

namespace dvk::gateway {

struct Fighter {
    std::string itemid;
    std::int64_t health = 1;
    std::int64_t attack = 1;
    std::int64_t armor = 0;
};

using BattleGrid = std::array<std::optional<Fighter>, 9>;

struct BattleResult {
    bool attackerWon = false;
    Value battleInfo = Value::array();  // the steps
    Value winer = Value::object();      // {winer, army}
    BattleGrid attackersAfter;
    BattleGrid defendersAfter;
};

class BattleRule {
public:
    static constexpr int kMaxRounds = 30;
    // One blow's damage: attack less half the target's armour, at least 1.
    static std::int64_t damage(const Fighter& striker, const Fighter& target);
    // Formation skills the attackers' formation shows in the first step: 2
    // (attack up) and 3 (defence up). The rule does not change a blow for
    // them, so a shown skill leaves the fight as it is.
    static bool showsFormationSkill(int skillId) { return skillId == 2 || skillId == 3; }
    // `attackerSkillId` is the formation skill of the attackers' formation
    // (0 for none).
    static BattleResult fight(BattleGrid attackers, BattleGrid defenders, int attackerSkillId = 0);
};

}  // namespace dvk::gateway
