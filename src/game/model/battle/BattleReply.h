#pragma once
// The battle script: the reply of the battle commands ("battle/PVE",
// "battle/ReplayPVE", "battle/Arena", "battle/Pillage") and the stored
// tutorial scripts, read once from a Value into plain records. In a step, a
// formation record and the outcome "attacker" is the player's side and
// "defenser" the opposing side; inside a blow the two words name the cells
// of the striking and the struck fighter.
//
// Integers may come as numbers or as texts of digits. Bad input is logged
// with the step and the field; a cell outside 0 to 8 reads as NO_CELL, which
// holds no fighter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

struct SkillEffectEntry {
    std::int32_t index = 0;  // a cell on the struck side
    std::int32_t damage = 0;
};

struct BattleBlow {
    static constexpr std::int32_t NO_CELL = -1;
    std::int32_t attacker = NO_CELL;
    std::int32_t defenser = NO_CELL;
    std::int32_t damage = 0;
    std::int32_t back_damage = 0;
    std::int32_t skill = 0;  // the striker's crit skill, 0 for none
    std::vector<SkillEffectEntry> skillEffects;
};

// One entry of a formation skill or heal; the fields the skill's id does not
// use stay 0.
struct FormationEntry {
    std::int32_t index = BattleBlow::NO_CELL;
    std::int32_t damage = 0;
    std::int32_t health_inc = 0;
};

// A formation skill cast at the start of a step by exactly one side; the
// formation skill id sits beside the list.
struct FormationSkillCast {
    std::optional<std::vector<FormationEntry>> attacker;
    std::optional<std::vector<FormationEntry>> defenser;
    std::int32_t attackerSkillId = 0;
    std::int32_t defenserSkillId = 0;

    bool playerCasts() const { return attacker.has_value(); }
    std::int32_t skillId() const { return playerCasts() ? attackerSkillId : defenserSkillId; }
    const std::vector<FormationEntry>& entries() const;
};

// A formation heal at the start of a step, of exactly one side.
struct FormationHeal {
    std::optional<std::vector<FormationEntry>> attacker;
    std::optional<std::vector<FormationEntry>> defenser;

    bool playerHealed() const { return attacker.has_value(); }
    const std::vector<FormationEntry>& entries() const;
};

struct BattleStep {
    std::int32_t round = 0;
    std::int32_t attacker_energy = 0;
    std::int32_t defenser_energy = 0;
    std::optional<FormationSkillCast> zhenfaSkill;
    std::optional<FormationHeal> zhenfaRevert;
    std::optional<BattleBlow> attack;      // the player side's blow
    std::optional<BattleBlow> attackBack;  // the enemy side's blow, after `attack`
};

// A fighter of the winning side by cell: present when the cell held one,
// survived when the entry carries `nowhealth`.
struct OutcomeFighter {
    bool present = false;
    bool survived = false;
    std::int32_t nowhealth = 0;
};

struct BattleOutcome {
    std::string winer;
    std::vector<OutcomeFighter> army;
    bool playerWon() const { return winer == "attacker"; }
};

struct BattleReward {
    // The drop object ("Equipment" or "Item"); null for no drop.
    Value equipment;
    Value Account = Value::object();
    std::int32_t petexp = 0;
    std::string unlockpetid;
    bool hasDrop() const { return equipment.isObject(); }
};

struct RegularReward {
    std::int32_t coin = 0;
    std::int32_t exp = 0;
};

struct BattleReply {
    std::vector<BattleStep> battleInfo;
    std::optional<BattleOutcome> winer;
    BattleReward battleReward;
    RegularReward regularReward;
    // Read by their own handlers as they come.
    Value pve;
    Value battletimequeue;
    Value userPet;
    Value friend_army;
    Value friend_zhenfa;
    Value pillage;

    // A reply object; anything else reads as an empty script (logged).
    static BattleReply read(const Value& reply);
    // A tutorial script: a JSON list of steps, played as a reply with no
    // other key; none (logged) when the text is no JSON list.
    static std::optional<BattleReply> readTutorial(std::string_view json);
    // One step, for the reader and its tests; `step` names it in log lines.
    static BattleStep readStep(const Value& step, std::size_t index);
};

// A JSON text as a Value; undefined (logged) when it is not JSON.
Value valueFromJson(std::string_view json);

}  // namespace dvk
