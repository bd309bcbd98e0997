/*
 * Picks each wall's skin from the owners of the tiles around it, showing hidden walls on the way,
 * then marks the main layer for redraw. Tiles are probed from the wall's grid position, one per
 * side for width 1 and two otherwise.
 */
#include "game/control/wall/WallController.h"

#include "game/control/road/TilingSkin.h"
#include "game/view/iso/map/GameMap.h"
#include "iso/IsoProp.h"
#include "iso/Tile.h"

namespace dvk {

void WallController::refreshWalls(GameMap& map) {
    for (const auto& entity : map.wallProps()) {
        auto* wall = dynamic_cast<iso::IsoProp*>(entity.get());
        if (!wall) continue;
        if (!wall->container()->visible()) wall->container()->setVisible(true);
        const int x = wall->gridX(), y = wall->gridY(), type = wall->type();
        // Only a tile's owner counts for walls.
        auto joins = [&](int tx, int ty) {
            const iso::Tile* t = map.getTileAt(tx, ty);
            // A missing tile or an owner that is not a prop gives null and counts as not joined.
            auto* p = t ? dynamic_cast<const iso::IsoProp*>(t->owner()) : nullptr;
            return p && p->isWall() && p->type() == type;
        };
        JoinedSides s;
        if (wall->gridWidth() == 1) {
            s.down = joins(x + 1, y);
            s.up = joins(x - 1, y);
            s.left = joins(x, y + 1);
            s.right = joins(x, y - 1);
        } else {
            // The wall covers x to x + 1 and y to y + 1. From (4, 4), down probes (6, 4) and (6,
            // 5), while up probes (3, 4) and (3, 5).
            s.down = joins(x + 2, y) && joins(x + 2, y + 1);
            s.up = joins(x - 1, y) && joins(x - 1, y + 1);
            s.left = joins(x, y + 2) && joins(x + 1, y + 2);
            s.right = joins(x, y - 1) && joins(x + 1, y - 1);
        }
        wall->changeSkin(wallSkin(s));
    }
    if (iso::IsoStage* stage = map.isoStage()) stage->sceneDirty = true;
}

}  // namespace dvk
