#pragma once
// The player's own formation changes: upgrade, enabling as the default and
// saving a placement. Each changes the active player's copy first (price,
// level, status, cell list), then sends "battle/UpdateZhenFa"; when the
// command fails, what it changed is given back before the error popup and the
// player stays marked for a resync at the next load.

#include <cstdint>
#include <functional>
#include <string>

#include "game/model/player/FormationPositions.h"

namespace dvk::formationactions {

enum class Result {
    Sent,       // changed locally and sent
    Nothing,    // nothing to do: unchanged default, highest level, no player
    EmptyList,  // "errorCode1401" shown; nothing changed or sent
    CannotPay,  // the price check refused (it showed its own handling)
};

struct Options {
    bool busyScreen = true;          // the editor's saves hold the busy screen
    std::function<void()> followUp;  // runs when the reply succeeds
    std::function<void()> onFailure;  // runs after a failed reply gave everything back
};

// Raises the formation one level for row L's `coin_cost` coins and
// `unlock_level` points. A formation without a record gets one (status 0,
// `cells`, the new level).
Result upgrade(std::int32_t formationId, const FormationPositions& cells, Options options = {});

// Makes the formation the only one with status 1 and stores `cells` in it;
// a success reports the enabling quests (the effect as it was when enabled).
Result enable(std::int32_t formationId, const FormationPositions& cells, Options options = {});

// Stores a changed placement (a new record has status 0 and level 1) and
// sends it with act "updatepetinfo".
Result save(std::int32_t formationId, const FormationPositions& cells, Options options = {});

// Stores the default formation's placement and sends it with act "enabled",
// as the pre-battle popup saves a changed default; no quest progress.
Result autoSave(std::int32_t formationId, const FormationPositions& cells, Options options = {});

// Reports the quest progress of a pet taken from the pet list and placed.
void reportPlacedFromList(const std::string& itemId);

}  // namespace dvk::formationactions
