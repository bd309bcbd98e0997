// The activity sequencer of the run: the screens its routines open, the
// finish reports of the commands and screens, and its start once the
// start-up is complete. The start-up registers no activity, so the start
// opens nothing; the HUD's race entry asks the sequencer first and opens the
// race itself when no race entry is listed.
#include "game/Game.h"
#include "game/GameInitialLoadEvent.h"
#include "game/activity/ActivityManager.h"
#include "game/shell/ProgramParts.h"
#include "game/view/popup/activity/PromotionPopup.h"
#include "game/view/popup/horserace/HorseRacingPopup.h"

namespace dvk {

void ProgramParts::connectActivities() {
    ActivityManager& activities = ActivityManager::instance();
    ActivityManager::Screens screens;
    screens.openHorseRace = [](const Value& reply) { HorseRacingPopup::open(reply); };
    screens.openActivityRank = [this] { guiScreens.openActivityRank(); };
    activities.setScreens(std::move(screens));
    popups.onFinishActivity = [](const std::string& name) {
        ActivityManager::instance().finish(name);
    };
    popups.onQueuePromotion = [](const Value& res) { PromotionPopup::open(res); };
    listeners_ += game->listen(GameInitialLoadEvent::INITIAL_LOAD_COMPLETE,
                               [](Event&) { ActivityManager::instance().start(); });
}

}  // namespace dvk
