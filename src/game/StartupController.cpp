/*
 * Chains the start-up through callbacks: goHome shows the loading screen and logs in if needed,
 * loadPlayer fetches the player, and its callback hides the screen before announcing the map.
 */
#include "game/StartupController.h"

#include "game/business/LoadGameCommand.h"
#include "game/business/UserLoginCommand.h"
#include "game/control/GameLoop.h"
#include "game/util/GameLog.h"
#include "proxy/GameSession.h"

namespace dvk {

void StartupController::goHome() {
    state_ = "HOME";
    loading_.show(text_("gohome"));
    GameSession* session = GameSession::activeSession();
    // Only a session with an empty gameuid logs in; without an active session the load follows
    // directly.
    if (session && session->gameuid.empty()) {
        ++logins_;
        std::make_shared<UserLoginCommand>([this] {
            events_.dispatch(PLAYER_LOGIN_COMPLETE);
            loadPlayer();
        })->execute();
    } else {
        loadPlayer();
    }
}

void StartupController::loadPlayer() {
    ++loads_;
    std::make_shared<LoadGameCommand>([this](Player*) {
        GameLog::print("Initializing home area layout...");
        loading_.hide();
        events_.dispatch(AREA_MAP_LOAD_COMPLETE);
    })->execute();
    // goHome may run again, so a loop already running is left alone.
    if (!GameLoop::getInstance().running()) GameLoop::getInstance().start();
}

}  // namespace dvk
