#pragma once
// The home-map controller as the game root starts and follows it.

#include <string>

#include "runtime/EventDispatcher.h"

namespace dvk {

class IGameControl {
public:
    static constexpr const char* AREA_MAP_LOAD_COMPLETE =
        "GameControllerEvent.AREA_MAP_LOAD_COMPLETE";
    static constexpr const char* PLAYER_LOGIN_COMPLETE =
        "GameControllerEvent.PLAYER_LOGIN_COMPLETE";

    virtual ~IGameControl() = default;
    // Where AREA_MAP_LOAD_COMPLETE and PLAYER_LOGIN_COMPLETE are sent.
    virtual EventDispatcher& events() = 0;
    // Logs in (when the session has no game user yet), loads the player and
    // lays out the home map.
    virtual void startGame() = 0;
    virtual void goHome() = 0;
    virtual void dispose() = 0;
};

}  // namespace dvk
