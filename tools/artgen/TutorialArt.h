#pragma once
// The tutorial's art: the NPC speech dialog and the ghost marker of a tile.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addTutorialArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
