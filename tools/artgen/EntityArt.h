#pragma once
// The placeholder art of the map entities: one skin library per skin key of
// the game database, in the folder of its kind's asset address (building/,
// prop/, pet/, others/), each skin an iso box of its footprint with its name
// and a "grid" anchor; and entities.json with the footprint placeholders
// IsoObjectSkin_1_1 to IsoObjectSkin_4_4.

#include <string>

namespace dvk::artgen {

// `databasePath` empty: only the placeholders.
bool writeEntityArt(const std::string& dir, const std::string& databasePath);

}  // namespace dvk::artgen
