#pragma once
// The training ground's symbols: "dvk.gameUI.TrainingPopup" with its pet
// picture holder, start button, duration panel (four two-frame toggles,
// labels and prices) and status panel (time left, the experience bar
// "progress" of 100 frames, the racing price and two buttons); the pet cell
// "dvk.gameUI.TrainingPanel" and the slot cell "dvk.gameUI.TrainingSlotPanel"
// with its lock mark and unlock button; and the pet-unlocked notice
// "dvk.gameUI.unlockpet" with its six labels and figures.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addTrainingArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
