#pragma once
// Small readings of owned objects shared by the map commands.

#include <string>

#include "game/model/player/PlayerBuilding.h"

namespace dvk::mapcmd {

// The building record's type (also its itemtype); "" without a record.
std::string buildingType(const PlayerBuilding& b);
std::string buildingName(const PlayerBuilding& b);
// The number of the active player's buildings and pets of a kind.
int playerBuildingsOfKind(const std::string& itemId);
int playerPets();
int playerPetsOfKind(const std::string& itemId);
// "W_L" into width and length (1 x 1 for junk).
void parseGrid(const std::string& grid, int& width, int& length);

}  // namespace dvk::mapcmd
