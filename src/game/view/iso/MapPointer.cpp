/*
 * Converts a mouse event's stage point to the main layer's space, then to the grid tile there.
 */
#include "game/view/iso/MapPointer.h"

#include "iso/IsoStage.h"
#include "iso/Map.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

GridPoint getGridPointFromMouseEvent(const MouseEvent& e, const iso::IsoStage& stage) {
    Point local = stage.scene()->container()->globalToLocal(e.stage);
    return iso::Map::screenToGrid(local.x, local.y);
}

}  // namespace dvk
