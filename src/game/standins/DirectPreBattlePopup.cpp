/*
 * Logs the stored option's map when queued, and passes that option to the enter callback, if one
 * is set, when the fight starts.
 */
#include "game/standins/DirectPreBattlePopup.h"

#include "game/util/GameLog.h"

namespace dvk {

void DirectPreBattlePopup::queue() {
    GameLog::print("pre-battle: map ", option_.mapid,
                   " chosen (no pre-battle screen in this build)");
}

void DirectPreBattlePopup::startFight() {
    if (enter_) enter_(option_);
}

}  // namespace dvk
