/*
 * Turns presses, moves and wheel notches on the home map into pans and zooms of the stage. Its
 * listeners live in three groups: always_ lasts until dispose, presses_ from start to stop, drag_
 * from a press to its end. A press first records whether it hit the map, then pointerDown opens
 * the drag; each move is scaled by the zoom and passed to doPanto, which holds the container
 * inside its window. Release, the screen edge and stop all finish through endDrag.
 */
#include "game/control/area/CameraController.h"

#include <algorithm>

#include "game/services/GameServices.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

bool MapInputGates::isPopupActive() const {
    return popupActive ? popupActive() : services().popups().isActive();
}
bool MapInputGates::isCurrentPopupModal() const {
    // Without a hook a popup counts as modal, so applyEnablingRule stops the camera for it.
    return currentPopupModal ? currentPopupModal() : true;
}
bool MapInputGates::isDialogActive() const {
    return dialogActive && dialogActive();
}
bool MapInputGates::isLoadingVisible() const {
    return loadingVisible && loadingVisible();
}
std::string MapInputGates::state() const {
    return areaState ? areaState() : services().area().areaState();
}
bool MapInputGates::newUserHelp() const {
    return inHelpingForNewUser ? inHelpingForNewUser() : services().help().inHelpingForNewUser();
}

CameraController::CameraController(iso::IsoStage& stage, std::vector<double> zoomLevels,
                                   int zoomIndex)
    : stage_(stage), levels_(std::move(zoomLevels)), index_(zoomIndex) {
    // Sorted because wheel moves one index at a time and takes a higher index for a closer view.
    std::sort(levels_.begin(), levels_.end());
    // An index out of range, such as the default -1, falls back to level 1.0, or to the largest
    // level if there is no 1.0: {0.5, 1, 2} starts at index 1, {0.5, 0.75} at 0.75.
    if (!levels_.empty() && (index_ < 0 || index_ >= static_cast<int>(levels_.size()))) {
        auto one = std::find(levels_.begin(), levels_.end(), 1.0);
        index_ = one != levels_.end() ? static_cast<int>(one - levels_.begin())
                                      : static_cast<int>(levels_.size()) - 1;
    }
    if (!levels_.empty()) stage_.zoom(levels_[index_]);
    // Whoever zooms the stage (the wheel here, the HUD in the program).
    always_ += stage_.listen(iso::IsoStageEvent::ZOOM, [this](Event&) { announceArea(); });
    always_ += stage_.listen(MouseEvent::MOUSE_WHEEL,
                             [this](Event& e) { wheel(static_cast<MouseEvent&>(e).delta); });
}

CameraController::~CameraController() {
    dispose();
}

Stage* CameraController::runtimeStage() const {
    return stage_.stage();
}

void CameraController::start() {
    if (gates.isPopupActive()) return;
    started_ = true;
    // Starting again replaces the listeners instead of doubling them.
    presses_.dispose();
    // Sets the flag ahead of the stage's listener below, which passes it on. A press elsewhere
    // finds it false, because endDrag cleared it.
    presses_ += stage_.listen(
        MouseEvent::MOUSE_DOWN, [this](Event&) { pressOnMap_ = true; }, kPressPriority);
    if (Stage* s = runtimeStage()) {
        presses_ += s->listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
            pointerDown(static_cast<MouseEvent&>(e).stage, pressOnMap_);
        });
    } else {
        // Off stage the map's own press stands for the stage's.
        presses_ += stage_.listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
            pointerDown(static_cast<MouseEvent&>(e).stage, true);
        });
    }
}

// Also cuts short a drag in progress, so ON_DRAGED may be sent from here.
void CameraController::stop() {
    started_ = false;
    presses_.dispose();
    endDrag();
}

void CameraController::dispose() {
    stop();
    always_.dispose();
}

void CameraController::applyEnablingRule() {
    const std::string s = gates.state();
    const bool stateWanted = s == "PLACING_BUILDING" || s == "PLACING_PROP" || s == "PLACING_PET" ||
                             s == "PLACING_GARBAGE" || s == "HOME" || s == "NEIGHBOR" ||
                             s == "EXPASION" || s == "INVADE_COLLECT";
    // A camera already running goes on under a popup that is not modal, but a stopped one stays
    // stopped, since start refuses under any active popup.
    const bool wanted = stateWanted && (!gates.isPopupActive() || !gates.isCurrentPopupModal());
    if (wanted && !started_)
        start();
    else if (!wanted && started_)
        stop();
}

void CameraController::setOverHud(bool over) {
    overHud_ = over;
}

Point CameraController::toRoot(Point p) const {
    return root ? root->globalToLocal(p) : p;
}

void CameraController::pointerDown(Point stagePoint, bool onMap) {
    pressOnMap_ = onMap;
    pressed_ = true;
    last_ = toRoot(stagePoint);
    // A second press without a release replaces the old drag listeners, so moves are not handled
    // twice.
    drag_.dispose();
    drag_ += stage_.listen(MouseEvent::MOUSE_MOVE, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        // A release outside the window never came: the button is up.
        if (!m.buttonDown)
            pointerUp();
        else
            pointerMove(m.stage);
    });
    // The release is heard on the whole stage, so letting go outside the map ends the drag too.
    if (Stage* s = runtimeStage())
        drag_ += s->listen(MouseEvent::MOUSE_UP, [this](Event&) { pointerUp(); });
    else
        drag_ += stage_.listen(MouseEvent::MOUSE_UP, [this](Event&) { pointerUp(); });
}

void CameraController::pointerMove(Point stagePoint) {
    if (!pressed_) return;
    // Holds the view without ending the press, so panning can go on once the reason has passed.
    if (overHud_ || gates.isLoadingVisible() || (placementMoving && placementMoving())) {
        dragging_ = false;
        return;
    }
    if (hideActionBar) hideActionBar();
    dragging_ = true;
    const Point p = toRoot(stagePoint);
    // A press that began off the map still counts as dragging and hides the bar, but does not pan.
    if (!pressOnMap_) return;
    Stage* s = runtimeStage();
    const double w = screenWidth > 0 ? screenWidth : (s ? s->stageWidth() : 1024);
    const double h = screenHeight > 0 ? screenHeight : (s ? s->stageHeight() : 768);
    // Reaching the screen's edge ends the drag: with a width of 1024, a pointer at x 1024 is
    // already out.
    if (stagePoint.x <= 0 || stagePoint.y <= 0 || p.x >= w || p.y >= h) {
        endDrag();
        return;
    }
    if (gates.newUserHelp()) return;
    const double z = stage_.currentZoom() > 0 ? stage_.currentZoom() : 1;
    // Last minus current, so the view moves against the pointer and the island follows it. From x
    // 400 to 380 at zoom 2 gives dx 10 in map units.
    const double dx = (last_.x - p.x) / z, dy = (last_.y - p.y) / z;
    last_ = p;
    doPanto(dx, dy);
}

void CameraController::pointerUp() {
    endDrag();
}

void CameraController::endDrag() {
    // Read before the flags are cleared, so that ending when nothing was pressed sends no event.
    // The event goes out last, when isDragging is already false.
    const bool was = pressed_ || dragging_;
    dragging_ = false;
    pressOnMap_ = false;
    pressed_ = false;
    drag_.dispose();
    last_ = {0, 0};
    if (was) {
        Event e(ON_DRAGED);
        dispatchEvent(e);
    }
}

void CameraController::doPanto(double dx, double dy) {
    // Announced before the pan, so the ground is covered before it comes into view.
    announceArea();
    stage_.panBy(dx, dy);
    auto& main = *stage_.mainContainer();
    // The pan is made first and corrected after: a container that lands at x 400 is put back to
    // 320.
    const double x = std::clamp(main.x(), kMinX, kMaxX);
    const double y = std::clamp(main.y(), kMinY, kMaxY);
    if (x != main.x() || y != main.y()) main.setPosition(x, y);
    // The view's point follows, so the next pan starts from the window's edge.
    stage_.setCurrentX(-x);
    stage_.setCurrentY(-y);
}

void CameraController::wheel(int delta) {
    if (levels_.empty() || delta == 0) return;
    const int next =
        std::clamp(index_ + (delta > 0 ? 1 : -1), 0, static_cast<int>(levels_.size()) - 1);
    // At either end of the levels the clamp returns the same index, and the stage is not zoomed
    // again.
    if (next == index_) return;
    index_ = next;
    stage_.zoom(levels_[index_]);
}

// Covers every offset the window allows, not just the current one. A view 800 wide at zoom 1 has
// halfW 400, so the area runs from -320 - 400 = -720 over 576 + 800 = 1376 units to 656.
Rect CameraController::visibleArea() const {
    const double z = stage_.currentZoom() > 0 ? stage_.currentZoom() : 1;
    const double halfW = stage_.viewWidth() / (2 * z), halfH = stage_.viewHeight() / (2 * z);
    // The view's centre is the main container's offset turned round.
    return {-kMaxX - halfW, -kMaxY - halfH, kMaxX - kMinX + 2 * halfW, kMaxY - kMinY + 2 * halfH};
}

void CameraController::announceArea() {
    if (coverArea) coverArea(visibleArea());
}

double CameraController::zoomLevel() const {
    return stage_.currentZoom();
}

}  // namespace dvk
