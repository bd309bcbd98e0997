#pragma once
// The reward-row lookups over the game records, the active player's ore row
// and the picture component, for the screens that show reward pictures.

#include "game/util/icons/RewardRecords.h"

namespace dvk {

RewardRecords gameRewardRecords();

}  // namespace dvk
