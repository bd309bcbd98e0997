#pragma once
// The placeholder art of the library "activity_rank": the two pages of the
// arena-ranking notice (the event's description with a trophy, and the
// chests of the first three places).

#include <string>

namespace dvk::artgen {

// Writes activity_rank.anim into `dir`.
bool writeActivityRankArt(const std::string& dir);

}  // namespace dvk::artgen
