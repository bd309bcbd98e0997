#pragma once
// The placeholder map art: the world background textures and the
// expansion-mask texture, as bitmap symbols of map.json and map_0.png.

#include <string>

namespace dvk::artgen {

bool writeMapArt(const std::string& dir);

}  // namespace dvk::artgen
