#pragma once
// Drags pan the home map; the main container is then held within the
// map's bounds. The wheel steps through the zoom levels.

#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace dvk {

namespace iso {
class IsoStage;
}

class CameraController {
public:
    // Where the main container may be: x -256 .. 320, y -512 .. -128.
    static constexpr double kMinX = -256, kMaxX = 320, kMinY = -512, kMaxY = -128;

    // `zoomLevels`: the map's zoom steps, smallest first (empty: no zoom).
    CameraController(iso::IsoStage& stage, std::vector<double> zoomLevels = {}, int zoomIndex = -1);

    bool isDragging() const { return dragging_; }
    // The pointer went down, moved to, came up at these stage points.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp();
    // One wheel notch: positive zooms in.
    void wheel(int delta);
    // Holds the main container within the bounds.
    void clamp();
    double zoomLevel() const;

private:
    iso::IsoStage& stage_;
    std::vector<double> levels_;
    int index_;
    bool down_ = false, dragging_ = false;
    Point last_;
    ListenerGroup listeners_;
};

}  // namespace dvk
