#pragma once
// The battle fighters: per pet key of the game database a library
// anim/pet/<key>.anim with one clip per fighter state ("<key>_Idle",
// "<key>_Attack", ...; the attack clips carry the hit labels), the
// placeholder library anim/pet/placeholder.anim, and the fighters' attack
// sounds.

#include <string>

namespace dvk::artgen {

bool writeFighterArt(const std::string& dir, const std::string& databasePath);

}  // namespace dvk::artgen
