/*
 * Gives the player model read access to the game database without exposing the manager behind it.
 * The single-row functions wrap their id in a RecordKey and hand back the pointer the table gives,
 * so callers must test it for null. The scans return a new list of row pointers, not copies of the
 * rows.
 */
#include "game/model/player/ModelLookups.h"

#include "game/model/player/GameObjectManager.h"

namespace dvk::lookups {

namespace {

// Asked for on each call, so this file holds no reference of its own between calls.
const GameDatabase& db() {
    return GameObjectManager::getInstance();
}

// Keeps the iteration order of the index, which getLevelsInfo in Player.cpp depends on.
template <class T>
std::vector<const T*> rowsOf(const RecordIndex<T>& table) {
    std::vector<const T*> rows;
    rows.reserve(table.size());
    for (const auto& entry : table) rows.push_back(entry.second);
    return rows;
}

}  // namespace

const Building* building(std::string_view id) {
    return db().getBuildingById(RecordKey(id));
}
const Pet* pet(std::string_view id) {
    return db().getPetById(RecordKey(id));
}
const Product* product(std::string_view id) {
    return db().getProductById(RecordKey(id));
}
const PetUpgradeCost* petUpgradeCost(std::string_view id) {
    return db().petUpgradeCostMapByItemId(RecordKey(id));
}
const Prop* prop(std::string_view id) {
    return db().getPropById(RecordKey(id));
}
const Garbage* garbage(std::string_view id) {
    return db().getGarbageById(RecordKey(id));
}
const ShopItem* shopItemByItemId(std::string_view itemId) {
    return db().getShopItemByItemId(RecordKey(itemId));
}
const Level* level(std::int32_t id) {
    return db().getlevelById(RecordKey(id));
}
const Tech* tech(std::int32_t id) {
    return db().getTechById(RecordKey(id));
}
const Gem* gem(std::string_view oreName) {
    return db().getGemById(RecordKey(oreName));
}
const Equipment* equipment(std::string_view id) {
    return db().getEquipmentById(RecordKey(id));
}
const EquipmentQuality* equipmentQuality(std::int32_t id) {
    return db().getEquipmentQualityById(RecordKey(id));
}
const PetLevel* petLevel(std::int32_t id) {
    return db().getPetLevelById(RecordKey(id));
}
const PVEBattleMap* battleMap(std::int32_t id) {
    return db().getBattleMapById(RecordKey(id));
}
const Item* item(std::string_view idOrName) {
    return db().getItemById(RecordKey(idOrName));
}
const Skill* skill(std::string_view id) {
    return db().getSkillById(RecordKey(id));
}

// A row's one-based position in this list serves as its level id in Player::getLevelsInfo.
std::vector<const Level*> levels() {
    return rowsOf(db().getLevels());
}
// The database already hands this one over as a list, so rowsOf is not needed.
std::vector<const ActivityGiftbag*> activityGiftbags() {
    return db().getActivityGiftbagAll();
}
std::vector<const Product*> products() {
    return rowsOf(db().productMap());
}
std::vector<const PetLevel*> petLevels() {
    return rowsOf(db().petLevelMap());
}

}  // namespace dvk::lookups
