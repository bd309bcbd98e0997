#pragma once
// The placeholder art of the building screens: production and recruiting
// with their cells, and the finish-now screen.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the symbols to a library's "symbols" object.
void addProduceArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
