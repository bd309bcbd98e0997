#pragma once
// The tutorial's art: the NPC speech dialog, the ghost marker of a tile,
// the click mask and the hand of the drag demonstration; the same symbols
// form the tutorial's own library "UserHelpUI".

#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

void addTutorialArt(nlohmann::json& symbols);
// Writes UserHelpUI.anim into `dir`; false when it cannot.
bool writeUserHelpUI(const std::string& dir);
// The soldier notice's face (the missing-resource prompt's art) unless an
// earlier part drew that art; called after every other part.
void addSoldierNoticeArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
