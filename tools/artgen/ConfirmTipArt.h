#pragma once
// The placeholder yes and no buttons of the shop confirm tip: a green disc
// with a tick and a red disc with a cross, 64 by 64 from the origin, frame 1
// normal, 2 under the pointer.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds "dvk.gameUI.yes" and "dvk.gameUI.no" to the "symbols" object.
void addConfirmTipArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
