#pragma once
// What a battle's result adds to the local copy of the player: the Account
// amounts and the regular reward, the gear or item won, and the pet kind the
// battle unlocked. The result box calls each once.

#include <cstdint>
#include <optional>
#include <string>

#include "game/model/battle/BattleReply.h"

namespace dvk {

// The experience the box shows.
struct ShownExperience {
    std::int32_t player = 0;
    std::int32_t pets = 0;
};

// Adds every Account amount to the player's field of that name (medals,
// "socialxpbad", also reported to the quests) and then the regular coins
// and experience; a field the player lacks is logged and left out.
ShownExperience payBattleRewards(const BattleReward& reward, const RegularReward& regular);

// The gear or item won, as the box shows it: its picture's address and its
// name (either empty when the database lacks the record).
struct WonDrop {
    std::string picture;
    std::string name;
};

// Adds the drop to the player: "Equipment" a piece of gear with the drop's
// fields, "Item" the count to the bag. Other types add nothing (logged).
std::optional<WonDrop> takeBattleDrop(const Value& drop);

// Queues the unlocked pet's notice for when the HUD leaves the battle state
// and notes the kind in the player's unlock list, when the HUD is in it and
// the player owns no pet of the kind. True when it was queued.
bool noteUnlockedPet(const std::string& petKindId);

}  // namespace dvk
