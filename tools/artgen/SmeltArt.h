#pragma once
// The smelting screen's symbols: "dvk.gameUI.SmeltEquipmentPopup" with its
// six list cells, three smelter cells and the result cell, the four page
// buttons, the message line and the cost panel with its smelt button and
// the two-frame points toggle "dvk.gameUI.SmeltCheck"; and the 32-frame
// sparkle "dvk.gameUI.UpgradeCartoon" of a smelted piece.

#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

void addSmeltArt(nlohmann::json& symbols);
// The two result movies effect/ComposeSuccessEffect.anim and
// effect/ComposeSuccessFailed.anim below `dir`; false when it cannot.
bool writeComposeMovies(const std::string& dir);

}  // namespace dvk::artgen
