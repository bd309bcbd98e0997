/*
 * Keeps the active player, the other known players and the bag, and announces changes to them as
 * events. Server values reach the active player through Player's field table, either leniently in
 * refreshActivePlayer or strictly in writeField. Bag gains also raise the package counters, which
 * are kept both on the player and in the local store. Changes are made before the event goes out,
 * so listeners read the new state.
 */
#include "game/model/player/GameObjectManager.h"

#include <cmath>
#include <stdexcept>

#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/GameLog.h"
#include "so/GameShareObjectStorage.h"

namespace dvk {

namespace {

Value emptyBag() {
    // Both lists exist from the start, so a first gain of either kind finds an array to append to.
    return Value::object({{"item", Value::array()}, {"skill", Value::array()}});
}

// Bag ids are numbers or their texts, compared by value.
bool sameId(const Value& a, const Value& b) {
    return a.toString() == b.toString();
}

// A failed read is logged and gives a default Value, so a store error does not stop the counters
// from being read.
Value storedValue(const std::string& key) {
    try {
        return GameShareObjectStorage::getInstance().get(key);
    } catch (const std::exception& e) {
        GameLog::printError("GameObjectManager: local store read failed: ", e.what());
        return Value();
    }
}

// A failed write is logged and swallowed; the value already set on the player stays.
void storeValue(const std::string& key, const Value& value) {
    try {
        GameShareObjectStorage::getInstance().add(key, value);
    } catch (const std::exception& e) {
        GameLog::printError("GameObjectManager: local store write failed: ", e.what());
    }
}

}  // namespace

GameObjectManager::GameObjectManager(Guard g) : Singleton(g) {}

GameObjectManager::~GameObjectManager() = default;

void GameObjectManager::sendUpdate() {
    ActivePlayerUpdateEvent e(ActivePlayerUpdateEvent::UPDATE);
    dispatchEvent(e);
}

void GameObjectManager::sendPackageUpdate(const char* property) {
    ActivePlayerUpdateEvent e(ActivePlayerUpdateEvent::PACKAGE_UPDATE, property);
    dispatchEvent(e);
}

// --- Players ------------------------------------------------------------------

void GameObjectManager::setActivePlayer(std::shared_ptr<Player> player) {
    activePlayer_ = std::move(player);
}

// Bad or unknown keys are logged and skipped here, unlike in updatePlayer, so one of them does not
// stop the rest. The update event is sent even when there is no player or the value is no object.
void GameObjectManager::refreshActivePlayer(const Value& object) {
    if (activePlayer_ && object.isObject()) {
        for (const auto& [key, value] : object.asObject()) {
            // A list key here would append a second copy of an owned list.
            if (Player::isAppendingList(key)) {
                GameLog::print("refreshActivePlayer: skipped list ", key.str());
                continue;
            }
            if (!Player::fields().apply(*activePlayer_, key, value, FillSource::Server))
                FieldTable<Player>::logSkipped(key, FillSource::Server, Player::kClassName);
        }
        // A refresh that carries the level with the experience (the reply
        // metadata of a load) leaves no level-up for the HUD to run, so the
        // level's bounds (next level's experience, energy cap) follow here.
        if (object.has("exp") && object.has("level"))
            activePlayer_->setUserLevelAndMaxEnergy(activePlayer_->exp);
    }
    sendUpdate();
}

// The two checks tell an unknown field name from a value the field cannot take. Both throw, so the
// callers never reach their update event after a failed write.
void GameObjectManager::writeField(Player& player, std::string_view field, const Value& value) {
    if (!Player::fields().has(field))
        throw std::invalid_argument("Player has no field " + std::string(field));
    if (!Player::fields().apply(player, field, value, FillSource::Server))
        throw std::invalid_argument("Player refused " + std::string(field) + " = " +
                                    value.toString());
}

void GameObjectManager::updatePlayer(std::string_view field, const Value& value) {
    if (!activePlayer_) throw std::logic_error("updatePlayer: no active player");
    writeField(*activePlayer_, field, value);
    sendUpdate();
}

// Fields are written one by one with no rollback: if the third is refused, the first two stay
// written and no event is sent. On success a single event covers them all.
void GameObjectManager::updatePlayerMulit(const Value& totals) {
    if (!activePlayer_) throw std::logic_error("updatePlayerMulit: no active player");
    if (totals.isObject())
        for (const auto& [key, value] : totals.asObject()) writeField(*activePlayer_, key, value);
    sendUpdate();
}

// emplace leaves an existing entry alone, so a second player with the same gameuid is ignored.
void GameObjectManager::addPlayer(std::shared_ptr<Player> player) {
    if (!player) return;
    players_.emplace(player->gameuid, std::move(player));
}

// Unlike addPlayer, this puts the new player in place of one already held under the same gameuid.
void GameObjectManager::replacePlayer(std::shared_ptr<Player> player) {
    if (!player) return;
    players_.insert_or_assign(player->gameuid, std::move(player));
}

Player* GameObjectManager::getPlayerByGameUid(std::string_view gameuid) const {
    auto it = players_.find(gameuid);
    // The caller gets a borrowed pointer; the map keeps its share of the ownership, and
    // replacePlayer can release it.
    return it == players_.end() ? nullptr : it->second.get();
}

// --- Bag ------------------------------------------------------------------------

Value GameObjectManager::activePlayerPackage() {
    // The bag is created on first use, so callers get an object even before one has been set.
    if (!bag_.isObject()) bag_ = emptyBag();
    return bag_;
}

void GameObjectManager::setActivePlayerPackage(Value bag) {
    // A bad value leaves the current bag as it was.
    if (!bag.isObject()) {
        GameLog::printError("GameObjectManager: ignored a bag that is not an object: ", bag);
        return;
    }
    bag_ = std::move(bag);
}

// An id the list lacks counts as 0, so callers cannot tell a missing entry from one with a count
// of 0.
double GameObjectManager::getPlayerPackageById(const Value& id, std::string_view type) {
    const Value& list = activePlayerPackage()[type];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (sameId(list[i]["id"], id)) return list[i]["count"].toNumber();
    return 0;
}

Value GameObjectManager::getPackageItemById(const Value& id) {
    const Value& list = activePlayerPackage()["item"];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (sameId(list[i]["id"], id)) return list[i];
    // Null stands for an item the bag lacks.
    return Value(nullptr);
}

Value GameObjectManager::getPlayerskilById(const Value& id) {
    const Value& list = activePlayerPackage()["skill"];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (sameId(list[i]["id"], id)) return list[i];
    return Value(nullptr);
}

// Adds a positive change to an entry or takes a negative one from it, creating or removing the
// entry as needed. A count of 3 with a change of -1 becomes 2; with -3 the entry goes, and with -5
// it goes with a log line. Only the first entry with the id is touched.
void GameObjectManager::updatePlayerPackageById(const Value& id, std::string_view type,
                                                std::int32_t change) {
    Value bag = activePlayerPackage();
    Value* list = bag.asObject().find(type);
    if (!list || !list->isArray()) {
        // A loss on a list the bag lacks has nothing to take from.
        Value fresh = Value::array();
        if (change > 0) fresh.push(Value::object({{"id", id}, {"count", change}}));
        bag.set(type, fresh);
    } else {
        Array& entries = list->asArray();
        bool matched = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!sameId(entries[i]["id"], id)) continue;
            std::int32_t count = entries[i]["count"].toInt32() + change;
            if (count <= 0) {
                if (count < 0)
                    GameLog::print("Bag: count of ", id, " would fall to ", count, "; removed");
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                Value entry = entries[i];
                entry.set("count", count);
            }
            // Set for a removed entry too, and the loop ends at once, since erasing has shifted
            // the later entries.
            matched = true;
            break;
        }
        // A loss for an id the list lacks is ignored; otherwise an entry with a negative count
        // would appear.
        if (!matched && change > 0)
            entries.push_back(Value::object({{"id", id}, {"count", change}}));
    }
    // Only gains move the package counters; a loss changes the bag alone. This call sends UPDATE,
    // so that event precedes the package event below.
    if (change > 0) updatePlayerPackageObj(type, change);
    sendPackageUpdate(type == "skill" ? ActivePlayerUpdateEvent::PACKAGE_SKILL
                                      : ActivePlayerUpdateEvent::PACKAGE_ITEM);
}

// Takes count pieces from an item, or the whole entry when count is -1. From 5 pieces, taking 2
// leaves 3 and taking 5 or more removes the entry. It sends no event, unlike
// updatePlayerPackageById.
void GameObjectManager::removePlayerPackageItem(const Value& id, std::int32_t count) {
    if (!bag_.isObject()) return;
    Value* list = bag_.asObject().find("item");
    if (!list || !list->isArray()) return;
    Array& entries = list->asArray();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!sameId(entries[i]["id"], id)) continue;
        std::int32_t left = count == -1 ? 0 : entries[i]["count"].toInt32() - count;
        if (left <= 0) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            Value entry = entries[i];
            entry.set("count", left);
        }
        return;
    }
}

// Removes the skill's whole entry whatever its count, and sends no event.
void GameObjectManager::removePlayerPackageSkill(const Value& id) {
    if (!bag_.isObject()) return;
    Value* list = bag_.asObject().find("skill");
    if (!list || !list->isArray()) return;
    Array& entries = list->asArray();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (sameId(entries[i]["id"], id)) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void GameObjectManager::updateUnlockItemList(const Value& itemId) {
    // The test keeps each id in the list once, with ids compared by their text.
    if (!isInUnlockList(itemId)) unlockItemList.push(itemId);
}

bool GameObjectManager::isInUnlockList(const Value& itemId) const {
    for (std::size_t i = 0; i < unlockItemList.size(); ++i)
        if (unlockItemList[i].toString() == itemId.toString()) return true;
    return false;
}

// --- Counters -------------------------------------------------------------------

Value GameObjectManager::getPlayerPackageObj() {
    Value stored = storedValue(PACKAGE_OBJ_KEY);
    // Stored counters win only while their total is above 0; otherwise the player's own are used,
    // or zeros without a player.
    if (stored.isObject() && stored["total"].toInt32() > 0) return stored;
    if (activePlayer_) return activePlayer_->packageObj;
    return Value::object({{"item", 0}, {"equipment", 0}, {"pet", 0}, {"total", 0}});
}

void GameObjectManager::updatePlayerPackageObj(std::string_view type, std::int32_t change) {
    // Read before anything is written, because the starting figures may come from the store and
    // not from the player. With a stored item count of 4 and total of 10, a gain of 2 writes 6 and
    // 12. Results below 0 become 0.
    Value inForce = getPlayerPackageObj();
    if (activePlayer_) {
        Value& own = activePlayer_->packageObj;
        if (!own.isObject()) own = Value::object();
        std::int32_t counter = inForce[type].toInt32() + change;
        std::int32_t total = inForce["total"].toInt32() + change;
        own.set(type, counter < 0 ? 0 : counter);
        own.set("total", total < 0 ? 0 : total);
        storeValue(PACKAGE_OBJ_KEY, own);
    }
    sendUpdate();
}

std::int32_t GameObjectManager::getPlayerUnreleasePetCount() {
    std::int32_t stored = storedValue(UNRELEASE_PET_COUNT_KEY).toInt32();
    // A stored 0 is not taken as an answer; the player's own count decides then.
    if (stored > 0) return stored;
    return activePlayer_ ? activePlayer_->unreleasePetCount : 0;
}

void GameObjectManager::updatePlayerUnreleasePetCount(std::int32_t change) {
    std::int32_t count = getPlayerUnreleasePetCount() + change;
    // The player and the store get the same number, so both sources agree on the next read, even
    // at 0.
    if (activePlayer_) activePlayer_->unreleasePetCount = count;
    storeValue(UNRELEASE_PET_COUNT_KEY, count);
    sendUpdate();
}

// --- Owned pets and gear --------------------------------------------------------

void GameObjectManager::addUserPet(std::shared_ptr<PlayerPet> pet) {
    if (!pet || !activePlayer_) return;
    // The pet joins the player before the count rises, so a listener of the first event already
    // finds it. Two events follow: UPDATE from the counter, then the package event.
    activePlayer_->addPets(std::move(pet));
    updatePlayerUnreleasePetCount(1);
    sendPackageUpdate(ActivePlayerUpdateEvent::PACKAGE_SOLDIER);
}

// The event goes out whether or not a pet was removed; removePet sends it only after a removal.
void GameObjectManager::removePetByDataId(std::int32_t dataid) {
    if (activePlayer_) activePlayer_->removePetByDataId(dataid);
    sendPackageUpdate(ActivePlayerUpdateEvent::PACKAGE_SOLDIER);
}

void GameObjectManager::removePet(const PlayerPet* pet) {
    if (!activePlayer_ || !activePlayer_->removePet(pet)) return;
    sendPackageUpdate(ActivePlayerUpdateEvent::PACKAGE_SOLDIER);
}

void GameObjectManager::addUserEquipment(std::shared_ptr<PlayerEquipment> piece) {
    // Sends no event, and without an active player the piece is not kept.
    if (piece && activePlayer_) activePlayer_->equipment().push_back(std::move(piece));
}

}  // namespace dvk
