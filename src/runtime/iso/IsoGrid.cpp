/*
 * Draws the grid as lines in the container's graphics, rebuilt by renderContent after a cell or
 * grid size change.
 */
#include "runtime/iso/IsoGrid.h"

namespace dvk::iso {

void IsoGrid::setCellSize(double s) {
    cellSize_ = s;
    invalidateContent();
}

void IsoGrid::setGridSize(int width, int length) {
    gridWidth_ = width < 0 ? 0 : width;
    gridLength_ = length < 0 ? 0 : length;
    setSize(gridWidth_ * cellSize_, gridLength_ * cellSize_, 0);
    invalidateContent();
}

void IsoGrid::renderContent() {
    auto& g = container()->graphics();
    g.clear();
    g.lineStyle(1, 0xFFFFFF, 0.5);
    auto line = [&](double x0, double y0, double x1, double y1) {
        // isoToScreen overwrites its argument, so each line projects its own points: world (32, 0)
        // becomes screen (32, 16).
        Pt3 a{x0, y0, 0}, b{x1, y1, 0};
        isoToScreen(a);
        isoToScreen(b);
        g.moveTo(a.x, a.y);
        g.lineTo(b.x, b.y);
    };
    const double w = gridWidth_ * cellSize_, l = gridLength_ * cellSize_;
    // The inclusive bound draws the closing edge: 3 cells need 4 lines.
    for (int i = 0; i <= gridWidth_; ++i) line(i * cellSize_, 0, i * cellSize_, l);
    for (int j = 0; j <= gridLength_; ++j) line(0, j * cellSize_, w, j * cellSize_);
}

}  // namespace dvk::iso
