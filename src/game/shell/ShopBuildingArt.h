#pragma once
// A building bought in the shop arrives with its art: its own look and the
// sites of its construction steps. Until the shop screens bring it, the
// stand-in shop asks the loader here; the view shows its placeholder until
// the libraries are in and is skinned again then, so its state follows.

#include <memory>
#include <vector>

#include "net/loader/ITavroLoadItem.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoPlayerBuilding;

// The loads asked for, kept with their listeners for as long as the
// program runs (the loader holds no item of its own).
struct ShopArtLoads {
    std::vector<LoadItemPtr> items;
    ListenerGroup listeners;
};

// Loads what the view lacks and skins it again as its art comes in.
void loadShopBuildingArt(const std::shared_ptr<GameIsoPlayerBuilding>& view, ShopArtLoads& loads);

}  // namespace dvk
