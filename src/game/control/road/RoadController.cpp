/*
 * Chooses the skin of each road from its four neighbouring tiles, then marks the stage for redraw.
 * Joining looks at what stands on a tile and its type, not at the skin a neighbour shows.
 */
#include "game/control/road/RoadController.h"

#include "game/control/road/TilingSkin.h"
#include "game/control/wall/WallController.h"
#include "game/view/iso/map/GameMap.h"
#include "iso/IsoProp.h"
#include "iso/Tile.h"

namespace dvk {

namespace {

// The road standing on a tile: its owner when that is a prop, else what
// stands on top when that is a prop.
const iso::IsoProp* propOn(const iso::Map& map, int x, int y) {
    const iso::Tile* t = map.getTileAt(x, y);
    if (!t) return nullptr;
    if (auto* p = dynamic_cast<const iso::IsoProp*>(t->owner())) return p;
    // Also reached when the owner is something other than a prop; a null or non-prop object on top
    // gives null, which joins treats as no road.
    return dynamic_cast<const iso::IsoProp*>(t->uper());
}

}  // namespace

void RoadController::refreshRoads(GameMap& map) {
    for (const auto& entity : map.roadProps()) {
        auto* road = dynamic_cast<iso::IsoProp*>(entity.get());
        if (!road) continue;
        const int x = road->gridX(), y = road->gridY(), type = road->type();
        auto joins = [&](int tx, int ty) {
            const iso::IsoProp* p = propOn(map, tx, ty);
            return p && p->isRoad() && p->type() == type;
        };
        // Down and up run along x, left and right along y: for a road at (5, 5), down is (6, 5)
        // and left is (5, 6).
        JoinedSides s;
        s.down = joins(x + 1, y);
        s.up = joins(x - 1, y);
        s.left = joins(x, y + 1);
        s.right = joins(x, y - 1);
        road->changeSkin(roadSkin(s));
    }
    if (iso::IsoStage* stage = map.isoStage()) {
        stage->markRoadSceneDirty(true);
        stage->sceneDirty = true;
    }
}

void refreshRoadsAndWalls(GameMap& map) {
    RoadController::instance().refreshRoads(map);
    WallController::instance().refreshWalls(map);
}

}  // namespace dvk
