#pragma once
// The tile under a mouse event over the iso stage.

#include "iso/GridPoint.h"

namespace dvk {

class MouseEvent;
namespace iso {
class IsoStage;
}

// The event's stage point in the main layer's coordinates, then the tile
// under it at height 0.
GridPoint getGridPointFromMouseEvent(const MouseEvent& e, const iso::IsoStage& stage);

}  // namespace dvk
