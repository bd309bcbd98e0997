#pragma once
// A building bought in the shop arrives with its art: its own look and the
// sites of its construction steps. Until the shop screens bring it, the
// stand-in shop asks the loader here; the view shows its placeholder until
// the libraries are in and is skinned again then, so its state follows.

#include <memory>

#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoPlayerBuilding;

// Loads what the view lacks; `listeners` holds the loads' listeners.
void loadShopBuildingArt(const std::shared_ptr<GameIsoPlayerBuilding>& view,
                         ListenerGroup& listeners);

}  // namespace dvk
