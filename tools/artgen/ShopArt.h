#pragma once
// The placeholder art of the build shop and the missing-resource prompt:
// the shop's back control and cell face, the prompt (also the cooldown
// screen's face) and the prompt's row cell.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the shop's and the prompt's symbols to the UI library's "symbols".
void addShopArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
