// What placing a bought object costs: the check of every currency taken,
// the deduction in one player update, the purchase command and the record
// in the player's lists; and what a refused purchase gives back.
#include <algorithm>

#include "game/business/BuyPetCommand.h"
#include "game/business/MoveCommand.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/PlacedPurchaseCommand.h"
#include "game/model/Building.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/services/MapObjectRef.h"
#include "game/util/GameLog.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// The record's concrete type decides which offer is read. A record that is none of the three
// yields null, which takeCost answers by removing the object.
const ShopItem* shopItemOf(const MapObjectRef& view) {
    const auto& record = view.record();
    if (auto* b = dynamic_cast<const PlayerBuilding*>(&record)) return b->shopItem();
    if (auto* p = dynamic_cast<const PlayerProp*>(&record)) return p->shopItem();
    if (auto* p = dynamic_cast<const PlayerPet*>(&record)) return p->shopItem();
    return nullptr;
}

// Matches by address, not by item id, so of two records for the same item only the given one goes.
// A list without the record stays as it is.
template <class T>
void dropRecord(std::vector<std::shared_ptr<T>>& list, const AbstractGamePlayerAssectObject* r) {
    std::erase_if(list, [r](const auto& item) { return item.get() == r; });
}

// Gives back what a refused purchase took, and drops the object and its
// record.
void giveBack(const ResourceChange& taken, std::weak_ptr<iso::IsoMapEntity> weakEntity,
              std::shared_ptr<AbstractGamePlayerAssectObject> record) {
    auto& objects = GameObjectManager::getInstance();
    if (Player* player = objects.activePlayer()) {
        ResourceChange back;
        // The amounts taken are negative, so turning the sign refunds them: coin -50 becomes coin
        // +50.
        for (const auto& [name, amount] : taken) back.add(name, -amount);
        if (!back.empty()) objects.updatePlayerMulit(objects.getModifyValue(back));
        // Which list took the record is not known here, so all four are tried; those that lack it
        // are unchanged.
        dropRecord(player->buildings(), record.get());
        dropRecord(player->props(), record.get());
        dropRecord(player->road_walls(), record.get());
        dropRecord(player->pets(), record.get());
    }
    // The object may be gone by the time the refusal comes; the resources and the record are then
    // still given back. Off a map there is nothing to remove it from, so it is disposed directly,
    // unless that has already happened.
    if (auto entity = weakEntity.lock()) {
        if (iso::Map* map = entity->map())
            map->removeMapObject(entity.get(), true);
        else if (!entity->disposed())
            entity->dispose();
    }
    log::error("purchase of " + (record ? record->itemid() : std::string("?")) +
               " refused: given back");
}

}  // namespace

// Prices become negative changes: 100 coins give coin -100, so one ResourceChange serves for the
// check, the deduction and, negated, the refund. A price of zero adds no entry, so a free offer
// gives an empty change and the buy methods skip the player update.
ResourceChange AreaController::purchaseCost(const ShopItem& item, bool pet) {
    auto& objects = GameObjectManager::getInstance();
    ResourceChange cost;
    const std::int32_t coin = item.getCoinCost(objects.activePlayer());
    if (coin > 0) cost.add("coin", -coin);
    // Wood and ore count for pets only; for a building or prop these fields of the offer do not
    // enter the price.
    if (pet && item.wood_cost > 0) cost.add("wood", -item.wood_cost);
    if (item.essence_cost > 0) cost.add("essence", -item.essence_cost);
    // An empty cost or "0" means no ore is asked. Otherwise the lookup names the ore and its
    // count, and an entry is added only when the name is filled and the count is above zero.
    if (pet && !item.gem_cost.empty() && item.gem_cost != "0") {
        Value field = objects.getGemCostField(item.gem_cost);
        const std::string ore = field["gem_field"].isNullish() ? "" : field["gem_field"].toString();
        const double count = field["cost_count"].toNumber();
        if (!ore.empty() && count > 0) cost.add(ore, -count);
    }
    if (item.cash_cost > 0) cost.add("points", -item.cash_cost);
    return cost;
}

// Prices the offer as a non-pet, so wood and ore are left out. Nothing is deducted.
bool AreaController::checkShopItem(const ShopItem& item) {
    return GameObjectManager::getInstance().checkUserStatus(purchaseCost(item, false), true);
}

// Deducts nothing itself: it fills `taken` and the caller applies it. When it returns false the
// object has already been removed, so the caller has only to return.
bool AreaController::takeCost(const ShopItem* item, bool pet, const EntityPtr& entity,
                              ResourceChange& taken) {
    auto& objects = GameObjectManager::getInstance();
    if (!item) {
        log::error("AreaController: no shop offer for the placed object; it is removed");
        removeObject(entity);
        return false;
    }
    taken = purchaseCost(*item, pet);
    if (!objects.checkUserStatus(taken, true)) {
        removeObject(entity);
        return false;
    }
    return true;
}

bool AreaController::buyBuilding(const EntityPtr& entity, MapObjectRef& view) {
    const ShopItem* item = shopItemOf(view);
    ResourceChange taken;
    // A null offer is turned away here too, which is why `item` can be dereferenced below without
    // a test.
    if (!takeCost(item, false, entity, taken)) return false;
    auto& objects = GameObjectManager::getInstance();
    if (!taken.empty()) objects.updatePlayerMulit(objects.getModifyValue(taken));
    auto record = std::dynamic_pointer_cast<PlayerBuilding>(view.recordPtr());
    // If the record is not a PlayerBuilding, the command gets an empty type and nothing joins the
    // player's list.
    const Building* kind = record ? record->building() : nullptr;
    auto ref = std::dynamic_pointer_cast<MapObjectRef>(entity);
    // Built before the record joins the list: it counts the buildings of its kind.
    auto cmd = std::make_shared<PlacedPurchaseCommand>(
        item->id, kind ? kind->type() : std::string(), ref,
        [taken, weak = std::weak_ptr<iso::IsoMapEntity>(entity), record = view.recordPtr()] {
            // The cost is captured by value because the refusal may come after this method has
            // returned. The object is held weakly, so this callback does not keep it alive; the
            // record is held strongly, so that its address can still be matched in the lists.
            giveBack(taken, weak, record);
        });
    if (item->type() == ShopItem::BUILDING) MoveCommand::showEffectPlaing(view);
    if (Player* player = objects.activePlayer(); player && record)
        player->addPlayerBuilding(record);
    // Runs last, so that a refusal arriving even during this call finds the cost deducted and the
    // record listed, and giveBack can undo both.
    cmd->execute();
    return true;
}

bool AreaController::buyProp(const EntityPtr& entity, MapObjectRef& view) {
    const ShopItem* item = shopItemOf(view);
    ResourceChange taken;
    if (!takeCost(item, false, entity, taken)) return false;
    auto& objects = GameObjectManager::getInstance();
    auto record = std::dynamic_pointer_cast<PlayerProp>(view.recordPtr());
    if (Player* player = objects.activePlayer(); player && record) {
        // Roads and walls are kept in a list of their own, apart from the other props.
        if (entity->isRoad() || entity->isWall())
            player->addRoad_walls(record);
        else
            player->addProps(record);
    }
    // Here the record is listed before the deduction, but both are still done before the command
    // runs, as giveBack needs.
    if (!taken.empty()) objects.updatePlayerMulit(objects.getModifyValue(taken));
    auto ref = std::dynamic_pointer_cast<MapObjectRef>(entity);
    std::make_shared<PlacedPurchaseCommand>(
        item->id, propKindWord(view.kind()), ref,
        [taken, weak = std::weak_ptr<iso::IsoMapEntity>(entity), record = view.recordPtr()] {
            giveBack(taken, weak, record);
        })
        ->execute();
    return true;
}

bool AreaController::buyPet(const EntityPtr& entity, MapObjectRef& view) {
    const ShopItem* item = shopItemOf(view);
    ResourceChange taken;
    // The `true` brings wood and ore into the price.
    if (!takeCost(item, true, entity, taken)) return false;
    auto& objects = GameObjectManager::getInstance();
    if (!taken.empty()) objects.updatePlayerMulit(objects.getModifyValue(taken));
    auto ref = std::dynamic_pointer_cast<MapObjectRef>(entity);
    auto cmd = std::make_shared<BuyPetCommand>(item->id, ref);
    if (Player* player = objects.activePlayer())
        if (auto record = std::dynamic_pointer_cast<PlayerPet>(view.recordPtr()))
            player->addPets(record);
    cmd->execute();
    return true;
}

}  // namespace dvk
