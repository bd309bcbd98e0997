#pragma once
// The placeholder art of the horse race: the library "horse_race_1" (the
// race screen, its four horses with their "selected" ring and run frames,
// buttons and reward cells) and the library "horse_race" (the result box).

#include <string>

namespace dvk::artgen {

// Writes horse_race_1.anim and horse_race.anim into `dir`.
bool writeHorseRaceArt(const std::string& dir);

}  // namespace dvk::artgen
