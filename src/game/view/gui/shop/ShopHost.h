#pragma once
// What the shop's cells hand their purchases to: the program fills it with
// the area controller's placement and the HUD's registry of named elements.

#include <functional>
#include <memory>
#include <string>

#include "iso/GridPoint.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

struct ShopItem;

struct ShopHost {
    // Puts a new view of the offer at the tile on the map in placement, as
    // a purchase (the placement charges it).
    std::function<void(const ShopItem&, GridPoint)> addBuildingToMap;
    std::function<void(const ShopItem&, GridPoint)> addPropToMap;
    // Whether the shown home map holds a building view of that kind.
    std::function<bool(const std::string& itemId)> homeMapHasBuilding;
    // The HUD's registry of named elements (the tutorial's targets).
    std::function<void(const std::string&, DisplayObjectPtr)> registerNamed;
    // Queues a picture with the background preloader.
    std::function<void(const std::string& url)> preloadPicture;
};

}  // namespace dvk
