#pragma once
// The arena rank reward the gateway keeps for a player: made once, at his
// first arena result, for the rank he then holds, and handed out once, by the
// next LoadNecessary (see server/README.md).

#include <cstdint>
#include <string>

#include "RuleData.h"
#include "runtime/Value.h"

namespace dvk::gateway {

inline constexpr const char* kArenaRewardRecord = "arena_reward";

// The record for a rank: {rank, status: 0, field, count}. The bracket is the
// first PvpReward row in ascending id order whose rank is at least the
// player's (else the last row); its first entry ("Item:id:count") names an
// item whose type is the player field raised. No rows, or a first entry
// that is not an account item, give a field of "" and a count of 0.
Value arenaRewardFor(const RuleData& rules, std::int64_t rank);

}  // namespace dvk::gateway
