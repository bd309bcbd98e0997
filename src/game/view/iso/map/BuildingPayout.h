#pragma once
// Adding an amount of an item to the active player: the item's type names
// the player field ("gem0": the field the shown player's own ore names).

#include <cstdint>
#include <string>

namespace dvk {

class PlayerBuilding;

// The player field an item adds to, or empty (an item that adds nothing).
// Throws std::invalid_argument when no item has that id.
std::string playerFieldForItem(const std::string& itemId);
// Adds the amount; a bad item is logged with the building, its record and
// the field, and adds nothing (false).
bool addItemToPlayer(const std::string& itemId, std::int32_t amount, const PlayerBuilding& source,
                     const char* field);

}  // namespace dvk
