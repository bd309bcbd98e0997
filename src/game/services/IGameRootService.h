#pragma once
// The game root as the commands and the home-map controller reach it: the
// start-up state and its failure, the busy mask and the area loading screen,
// the world switches, the server-error box, the restart popup and the
// land-expansion offer.
// Default (no root built, such as headless command tests): the start-up is
// not complete, failures and errors are logged, the screens do nothing.

#include <functional>
#include <string>

#include "game/services/StartupFailure.h"
#include "iso/GridPoint.h"

namespace dvk {

class IGameRootService {
public:
    virtual ~IGameRootService() = default;
    virtual bool isStartupComplete() const { return false; }
    // Ends a start-up with its reason (the error screen shows it).
    virtual void onStartupFailure(const StartupFailure& failure);
    // The busy mask over everything (a command waiting for its reply).
    virtual void showMask() {}
    virtual void hideMask() {}
    // The area loading screen with its text.
    virtual void showAreaLoading(const std::string& /*text*/) {}
    virtual void hideAreaLoading() {}
    virtual void exitBattleWorld() {}
    virtual void enterMapWorld(const std::string& /*areaState*/, const std::string& /*hudState*/) {}
    // The server-error box (its button returns home); before the start-up
    // completed, the start-up fails with the reason instead.
    virtual void showServerError(const StartupFailure& failure);
    // The restart popup; its button ends the program.
    virtual void showRestartPopup(const std::string& reason);
    // The offer of the land block at `point` (type 1: not reachable yet);
    // `bought` runs once the player has bought it.
    virtual void addExpansionPopup(int type, GridPoint point, std::function<void()> bought);
};

}  // namespace dvk
