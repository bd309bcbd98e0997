#pragma once
// The equipment screen's symbols: "dvk.gameUI.EquipmentPopup" with its pet
// picture, four gear slots, pet texts, stats panel, info texts and button,
// the piece frame "dvk.gameUI.EquipmentPanelBigBitmap" and the two-frame
// page point "dvk.gameUI.SwipPoints"; the strengthening screen
// "dvk.gameUI.EquipmentStrengthenPopup" and its result effects
// "dvk.effect.Strengthensuccess" and "dvk.effect.Strengthenfail"; the
// storage bag "dvk.gameUI.StoragePopup" and the sell dialog
// "dvk.gameUI.SellConfirmPopup".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addEquipmentArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
