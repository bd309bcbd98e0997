#pragma once
// What the quest screens need of the program, set once by its wiring: the
// HUD's target registry (tutorial pointers find "questOkBtn" there), the
// coin bar the granted icons fly to, the top-most layer, the tooltip layer
// with the HUD's population display, the game feed, the quest manager's
// check for a quest that opens by itself, the battle entry and the social
// invite dialog. Unset hooks do nothing.

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct BattleWorldOption;

struct QuestScreenHost {
    std::function<void(const std::string&, DisplayObjectPtr)> publish;
    std::function<DisplayObjectPtr()> coinBar;
    std::function<DisplayObjectPtr()> populationText;
    std::function<DisplayContainer*()> topLayer;
    std::function<DisplayContainer*()> tooltipLayer;
    std::function<void(const std::string&)> postGameFeed;
    std::function<void()> checkAuto;
    // The PVE campaign is open to the player (the HUD's campaign button).
    std::function<bool()> pveOpen;
    std::function<void(const BattleWorldOption&)> enterBattleWorld;
    // The invite dialog; the callback gets the invited friends' ids.
    std::function<void(std::function<void(const std::vector<std::string>&)>)> showInviteFriends;

    static QuestScreenHost& get();
};

}  // namespace dvk
