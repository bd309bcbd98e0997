#pragma once
// The gateway's battle rule: a deterministic fight of two 3 x 3 grids that
// yields the battle script the client plays back. Every amount the script
// names is applied here in the order the playback applies it (formation
// heal, formation skill, crit self-damage, the blow, crit effects, crit
// heal, counter-blow), so the client's health ends where the outcome says.
// See server/README.md.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "runtime/Value.h"

namespace dvk::gateway {

struct Fighter {
    std::string itemid;
    std::int64_t health = 1;  // the current health
    std::int64_t attack = 1;
    std::int64_t armor = 0;
    // As the playback computes it for this side and battle; 0 (or less than
    // `health`): the starting health.
    std::int64_t maxHealth = 0;
    int corps = 0;
    int critSkill = 0;  // the kind's CritSkill id; 0 for none
};

using BattleGrid = std::array<std::optional<Fighter>, 9>;

// A CritSkill row as the rule uses it.
struct CritSkillRule {
    double ratio = 1;
    int effectUnit = 1;  // how many fighters its per-cell effects reach
    std::int64_t energy = 0;
};

// What the attackers' formation gives when its corps rule is met; all zero
// otherwise.
struct FormationPower {
    int skillId = 0;  // the ZhenFaSkill cast (1 damage, 2 attack up, 3 defence up, 4 heal)
    int activateRound = 1;
    int targets = 9;
    double damagePercent = 0;   // the attackers' blows are that much stronger
    double defensePercent = 0;  // blows on the attackers are that much weaker
    double regHpPercent =
        0;  // of its maximum, each living attacker regains every round after the first
};

struct BattleSetup {
    BattleGrid attackers;
    BattleGrid defenders;
    std::map<int, CritSkillRule> crits;  // by CritSkill id
    // corps -> the corps it strikes badly: such a target, surviving, strikes back
    std::map<int, int> badTarget;
    FormationPower formation;
};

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
    static constexpr std::int64_t kEnergyPerBlow = 10;
    static constexpr std::int64_t kMaxEnergy = 100;
    // One blow's damage: attack less half the target's armour, at least 1.
    static std::int64_t damage(const Fighter& striker, const Fighter& target);
    static BattleResult fight(BattleSetup setup);
    // A plain fight: no crit skills, counter-blows or formation percentages;
    // the formation skill `formationSkill` (0 for none) cast in round 1.
    static BattleResult fight(const BattleGrid& attackers, const BattleGrid& defenders,
                              int formationSkill = 0);
};

}  // namespace dvk::gateway
