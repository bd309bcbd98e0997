#pragma once
// The battle records the starters build: a PVE map's fight, the tutorial
// fights, the armies made from the server's pet objects, and the formations
// a record without them takes before its fighters are built.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/battle/BattleWorldOption.h"
#include "runtime/Value.h"

namespace dvk {

struct PVEBattleMap;

namespace battleoptions {

// Nine cells: each cell of `positions`, in list order, gets a bare pet of the
// next kind of `petIds`; the other cells stay empty. A cell outside 0 to 8 is
// logged and left out.
BattleWorldOption::Army pveEnemies(std::string_view petIds, std::string_view positions);

// The fight (ATTACK_BOSS, or REPLAY_PVE for a replay) of a PVE map held by
// the island `islandId`; the player's side stays empty.
BattleWorldOption pve(const PVEBattleMap& map, std::string islandId, bool replay);
// The same for a map id of the game database; none (logged) when it names
// no map.
std::optional<BattleWorldOption> pve(std::string_view mapId, bool replay);

// One of the three tutorial fights (TUTORIAL_BATTLE1 to 3): enemy formation
// 1, player formation 3, the stored armies as bare pets. None for another
// type.
std::optional<BattleWorldOption> tutorial(std::int32_t type);

// The enemy army of a server army list: an object with `id` becomes a bare
// pet of that kind at the whole-number `level`; anything else an empty cell.
BattleWorldOption::Army petsFromArmy(const Value& army);

// Bare pets of kind ids by cell; 0, "0", null and the empty text leave the
// cell empty.
BattleWorldOption::Army petsOfKinds(const std::vector<Value>& kinds);

// The pet kind ids of an army by cell (0 for an empty cell), as the battle
// commands send them.
Value kindIds(const BattleWorldOption::Army& army);

// The formation record of an id, none when the database has no such row.
std::optional<ZhenXing> formation(std::string_view id);
// The active player's default formation record, none without one.
std::optional<ZhenXing> defaultFormation();

// A side without a formation takes `fallback` (the player's default
// formation); true when a side was filled.
bool fillMissingFormations(BattleWorldOption& option, const std::optional<ZhenXing>& fallback);

}  // namespace battleoptions
}  // namespace dvk
