#include "game/shell/ProgramScreens.h"

#include <string>

#include "game/services/GameServices.h"
#include "game/shell/ProgramParts.h"
#include "game/standins/StandInScreens.h"
#include "game/view/popup/battle/ArenaPopup.h"
#include "game/view/popup/CleanTimeQueuePopup.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/StoragePopup.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/popup/UnlockPetPopup.h"

namespace dvk {

using S = StandInScreens;

void ProgramScreens::openBag() {
    StoragePopup::open();
}

void ProgramScreens::openEquipment() {
    EquipmentPopup::open();
}

void ProgramScreens::openArena() {
    ArenaPopup::open();
}

void ProgramScreens::openDailyReward() {
    standIns_.open(S::DAILY_REWARD, "openDailyReward");
}

void ProgramScreens::openTraining() {
    TrainingPopup::open();
}

void ProgramScreens::openGiftBag(std::int32_t activityId) {
    standIns_.open(S::GIFT_BAG, "activity " + std::to_string(activityId));
}

void ProgramScreens::showQuests(const std::string& npc) {
    services().quests().showQuestDialog(npc);
}

// The clearing is never bought, so `done` does not run.
void ProgramScreens::openCleanTimeQueue(std::int32_t queueId, const std::string& act,
                                        std::function<void()> done) {
    try {
        PopupManager::instance().addPopup(
            Popup::create<CleanTimeQueuePopup>(queueId, act, std::move(done)), true);
    } catch (const PopupArtError& e) {
        GameLog::printError("cooldown screen: ", e.what());
    }
}

void ProgramScreens::openHorseRace() {
    standIns_.open(S::HORSE_RACE, "openHorseRace");
}

void ProgramScreens::openActivityRank() {
    standIns_.open(S::ACTIVITY_RANK, "openActivityRank");
}

void ProgramScreens::openVipPrivilege() {
    standIns_.open(S::VIP_PRIVILEGE, "openVipPrivilege");
}

void ProgramScreens::openVipBeginner() {
    standIns_.open(S::VIP_BEGINNER, "openVipBeginner");
}

void ProgramScreens::openDailyLogin(std::int32_t loginday, bool hasActivity) {
    standIns_.open(S::DAILY_LOGIN,
                   "login day " + std::to_string(loginday) + (hasActivity ? ", activity" : ""));
}

void ProgramScreens::openGamble(bool exchange) {
    standIns_.open(exchange ? S::GAMBLE_EXCHANGE : S::GAMBLE, "openGamble");
}

std::optional<std::string> ProgramScreens::takeUnlockedPet() {
    return services().petEquipment().takeNeedShow();
}

bool ProgramScreens::showUnlockPet(const std::string& petId) {
    auto notice = UnlockPetPopup::sharedInstance();
    if (!notice->showUnLockInfo(petId)) return false;
    PopupManager::instance().addPopup(notice, true, std::nullopt, PopupPriorities::IMMEDIATE);
    return true;
}

std::optional<std::int32_t> ProgramScreens::takeLevelToCelebrate() {
    if (!UnlockPetPopup::hasInstance()) return std::nullopt;
    return UnlockPetPopup::instance().takeLevel();
}

void ProgramParts::connectScreens() {
    services.setScreens(&guiScreens);
}

}  // namespace dvk
