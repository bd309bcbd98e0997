#pragma once
// The rules of choosing a 5 x 5 area of a friend's island to invade: where
// the area sits under the pointer, who fights, and the battle option of a
// click. Kept apart from the pointer tracking so that they can be checked
// on their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IPopupService.h"
#include "runtime/Value.h"

namespace dvk {

struct Pet;

namespace invade {

constexpr int AREA_WIDTH = 5;
constexpr int AREA_LENGTH = 5;
// Fighters beyond this many stay home.
constexpr std::size_t MAX_ENEMIES = 5;
// The message of a click on an area nobody defends, against a friend with no
// pet to send.
constexpr const char* NO_ENEMY_TEXT_KEY = "invade_no_enemy";

struct Corner {
    int x = 0;
    int y = 0;
    bool operator==(const Corner&) const = default;
};

// The area's top-left tile for the pointer's tile, pulled onto the map.
Corner cornerUnder(int tileX, int tileY, int mapWidth, int mapLength);

// `randomBelow(n)` gives an integer in [0, n).
using RandomBelow = std::function<int(int)>;

// The defenders' records in collection order, then the friend's unlockable
// pets (all when two or fewer, else two neighbours in that list from a random
// position) as new records; the first five fight.
std::vector<Value> chooseEnemies(const std::vector<Value>& defenders,
                                 const std::vector<const Pet*>& unlockable,
                                 const RandomBelow& randomBelow);

// The battle option of a click on an allowed area; none when nobody would
// fight (the click is then refused). `petTypeOf` gives the type of the pet
// definition an enemy's `itemid` names.
std::optional<BattleWorldOption> battleOption(const std::string& friendGameUid, Corner corner,
                                              std::vector<Value> enemies,
                                              const std::function<int(const Value&)>& petTypeOf);

// A click on the area: an allowed area with fighters enters the battle; an
// allowed area with none refuses with a message box and the tracking goes
// on; an area not allowed resumes the tracking.
void click(bool allowed, const std::optional<BattleWorldOption>& option, IPopupService& popups,
           const std::function<void(const BattleWorldOption&)>& enterBattle,
           const std::function<void()>& resumeTracking);

}  // namespace invade
}  // namespace dvk
