#pragma once
// The placeholder art of the land covers: the block cover, the numbered
// block shade and the three invasion-area looks (map art), and the block
// frame and the info panel (UI art). All are drawn shapes, no atlas.

#include <nlohmann/json.hpp>

namespace dvk::artgen {

// Adds the map symbols of the covers to a library's "symbols" object.
void addCoverMapArt(nlohmann::json& symbols);
// Adds the UI symbols of the covers.
void addCoverUiArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
