#pragma once
// The views of the player's objects on the home map: a building, a prop
// (decoration, road or wall), a pet and a piece of garbage.

#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/GameIsoPlayerPet.h"
#include "game/view/iso/map/GameIsoPlayerProp.h"
