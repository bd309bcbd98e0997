#pragma once
// The placeholder art of the raid gate's popups: the entry popup and its
// item cell, the levels popup and its level panel, and their buttons.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the raid symbols to the UI library's "symbols" object.
void addRaidArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
