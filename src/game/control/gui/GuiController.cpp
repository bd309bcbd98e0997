/*
 * Turns requests for game screens into calls on the services, picking the screen where player or
 * map data decides it. The int arguments of the popup openers are not used.
 */
#include "game/control/gui/GuiController.h"

#include <memory>
#include <string>

#include "game/business/UpdateEquipmentCommand.h"
#include "game/control/GameController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/services/IGuiScreens.h"
#include "game/util/GameLog.h"

namespace dvk {

IGuiScreens& GuiController::screens() const {
    return services().screens();
}

void GuiController::openShopPopup(int) {
    services().shop().showShop();
}

void GuiController::openBagPopup(int) {
    screens().openBag();
}

void GuiController::openEquipmentPopup(int) {
    screens().openEquipment();
}

void GuiController::openStrengthenPopup(int) {
    Player* p = GameObjectManager::getInstance().activePlayer();
    // With the strengthen queue already known, the popup opens at once; otherwise, or without an
    // active player, the queue is requested behind a loading display.
    if (p && p->getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN)) {
        services().petEquipment().strengthenChangeTab("");
        services().petEquipment().showStrengthenPopup();
        return;
    }
    // The reply opens the screen once it brings the queue.
    services().root().showAreaLoading("");
    std::make_shared<UpdateEquipmentCommand>(UpdateEquipmentCommand::GETTIMEQUEUE, Value::array(),
                                             Value::array())
        ->execute();
}

void GuiController::openPveMap(std::optional<std::int32_t> islandId) {
    if (!islandId) {
        screens().openWorldMap();
        return;
    }
    const GameObjectManager& db = GameObjectManager::getInstance();
    std::int32_t id = *islandId;
    // An island that no region lists is looked up once more under the id before it: 12 is tried as
    // 11.
    if (!db.getPveWorldMapByIslandId(std::to_string(id))) id -= 1;
    const PveWorldMap* region = db.getPveWorldMapByIslandId(std::to_string(id));
    // An island that no region lists (nor the one before it) still leads to
    // the campaign: the overview opens instead.
    if (!region || !screens().openPveRegion(region->id)) {
        if (!region) GameLog::print("openPveMap: no region lists island ", *islandId);
        screens().openWorldMap();
    }
}

void GuiController::loadHome() {
    // Without an active player nothing is loaded.
    if (Player* p = GameObjectManager::getInstance().activePlayer())
        GameController::getInstance().loadPlayerMap(*p);
}

}  // namespace dvk
