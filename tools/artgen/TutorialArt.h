#pragma once
// The tutorial's art: the NPC speech dialog and the ghost marker of a tile.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addTutorialArt(nlohmann::json& symbols);
// The soldier notice's face (the missing-resource prompt's art) unless an
// earlier part drew that art; called after every other part.
void addSoldierNoticeArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
