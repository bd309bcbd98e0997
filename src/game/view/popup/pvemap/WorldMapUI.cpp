/*
 * Links an overview entry to its region: a click shows the region's map through the manager, and
 * updateView recomputes whether the player is there.
 */
#include "game/view/popup/pvemap/WorldMapUI.h"

#include "game/model/PveWorldMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"

namespace dvk {

const std::string& WorldMapUI::name() const {
    return map_->name;
}

void WorldMapUI::onClick() {
    PveMapPopupManager::getInstance().showSpecPopup(map_->name);
}

void WorldMapUI::updateView() {
    const GameObjectManager& db = GameObjectManager::getInstance();
    Player* p = db.activePlayer();
    // Without an active player or a battle status, region is null and the flag becomes false.
    const PveWorldMap* region =
        p && p->pveBattleStatus
            ? db.getPveWorldMapByIslandId(std::to_string(p->pveBattleStatus->nowislandid))
            : nullptr;
    current_ = region && region->id == map_->id;
}

}  // namespace dvk
