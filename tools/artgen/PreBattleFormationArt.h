#pragma once
// The pre-battle formation popup's symbols: the popup
// "dvk.gameUI.StartBattlePopupInfo" with its close button, its two page
// buttons "infoButton" and "mapButton" (frame 1 for the shown page) and its
// pages "info1" (the battle info: both grids, the rewards, the start button)
// and "info2" (the formation page: grid, pet list, formation choices, level,
// price and buttons); the tutorial's "UserTutorialHelpPlaceSoldier".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addPreBattleFormationArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
