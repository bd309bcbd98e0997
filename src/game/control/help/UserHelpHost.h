#pragma once
// What the tutorial engine reaches of the screens around it: the NPC speech
// dialog, the HUD's mouse locks and the screens its actions open. The shell
// connects each part; a missing one does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "game/model/battle/BattleWorldOption.h"

namespace dvk {

struct UserHelpHost {
    // Queues the tutorial's NPC dialog, named after the step's `panel`, with
    // a speech; and takes it out of the dialog queue.
    std::function<void(const std::string& panel, const std::string& speech)> showDialog;
    std::function<void()> removeDialog;
    // The campaign's world map holding an island (via the HUD's controller).
    std::function<void(std::int32_t islandId)> openPveMap;
    // The equipment screen; the text is empty or a pet and a piece joined by ":".
    std::function<void(const std::string& selection)> openEquipment;
    std::function<void()> openRewardSolider;
    // A campaign battle at once, without the pre-battle screen.
    std::function<void(const std::string& mapId)> startPve;
    // The HUD buttons a map or the equipment screen locks (true) or every
    // lock taken off (false); `equipmentOnly` locks the equipment button only.
    std::function<void(bool locked, bool equipmentOnly)> lockHud;
    // The battle world with a record (Game.enterBattleWorld): the tutorial's
    // scripted battles.
    std::function<void(const BattleWorldOption&)> enterBattleWorld;
};

}  // namespace dvk
