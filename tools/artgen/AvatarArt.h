#pragma once
// The placeholder avatar art: one library per hero name and action
// (avatar/Avatar_Idle.anim, ..., avatar/Female_Avatar_Work.anim), each with
// a symbol per drawn facing.

#include <string>

namespace dvk::artgen {

bool writeAvatarArt(const std::string& dir);

}  // namespace dvk::artgen
