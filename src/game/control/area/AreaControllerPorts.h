#pragma once
// What the area controller and its placements drive besides the map: the
// camera, the building action bar and the re-skinning of roads and walls.
// The game controller connects the real parts; each default does nothing.

#include <functional>

namespace dvk {

class IAreaCamera {
public:
    virtual ~IAreaCamera() = default;
    // Starts listening (refused while a popup is open) and stops.
    virtual void start() {}
    virtual void stop() {}
};

class IPlacementActionBar {
public:
    virtual ~IPlacementActionBar() = default;
    // The pointer went down on the bar since it was last shown.
    virtual bool isDownOver() const { return false; }
    virtual void hide() {}
};

struct PlacementPorts {
    IAreaCamera* camera = nullptr;
    IPlacementActionBar* actionBar = nullptr;
    std::function<void()> refreshRoads;
    std::function<void()> refreshWalls;
};

}  // namespace dvk
