#pragma once
// The placeholder icon library "icons.json": the resource, loot, status and
// VIP icons, the corps, critical-skill and map-marker badges and the map
// cursors, each a labelled picture.

#include <string>

namespace dvk::artgen {

// Writes icons.json and its atlas page into `dir`; false when it cannot.
bool writeIconArt(const std::string& dir);

}  // namespace dvk::artgen
