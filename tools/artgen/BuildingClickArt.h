#pragma once
// The placeholder art of the building action bar (dvk.gameUI.BuildingClick)
// and of the interim shop and production screens' panels.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the symbols to a library's "symbols" object.
void addBuildingClickArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
