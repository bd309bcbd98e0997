/*
 * Decides by plain arithmetic which block a tile belongs to, whether a block borders owned land
 * and whether a press was a click; only PressTracker keeps state.
 */
#include "game/control/area/ExpansionChoice.h"

#include <cmath>

namespace dvk::expansion {

std::optional<std::size_t> blockAt(const std::vector<GridPoint>& blockCorners, GridPoint tile) {
    for (std::size_t i = 0; i < blockCorners.size(); ++i) {
        const GridPoint& c = blockCorners[i];
        // A corner at x 8 holds tiles 8 to 16, so tile 16 also fits a block starting at 16.
        if (tile.x >= c.x && tile.x <= c.x + BLOCK_SIZE && tile.y >= c.y &&
            tile.y <= c.y + BLOCK_SIZE)
            return i;
    }
    return std::nullopt;
}

bool touchesOwnedLand(GridPoint block, const std::function<bool(GridPoint)>& owned) {
    // Without a test for ownership no block can be bought.
    if (!owned) return false;
    const GridPoint sides[] = {{block.x, block.y - BLOCK_SIZE},
                               {block.x + BLOCK_SIZE, block.y},
                               {block.x - BLOCK_SIZE, block.y},
                               {block.x, block.y + BLOCK_SIZE}};
    for (const GridPoint& p : sides)
        if (owned(p)) return true;
    return false;
}

bool PressTracker::release(double x, double y) {
    if (!pressed_) return false;
    double moved = std::hypot(x - pressed_->x, y - pressed_->y);
    pressed_.reset();
    // Moving by (2, 2) is about 2.83 and still a click; (3, 0) is exactly 3 and a drag.
    return moved < DRAG_DISTANCE;
}

}  // namespace dvk::expansion
