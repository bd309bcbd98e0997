#pragma once
// The storage bag's plain rules: its list (unworn gear, then material and
// energy items), the unit sale price, the pictures of its entries and the
// sale itself, which the bag's sell button and the item menu share.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/player/BagItem.h"

namespace dvk {

class Player;
struct Equipment;

namespace storagerules {

inline constexpr int kPerPage = 9;
inline constexpr std::int32_t kWeaponPrice = 5, kGearPrice = 2, kItemPrice = 1;

// Every piece no pet wears, in the player's order; then the bag's items of
// type "material", then those of type "energy", in bag order. Items
// without an `Item` record are left out.
std::vector<BagItem> bagList(const Player& player);

// Coins per unit: 5 for a weapon, 2 for other gear, 1 for an item.
std::int32_t gearPrice(const std::string& equipmentType);
std::int32_t unitPrice(const BagItem& entry);

// ceil(n / 9).
int pageCount(std::size_t entries);

// The entry's picture: the piece's in its quality, or the item's.
std::string pictureUrl(const BagItem& entry);

// Sells `count` units (gear: always its one piece): takes them from the
// player, sends "SellCommand" and pays the coins. False, with nothing
// changed, for a count of 0 or above what the entry holds.
bool sell(const BagItem& entry, std::int32_t count);

}  // namespace storagerules
}  // namespace dvk
