#pragma once
// The fighters of a battle as the client's playback builds them: maximum
// health by side and battle (the level rule of the player's own pets, the
// campaign's scaling of a map's enemies), attack, armour, corps and crit
// skill from the pet kind; and what the attackers' formation gives when its
// corps rule is met.

#include <cstdint>
#include <string>
#include <vector>

#include "BattleRule.h"
#include "GameStore.h"
#include "RuleData.h"

namespace dvk::gateway {

class BattleFighters {
public:
    explicit BattleFighters(const RuleData& rules) : rules_(rules) {}

    // A pet's level from its experience: the id before the first PetLevel
    // row whose `battleNum` is above it, the last row's id past them all.
    std::int64_t levelOfExp(double exp) const;
    // The level a player's pets of a kind fight at: the last pet of that
    // kind in his list decides; 1 when he has none.
    std::int64_t kindLevel(const std::vector<ObjectRecord>& pets, const std::string& kind) const;
    // The kind's `health`, raised once by its PetLevel row's factor above level 1.
    std::int64_t healthAtLevel(const std::string& kind, std::int64_t level) const;
    // A campaign map's enemy: raised by the map's PvePetLevel row, unless a
    // boss, a special pet or a kind the map does not list.
    std::int64_t campaignEnemyHealth(const RuleRow& map, const std::string& kind) const;
    // The fighter of a kind at that maximum health; none for a kind without
    // a Pet row or with no health (the playback never sees it stand).
    std::optional<Fighter> fighter(const std::string& kind, std::int64_t maxHealth) const;

    // Whether the kinds meet a formation's `require`: the corps it names,
    // sorted, hold it as one run.
    bool corpsRuleMet(const std::string& require, const std::vector<std::string>& kinds) const;
    // The power of the formation at its level for these troops.
    FormationPower formationPower(std::int64_t formationId, std::int64_t level,
                                  const BattleGrid& troops) const;
    // The crit skills and corps weaknesses of the database.
    void fillRules(BattleSetup& setup) const;

private:
    const RuleData& rules_;
};

}  // namespace dvk::gateway
