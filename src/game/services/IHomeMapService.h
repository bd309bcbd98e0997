#pragma once
// The home-map control and the shown map as the commands and the home-map
// controller reach them: the controller's mode and the return home, the map's
// lookups and placement, road and wall views, expansion and cursors.
// Default (no iso engine yet): the state is "HOME", lookups find nothing and
// placements are skipped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/IAreaStateService.h"
#include "game/services/MapObjectRef.h"
#include "iso/GridPoint.h"

namespace dvk {

class IIsoMapEntity;
class Player;
class PlayerPet;

class IHomeMapService : public IAreaStateService {
public:
    // The home-map controller: its mode and the return home.
    virtual std::string controllerState() const { return "HOME"; }
    virtual void goHome() {}
    // Starts the quest manager, then loads the help file (after the
    // player's secondary data has arrived).
    virtual void initQuest() {}

    // The shown map.
    virtual std::vector<MapObjectRefPtr> roadViews() const { return {}; }
    virtual std::vector<MapObjectRefPtr> wallViews() const { return {}; }
    virtual void pushContainDataid(MapObjectRef&) {}
    virtual void putPropLookup(int /*dataid*/, MapObjectRef&) {}
    virtual void putGarbageLookup(int /*dataid*/, MapObjectRef&) {}
    virtual MapObjectRefPtr tileOwner(int /*x*/, int /*y*/) const { return nullptr; }
    virtual GridPoint idleGridPoint(int /*width*/, int /*length*/) const { return {}; }
    virtual MapObjectRefPtr createPetView(std::shared_ptr<PlayerPet>) { return nullptr; }
    virtual void addObject(MapObjectRefPtr) {}
    // A pet placed without a building.
    virtual void onPetMove(MapObjectRefPtr) {}
    virtual void clearPlayerExpansionMapLayout(GridPoint /*origin*/) {}
    // The map entity under the pointer, or none.
    virtual MapObjectRefPtr lastIsoMaoEntity() const { return nullptr; }
    // Marks the entity as the one under the pointer, so the next click
    // reaches it without a move (a building whose step ended under it).
    virtual void onOverIsoObject(IIsoMapEntity&) {}
    virtual void markRoadSceneDirty(bool) {}

    // Cursors.
    virtual void setInvadeCursor() {}
    virtual void removeAllCursors() {}
    // Re-skins every road and wall from its neighbours.
    virtual void refreshRoadsAndWalls() {}
};

}  // namespace dvk
