#pragma once
// The placeholder art of the gamble screen, its token exchange and the two
// token badges.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the gamble symbols to the UI library's "symbols" object.
void addGambleArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
