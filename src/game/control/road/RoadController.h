#pragma once
// Re-skins every road of the shown map from the roads of the same type on
// its four sides, so a line of road pieces looks joined. Holds nothing
// between calls.

#include "game/util/Singleton.h"

namespace dvk {

class GameMap;

class RoadController : public Singleton<RoadController> {
public:
    static constexpr const char* kClassName = "RoadController";
    explicit RoadController(Guard g) : Singleton(g) {}

    // Every road of the map; then its road layer and main layer redraw.
    void refreshRoads(GameMap& map);
};

// After a map's entities are made: one refresh of the roads and one of the
// walls, so both show joined from the start.
void refreshRoadsAndWalls(GameMap& map);

}  // namespace dvk
