#pragma once
// The client-side grant of an "Item" reward: the item record's `type` names
// the player field the count raises; a type holding "gem" names an ore slot
// ("gem0" to "gem4") that the player's ore order turns into an ore; "bond"
// items go to the bag. Returns false (logged) when the item or its field is
// unknown; the player is then unchanged.

#include <cstdint>
#include <string>

namespace dvk {

bool grantItemReward(std::int32_t itemId, std::int32_t count);

}  // namespace dvk
