#pragma once
// The battle backgrounds: one library per key at maps_url
// (maps/senlin.anim, maps/shamo.anim), whose main symbol is the picture of
// the 1250 x 650 battle area.

#include <string>

namespace dvk::artgen {

bool writeBattleBackgroundArt(const std::string& dir);

}  // namespace dvk::artgen
