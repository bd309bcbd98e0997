#pragma once
// The placeholder art of the arena screen: its background, title plate and
// close picture, and the top-list, opponent, reward and count panels.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the arena's symbols to the UI library's "symbols" object.
void addArenaArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
