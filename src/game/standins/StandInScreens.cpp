#include "game/standins/StandInScreens.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "runtime/Log.h"

namespace dvk {

// Only the calls that open a screen show a box; the ones that prepare or
// refresh one are logged.
void StandInScreens::called(const char* screen, const std::string& call, bool shows) {
    calls_.push_back(std::string(screen) + ": " + call);
    log::info(std::string(screen) + " (not built yet): " + call);
    if (shows) services().messages().showMessage(screen, nullptr);
}

void StandInScreens::open(const char* screen, const std::string& call) {
    called(screen, call, true);
}

// Production, finish-now, upgrade and research have their screens; the
// action bar reaches these boxes for the rest only.
const char* StandInScreens::buildingScreenName(BuildingScreen s) {
    switch (s) {
        case BuildingScreen::Smelt:
            return "Smelting screen";
        case BuildingScreen::Training:
            return "Training screen";
        default:
            return "Building screen";
    }
}

void StandInScreens::openBuildingScreen(BuildingScreen screen) {
    open(buildingScreenName(screen), "action bar");
}

void StandInScreens::addLevelUpAfterBattle(std::int32_t level) {
    called(LEVEL_UP, "addLevelUpAfterBattle " + std::to_string(level), false);
}

}  // namespace dvk

namespace dvk {

bool StandInScreens::showUnLockInfo(const std::string& petKindId) {
    if (petKindId.empty()) return false;
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (player)
        for (const auto& pet : player->pets())
            if (pet && pet->itemid() == petKindId) return false;
    called(UNLOCKED_PET, "showUnLockInfo " + petKindId, false);
    return true;
}

void StandInScreens::addNeedShow(const std::string& petKindId) {
    needShowList_.push_back(petKindId);
}

std::optional<std::string> StandInScreens::takeNeedShow() {
    if (needShowList_.empty()) return std::nullopt;
    std::string next = needShowList_.front();
    needShowList_.pop_front();
    return next;
}

}  // namespace dvk
