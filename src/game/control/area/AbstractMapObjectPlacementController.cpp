/*
 * Switches the map's objects off for the pointer while a placement runs and turns presses,
 * releases and moves into calls on the subclass. enter mutes the objects and starts listening; a
 * press then opens the wait for its release, which becomes a click, or for the pointer leaving,
 * which drops it. The mute is counted across all placements, and dispose or the destructor gives
 * up this one's share. dispose also clears the stage pointer, after which the listen functions
 * start nothing.
 */
#include "game/control/area/AbstractMapObjectPlacementController.h"

#include <stdexcept>

#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/MapPointer.h"
#include "iso/IsoMapEntity.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

// With one placement running the count is 1; a second makes it 2, the first one's end brings it
// back to 1, and the objects answer again at 0.
int AbstractMapObjectPlacementController::muted_ = 0;

AbstractMapObjectPlacementController::AbstractMapObjectPlacementController(GameIsoStage& stage,
                                                                           Stage& displayStage)
    : stage_(&stage), map_(&stage.gameMap()), display_(displayStage) {}

// Covers a placement destroyed without dispose; after dispose muting_ is false, so the count is
// not lowered twice.
AbstractMapObjectPlacementController::~AbstractMapObjectPlacementController() {
    if (muting_) {
        muting_ = false;
        if (--muted_ == 0 && stage_) setObjectsPointer(true);
    }
}

void AbstractMapObjectPlacementController::enter(Event*) {
    // A repeated enter must not count twice, since the end of the placement subtracts one.
    if (!muting_) {
        muting_ = true;
        ++muted_;
    }
    setObjectsPointer(false);
    listenMoves(true);
    listenPresses(true);
    // An opening popup would call the cancel-button handler, which leaves a
    // placement running; so popups are not listened to.
}

void AbstractMapObjectPlacementController::setObjectsPointer(bool on) {
    for (const auto& b : map_->buildings()) b->setMouseEvents(on);
    for (const auto& p : map_->props()) p->setMouseEvents(on);
    // A layer's objects (the block covers among them) take no press while an
    // object is carried, so a press on the carried object's yes/no tip over
    // one reaches the tip; their pictures are children, hence both switches.
    for (const auto* layer : {&stage_->pancakeScene(), &stage_->overlayScene()})
        for (const auto& child : (*layer)->children()) {
            child->container()->setMouseEnabled(on);
            child->container()->setMouseChildren(on);
        }
}

// The stage pointer is cleared last because setObjectsPointer still reads the stage's layers.
void AbstractMapObjectPlacementController::dispose() {
    if (!stage_) return;  // the second run: the stage is let go already
    if (muting_) {
        muting_ = false;
        if (--muted_ == 0) setObjectsPointer(true);
    }
    press_ = {};
    listenMoves(false);
    listenPresses(false);
    listenRelease(false);
    stage_ = nullptr;
}

// The release listener stays, so a press made before the pointer reached the button can still end
// in a click.
void AbstractMapObjectPlacementController::onRollOverHudButton() {
    placementEnabled_ = false;
    listenPresses(false);
    listenMoves(false);
}

void AbstractMapObjectPlacementController::onRollOutHudButton() {
    // Set before the listen calls, which refuse to start while it is false.
    placementEnabled_ = true;
    if (!stage_) return;
    listenPresses(true);
    listenMoves(true);
}

// Needs the stage, so it must not be called after dispose.
GridPoint AbstractMapObjectPlacementController::gridUnder(const MouseEvent& e) const {
    return getGridPointFromMouseEvent(e, *stage_);
}

void AbstractMapObjectPlacementController::listenMoves(bool on) {
    if (!on) return moves_.dispose();
    if (!stage_ || !placementEnabled_ || moves_.active()) return;
    moves_ = stage_->listen(MouseEvent::MOUSE_MOVE,
                            [this](Event& e) { onMouseMove(static_cast<MouseEvent*>(&e)); });
}

void AbstractMapObjectPlacementController::listenPresses(bool on) {
    if (!on) return presses_.dispose();
    if (!stage_ || !placementEnabled_ || presses_.active()) return;
    presses_ = display_.listen(MouseEvent::MOUSE_DOWN,
                               [this](Event& e) { onMouseDown(static_cast<MouseEvent&>(e)); });
}

// Turning it off also drops the leave listener, which onMouseDown sets up for each press.
void AbstractMapObjectPlacementController::listenRelease(bool on) {
    if (!on) {
        release_.dispose();
        leave_.dispose();
        return;
    }
    if (!stage_ || release_.active()) return;
    release_ = display_.listen(MouseEvent::MOUSE_UP,
                               [this](Event& e) { onMouseUp(static_cast<MouseEvent&>(e)); });
}

void AbstractMapObjectPlacementController::onMouseDown(MouseEvent& e) {
    press_ = e.stage;
    listenRelease(true);
    leave_ = display_.listen(display_event::MOUSE_LEAVE, [this](Event& ev) { onMouseLeave(ev); });
}

void AbstractMapObjectPlacementController::onMouseUp(MouseEvent& e) {
    // Stops listening before onClick, as a subclass may end the placement there.
    listenRelease(false);
    onClick(e);
}

void AbstractMapObjectPlacementController::onMouseLeave(Event&) {
    listenRelease(false);
}

// This handler and the two below are not pure virtual, so a missing override shows up as an
// exception when the call arrives.
void AbstractMapObjectPlacementController::onMouseMove(MouseEvent*) {
    throw std::logic_error("Subclasses must implement onMouseMove function!");
}

void AbstractMapObjectPlacementController::onClick(MouseEvent&) {
    throw std::logic_error("Subclasses must implement onClick function!");
}

void AbstractMapObjectPlacementController::onClickCancelButton() {
    throw std::logic_error("Subclasses must implement onClickCancelButton!");
}

}  // namespace dvk
