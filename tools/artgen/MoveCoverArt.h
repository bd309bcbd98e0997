#pragma once
// The placeholder footprint covers of a dragged object, "Move_Cover_1_1" to
// "Move_Cover_5_5": one cell clip "grid_X_Y" per tile (frame 1 free, 2
// blocked), and the expansion target info panel.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the cover and target-info symbols to the "symbols" object of a library.
void addMoveCoverArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
