/*
 * Carries one map object over the grid until it is placed or given up. enter lifts the object to
 * the hover layer and tests its first cell; a press on it then starts a drag, mouse moves go
 * through step, and the release places or cancels. ok_ holds the result of the latest cover test
 * and gates placing, while the static moving_ lets step work only during a drag. place, confirm,
 * cancel and cancelBuy end in sendOutcome, whose flag outcomeSent_ stops a second outcome.
 */
#include "game/control/area/PlacingMapObjectController.h"

#include <algorithm>
#include <cmath>

#include "game/model/Building.h"
#include "game/model/Prop.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerProp.h"
#include "game/services/MapObjectRef.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/Direction.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "iso/Tile.h"
#include "runtime/Log.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {
// World units along one side of a grid cell: x = 70 lies in cell 2, since floor(70 / 32) = 2, and
// cell 2 begins at 64.
constexpr double kTile = 32;
const GridPoint kNowhere{-1, -1};
}  // namespace

bool PlacingMapObjectController::moving_ = false;

PlacingMapObjectController::PlacingMapObjectController(GameIsoStage& stage, Stage& displayStage,
                                                       PlacementPorts ports)
    : AbstractMapObjectPlacementController(stage, displayStage), ports_(std::move(ports)) {}

PlacingMapObjectController::~PlacingMapObjectController() {
    dispose();
}

// Anything but a pet needs a record with a dataid above 0. An object without a record therefore
// counts as new: the tip asks about it, and cancel destroys it.
bool PlacingMapObjectController::owned() const {
    if (!object_) return false;
    if (object_->isPet()) return true;
    auto* ref = dynamic_cast<MapObjectRef*>(object_.get());
    return ref && ref->recordPtr() && ref->record().dataid() > 0;
}

void PlacingMapObjectController::enter(Event* trigger) {
    AbstractMapObjectPlacementController::enter(trigger);
    // A trigger of another kind leaves object_ as it was, so an object given earlier through
    // setMapObject is used instead.
    if (auto* selected = trigger ? trigger->as<MapObjectPlacementEvent>() : nullptr) {
        object_ = selected->mapObject;
        building_ = selected->building;
    }
    if (!object_) {
        log::error("PlacingMapObjectController: a placement without an object");
        return;
    }
    // Read before the object changes layers, because place, confirm and cancel bring it back to
    // this one.
    homeLayer_ = object_->scene().empty() ? iso::IsoStageConstants::SCENE : object_->scene();
    toLayer(iso::IsoStageConstants::MOVABLE_HOVER_SCENE);
    object_->setBeingMoved(true);
    old_ = object_->gridPoint();

    // One step where the object stands; one from the shop has no place yet.
    moving_ = true;
    // step returns at once unless moving_ is set, hence the flag around this call. Without an
    // event it also skips the same-cell test, so ok_ gets a value even if the object does not
    // move. An old cell of (-1, -1) becomes (0, 0).
    step(nullptr, {std::max(0, old_.x), std::max(0, old_.y)});
    moving_ = false;

    // place refuses an object that is not owned, so a new one is settled through these two
    // callbacks.
    if (!owned())
        ShopBuildingConfirmTip::getInstance().show(
            object_, [this] { confirm(); }, [this] { cancel(); });
}

void PlacingMapObjectController::toLayer(const char* layer) {
    GameIsoStage* s = stage();
    if (!s || !object_) return;
    // This copy keeps the object alive between leaving one layer and joining the next.
    EntityPtr held = object_;
    s->removeObject(held.get(), false);
    s->addObject(held, layer);
}

void PlacingMapObjectController::onMouseMove(MouseEvent* e) {
    if (!object_) return;
    step(e, {});
}

// With an event the target is the cell under the pointer and the cell argument is ignored; without
// one the argument is used.
void PlacingMapObjectController::step(const MouseEvent* e, GridPoint cell) {
    if (!moving_ || !stage() || !object_) return;
    const GridPoint current{static_cast<int>(std::floor(object_->x() / kTile)),
                            static_cast<int>(std::floor(object_->y() / kTile))};
    GridPoint target = cell;
    if (e) {
        target = gridUnder(*e);
        if (target == current) return;
    }
    const int w = object_->gridWidth(), l = object_->gridLength();
    // Keeps the whole footprint on the map: with a map 40 wide and an object 3 wide, a pointer at
    // x = 39 gives 37. The inner max covers an object larger than the map, as std::clamp needs an
    // upper bound not below the lower one.
    target.x = std::clamp(target.x, 0, std::max(0, map()->gridWidth() - w));
    target.y = std::clamp(target.y, 0, std::max(0, map()->gridLength() - l));
    const iso::Pt3 world{target.x * kTile, target.y * kTile, 0};
    // The object is moved in world space even over a refused cell; moveToGrid follows only when
    // the cover test passes.
    object_->moveTo(world.x, world.y, world.z);
    ok_ = map()->addIsoMoveCover(*object_, world, target);
    if (ok_) {
        object_->moveToGrid(target.x, target.y);
        reskinRoadsOrWalls();
    }
    if (e) displayStage().updateAfterEvent();
}

void PlacingMapObjectController::reskinRoadsOrWalls() {
    if (object_->isRoad() && ports_.refreshRoads) ports_.refreshRoads();
    if (object_->isWall() && ports_.refreshWalls) ports_.refreshWalls();
}

// A hit is either a point inside the object's bounding rectangle or a tile that names the object
// as its owner or uper.
bool PlacingMapObjectController::pressOnObject(const MouseEvent& e) const {
    if (object_->container()->getBounds(nullptr).contains(e.stage.x, e.stage.y)) return true;
    const GridPoint p = gridUnder(e);
    const iso::Tile* t = map()->getTileAt(p.x, p.y);
    return t && (t->owner() == object_.get() || t->uper() == object_.get());
}

// A press on the object starts a drag. Elsewhere it places the object if a move is under way on an
// allowed cell, and otherwise cancels an owned one; a new object stays, waiting for the tip. Off
// the object, a press on the action bar does neither.
void PlacingMapObjectController::onMouseDown(MouseEvent& e) {
    if (!object_ || !stage()) return;
    const bool onBar = ports_.actionBar && ports_.actionBar->isDownOver();
    if (pressOnObject(e)) {
        moving_ = true;
        listenMoves(true);
        listenRelease(true);
    } else if (ok_ && moving_) {
        if (!onBar) place();
    } else if (!onBar && owned()) {
        cancel();
    }
}

// On a refused cell the release only ends the drag, and the object can be picked up again. An
// owned object taken from (5, 7) and dropped on (5, 7) counts as canceled, not placed. For a new
// object place just hides the bar and the cover.
void PlacingMapObjectController::onMouseUp(MouseEvent&) {
    moving_ = false;
    listenMoves(false);
    listenRelease(false);
    if (!ok_ || !object_) return;
    if (owned() && object_->gridPoint() == old_)
        cancel();
    else
        place();
}

void PlacingMapObjectController::hideTips() {
    // The tip may stand by the next placement's object already.
    if (ShopBuildingConfirmTip::hasInstance() &&
        ShopBuildingConfirmTip::getInstance().attachedTo(object_.get()))
        ShopBuildingConfirmTip::getInstance().hide();
    if (ports_.actionBar) ports_.actionBar->hide();
}

void PlacingMapObjectController::hideCover() {
    if (GameMap* m = map()) m->hideIsoMoveCover();
}

void PlacingMapObjectController::place() {
    if (ports_.actionBar) ports_.actionBar->hide();
    hideCover();
    if (!ok_ || !owned() || outcomeSent_) return;
    // The normal look and the home layer are restored before PLACED goes out, so its listeners
    // find the object in its settled state.
    object_->setIsOver(false);
    object_->setBeingMoved(false);
    toLayer(homeLayer_.c_str());
    sendOutcome(MapObjectPlacementEvent::PLACED);
}

// Has no owned test, unlike place, since a new object has no id above 0 yet.
void PlacingMapObjectController::confirm() {
    if (!ok_ || !object_ || outcomeSent_) return;
    hideTips();
    hideCover();
    object_->setIsOver(false);
    // Placed is placed: the half-transparent moving look ends here too.
    object_->setBeingMoved(false);
    toLayer(homeLayer_.c_str());
    sendOutcome(MapObjectPlacementEvent::PLACED);
}

void PlacingMapObjectController::cancel() {
    if (outcomeSent_ || !object_) return;
    hideTips();
    GameMap* m = map();
    // Taken once at the start, as it decides both between putting back and destroying here and
    // whether object_ is let go at the end.
    const bool isOwned = owned();
    EntityPtr object = object_;
    if (m) {
        m->hideIsoMoveCover();
        // Put back or destroy before anyone hears the outcome.
        object->container()->setColorTransform({});
        object->setBeingMoved(false);
        toLayer(homeLayer_.c_str());
        if (!isOwned) {
            m->removeMapObject(object.get(), true);
        } else if (old_.x >= 0 && old_.y >= 0) {
            object->moveToGrid(old_.x, old_.y);
        } else {
            // It never stood on the map: off its tiles, no move off the map.
            object->clearTiles();
            object->setGrid(-1, -1, object->gridWidth(), object->gridLength());
        }
    }
    // The drag is closed before the outcome goes out. object_ has to stay set until then, because
    // sendOutcome puts it into the event; a new object is released only afterwards.
    dispose();
    old_ = kNowhere;
    sendOutcome(MapObjectPlacementEvent::CANCELED);
    if (!isOwned) object_.reset();
}

// Unlike cancel, this neither disposes the controller nor lets go of object_, and the object is
// not put back on its home layer.
void PlacingMapObjectController::cancelBuy() {
    if (!object_ || outcomeSent_) return;
    hideCover();
    listenMoves(false);
    object_->container()->setColorTransform({});
    if (GameIsoStage* s = stage()) s->removeObject(object_.get(), false);
    sendOutcome(MapObjectPlacementEvent::CANCELED);
}

void PlacingMapObjectController::sendOutcome(const char* type) {
    // Set before the dispatch, so a listener that calls place, confirm or cancel in reply sends no
    // second outcome.
    outcomeSent_ = true;
    MapObjectPlacementEvent outcome(type, object_, building_);
    dispatchOutcome(outcome);
}

void PlacingMapObjectController::rotate() {
    auto* ref = dynamic_cast<MapObjectRef*>(object_.get());
    if (!ref || !ref->recordPtr()) return;
    std::vector<std::string> allowed;
    if (auto* b = dynamic_cast<PlayerBuilding*>(&ref->record()))
        if (b->building()) allowed = b->building()->availableDirections();
    if (auto* p = dynamic_cast<PlayerProp*>(&ref->record()))
        if (p->prop()) allowed = p->prop()->availableDirections();
    if (allowed.empty()) return;
    std::string d = object_->direction();
    // Tries up to four clockwise turns and takes the first allowed one. If the first turn is not
    // in the list but the second is, the object turns twice in one call. The record gets the same
    // direction as the object, so the two stay in step.
    for (int turn = 0; turn < 4; ++turn) {
        d = iso::Direction::rotateClockwise(d);
        if (std::find(allowed.begin(), allowed.end(), d) != allowed.end()) {
            object_->setDirection(d);
            ref->record().setDirection(d);
            return;
        }
    }
    log::error("PlacingMapObjectController: no allowed direction for " + object_->cacheKey());
}

void PlacingMapObjectController::clearHouseDefendedArray() {
    for (const auto& b : houseDefended_) b->clearBeDefensedLighted();
    houseDefended_.clear();
}

void PlacingMapObjectController::onRollOverHudButton() {
    AbstractMapObjectPlacementController::onRollOverHudButton();
    // A release over the button then places nothing; ok_ can become true again once step tests
    // another cell.
    ok_ = false;
}

// Can run more than once: cancel calls it, and the destructor calls it again.
void PlacingMapObjectController::dispose() {
    if (stage()) {
        hideTips();
        moving_ = false;
    }
    AbstractMapObjectPlacementController::dispose();
}

}  // namespace dvk
