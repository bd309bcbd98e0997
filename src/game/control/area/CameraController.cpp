#include "game/control/area/CameraController.h"

#include <algorithm>
#include <cmath>

#include "iso/IsoStage.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

namespace {
// Movement below this many stage pixels is a click, not a drag.
constexpr double kDragThreshold = 3;
}  // namespace

CameraController::CameraController(iso::IsoStage& stage, std::vector<double> zoomLevels,
                                   int zoomIndex)
    : stage_(stage), levels_(std::move(zoomLevels)), index_(zoomIndex) {
    std::sort(levels_.begin(), levels_.end());
    if (!levels_.empty() && (index_ < 0 || index_ >= static_cast<int>(levels_.size()))) {
        auto one = std::find(levels_.begin(), levels_.end(), 1.0);
        index_ = one != levels_.end() ? static_cast<int>(one - levels_.begin())
                                      : static_cast<int>(levels_.size()) - 1;
    }
    if (!levels_.empty()) stage_.zoom(levels_[index_]);
    listeners_.add(stage_.listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        pointerDown(static_cast<MouseEvent&>(e).stage);
    }));
    listeners_.add(stage_.listen(MouseEvent::MOUSE_MOVE, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        if (down_ && !m.buttonDown)
            pointerUp();
        else
            pointerMove(m.stage);
    }));
    listeners_.add(stage_.listen(MouseEvent::MOUSE_UP, [this](Event&) { pointerUp(); }));
    listeners_.add(stage_.listen(MouseEvent::MOUSE_WHEEL,
                                 [this](Event& e) { wheel(static_cast<MouseEvent&>(e).delta); }));
}

void CameraController::pointerDown(Point p) {
    down_ = true;
    dragging_ = false;
    last_ = p;
}

void CameraController::pointerMove(Point p) {
    if (!down_) return;
    const double dx = p.x - last_.x, dy = p.y - last_.y;
    if (!dragging_ && std::hypot(dx, dy) < kDragThreshold) return;
    dragging_ = true;
    last_ = p;
    // The map follows the pointer; the view's centre moves the other way.
    const double z = stage_.currentZoom() > 0 ? stage_.currentZoom() : 1;
    stage_.panBy(-dx / z, -dy / z);
    clamp();
}

void CameraController::pointerUp() {
    down_ = false;
    dragging_ = false;
}

void CameraController::clamp() {
    auto& main = *stage_.mainContainer();
    const double x = std::clamp(main.x(), kMinX, kMaxX);
    const double y = std::clamp(main.y(), kMinY, kMaxY);
    if (x != main.x() || y != main.y()) main.setPosition(x, y);
    // The view's centre follows, so the next pan starts from here.
    stage_.setCurrentX(-x);
    stage_.setCurrentY(-y);
}

void CameraController::wheel(int delta) {
    if (levels_.empty() || delta == 0) return;
    const int next =
        std::clamp(index_ + (delta > 0 ? 1 : -1), 0, static_cast<int>(levels_.size()) - 1);
    if (next == index_) return;
    index_ = next;
    stage_.zoom(levels_[index_]);
}

double CameraController::zoomLevel() const {
    return stage_.currentZoom();
}

}  // namespace dvk
