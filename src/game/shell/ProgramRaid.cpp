// The raid gate in the program: a click on it queues the raid's levels
// popup when the player holds its entry record, else its entry popup; an
// Attack starts the raid battle through the world switcher, which has no
// raid battle yet, so a box names it.
#include "game/Game.h"
#include "game/WorldSwitcher.h"
#include "game/model/player/GameObjectManager.h"
#include "game/shell/ProgramParts.h"
#include "game/util/GameLog.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "game/view/popup/RaidLevelPopup.h"
#include "game/view/popup/RaidPopup.h"

namespace dvk {

void ProgramParts::connectRaid() {
    RaidLevelPopup::setStartBattle([this](int raidId, int raidLevelId) {
        game->world().startRaidBattle(raidId, raidLevelId);
        screens.open("Raid battle",
                     "raid " + std::to_string(raidId) + ", level " + std::to_string(raidLevelId));
    });
    MapObjectViewLinks::getInstance().openRaid = [](std::int32_t raidId, bool hasState) {
        const Raid* raid = GameObjectManager::getInstance().raidMap().find(raidId);
        if (!raid) {
            GameLog::printError("raid gate: no raid ", raidId);
            return;
        }
        if (hasState)
            RaidLevelPopup::open(*raid);
        else
            RaidPopup::open(*raid);
    };
}

}  // namespace dvk
