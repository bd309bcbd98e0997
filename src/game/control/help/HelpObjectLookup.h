#pragma once
// Finding the map object a friend's help entry names: the building view
// with the entry's `dataid`, else the garbage view with it, as far as it
// replays helps.

#include <functional>
#include <string>

#include "game/view/iso/map/HelpObjectLookup.h"

namespace dvk {

class GameMap;
class IHelp;

// The object with that server id, or none.
using HelpObjectLookup = std::function<IHelp*(const std::string& dataid)>;

// The lookup over the map's building and garbage registries.
HelpObjectLookup helpObjectsOn(const GameMap& map);

}  // namespace dvk
