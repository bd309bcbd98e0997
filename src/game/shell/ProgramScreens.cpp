/*
 * Turns requests for a screen into the popup that shows it, mostly through the popup's own static
 * open, and hooks those popups up to the HUD and the map controller. Once connectScreens has
 * installed guiScreens in the service context, calls made through that service land here. Quests
 * and waiting pet unlocks are passed on to their own services, while the unlock notice is a shared
 * popup that is filled first and queued only if it has something to show.
 */
#include "game/shell/ProgramScreens.h"

#include <string>

#include "game/business/GambleCommand.h"
#include "game/control/gui/GuiController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/shell/ProgramParts.h"
#include "game/standins/StandInScreens.h"
#include "game/view/popup/battle/ArenaPopup.h"
#include "game/view/popup/horserace/HorseRacingPopup.h"
#include "game/view/popup/CleanTimeQueuePopup.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/GambleExchangePopup.h"
#include "game/view/popup/GamblePopup.h"
#include "game/view/popup/GiftBagPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/StoragePopup.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/popup/UnlockPetPopup.h"
#include "game/view/popup/activity/ActivityRankPopup.h"
#include "game/view/popup/activity/DailyLoginPopup.h"
#include "game/view/popup/activity/DailyLoginReward.h"
#include "game/view/popup/battle/ArenaPopup.h"
#include "game/view/popup/vip/VipBoards.h"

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
    DailyLoginReward::open();
}

void ProgramScreens::openTraining() {
    TrainingPopup::open();
}

void ProgramScreens::openGiftBag(std::int32_t activityId) {
    GiftBagPopup::open(activityId);
}

void ProgramScreens::showQuests(const std::string& npc) {
    // The quest service decides what to show for the NPC; no popup is opened directly here.
    services().quests().showQuestDialog(npc);
}

// The clearing is never bought, so `done` does not run.
void ProgramScreens::openCleanTimeQueue(std::int32_t queueId, const std::string& act,
                                        std::function<void()> done) {
    try {
        // The callback is moved into the popup, so it is gone from this call afterwards, even if
        // the popup is then not shown.
        PopupManager::instance().addPopup(
            Popup::create<CleanTimeQueuePopup>(queueId, act, std::move(done)), true);
    } catch (const PopupArtError& e) {
        GameLog::printError("cooldown screen: ", e.what());
    }
}

// The race screen shows the tickets and rewards of the race state the server
// sent last; a run that has not read it yet (the sequencer's "get" did not
// run) asks for it first. The screen's art comes from its library at the
// gateway.
void ProgramScreens::openHorseRace() {
    // The presence of the reward_ids key marks the state as read; its content is not looked at.
    if (GameObjectManager::getInstance().horseRaceInfo.has("reward_ids"))
        return HorseRacingPopup::open();
    // On this path the screen opens from the reply's callback and gets the reply itself, so
    // without a reply it does not open.
    std::make_shared<HorseRacingCommand>("get", [](const Value& reply) {
        HorseRacingPopup::open(reply);
    })->execute();
}

void ProgramScreens::openActivityRank() {
    ActivityRankPopup::open();
}

void ProgramScreens::openVipPrivilege() {
    VIPPrivilegePopup::open();
}

void ProgramScreens::openVipBeginner() {
    VIPBeginnerPopup::open();
}

void ProgramScreens::openDailyLogin(std::int32_t loginday, bool hasActivity) {
    // The reward state is read from the object manager at the moment of opening; the caller
    // supplies only the day and the activity flag.
    DailyLoginPopup::open({loginday, hasActivity, GameObjectManager::getInstance().dailyReward});
}

void ProgramScreens::openGamble(bool exchange) {
    exchange ? GambleExchangePopup::open() : GamblePopup::open();
}

std::optional<std::string> ProgramScreens::takeUnlockedPet() {
    // An empty optional means that no pet is waiting for its notice.
    return services().petEquipment().takeNeedShow();
}

bool ProgramScreens::showUnlockPet(const std::string& petId) {
    auto notice = UnlockPetPopup::sharedInstance();
    // Filling comes before queueing: when the notice reports nothing to show for this pet, no
    // popup is added and the caller learns it from false.
    if (!notice->showUnLockInfo(petId)) return false;
    PopupManager::instance().addPopup(notice, true, std::nullopt, PopupPriorities::IMMEDIATE);
    return true;
}

std::optional<std::int32_t> ProgramScreens::takeLevelToCelebrate() {
    // Asks whether the notice exists before reaching for it; if it was never made, there is no
    // level to hand over.
    if (!UnlockPetPopup::hasInstance()) return std::nullopt;
    return UnlockPetPopup::instance().takeLevel();
}

void ProgramParts::connectScreens() {
    // The service gets the address of a member, so this object must stay where it is; its copying
    // is deleted.
    services.setScreens(&guiScreens);
    // The login gift panel's claim buttons are tutorial targets.
    DailyLoginReward::reset();
    // The HUD is looked up when the panel publishes a button, so a button published while there is
    // no HUD is dropped.
    DailyLoginReward::setPublish([this](const std::string& name, DisplayObjectPtr object) {
        if (hud) hud->pushChildMapWithName(name, std::move(object));
    });
    // The newbie bag leads to its campaign map, and the claim's reply closes it.
    GiftBagPopup::reset();
    // The island is passed on unchanged, an empty optional included.
    GiftBagPopup::setOpenPveMap([](std::optional<std::int32_t> island) {
        GuiController::getInstance().openPveMap(island);
    });
    VIPBeginnerPopup::setHideHudIcon([this](const std::string& name) {
        // No HUD and no child of that name both end in null and are ignored. The icon is made
        // invisible, not removed from the HUD.
        if (auto icon = hud ? hud->getChildWithName(name) : nullptr) icon->setVisible(false);
    });
    popups.onCloseGiftBag = [] {
        auto bag = GiftBagPopup::instance();
        // The claim's reply may find the bag already gone, so it is closed only while the popup
        // manager still holds it.
        if (bag && PopupManager::instance().holds(bag.get())) bag->close();
    };
}

}  // namespace dvk
