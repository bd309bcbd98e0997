#pragma once
// The database rows the player model reads, taken from the registry's
// tables. Misses give null; scans give rows in table order.

#include <cstdint>
#include <string_view>
#include <vector>

namespace dvk {

struct ActivityGiftbag;
struct Building;
struct Equipment;
struct EquipmentQuality;
struct Garbage;
struct Gem;
struct Item;
struct Level;
struct PVEBattleMap;
struct Pet;
struct PetLevel;
struct PetUpgradeCost;
struct Product;
struct Prop;
struct ShopItem;
struct Skill;
struct Tech;

namespace lookups {

const Building* building(std::string_view id);
const Pet* pet(std::string_view id);
const Product* product(std::string_view id);
const PetUpgradeCost* petUpgradeCost(std::string_view id);
const Prop* prop(std::string_view id);
const Garbage* garbage(std::string_view id);
const ShopItem* shopItemByItemId(std::string_view itemId);
const Level* level(std::int32_t id);
const Tech* tech(std::int32_t id);
const Gem* gem(std::string_view oreName);
const Equipment* equipment(std::string_view id);
const EquipmentQuality* equipmentQuality(std::int32_t id);
const PetLevel* petLevel(std::int32_t id);
const PVEBattleMap* battleMap(std::int32_t id);
// By id or by name.
const Item* item(std::string_view idOrName);
const Skill* skill(std::string_view id);

std::vector<const Level*> levels();
std::vector<const ActivityGiftbag*> activityGiftbags();
std::vector<const Product*> products();
std::vector<const PetLevel*> petLevels();

}  // namespace lookups
}  // namespace dvk
