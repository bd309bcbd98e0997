/*
 * Moves an entity over the map one tile at a time and keeps its animation in line with its action
 * and facing. travelToGrid() stores the target as the grid position at once, then tweens the
 * sprite there; on arrival nextMovement(), supplied by the subclass, picks what follows. Pause
 * reasons and standing in place combine into one held state, which kills the tween and later
 * restarts the interrupted step. The entity owns its animation, passes on its ready and error
 * events, and disposes of it when it is replaced.
 */
#include "iso/IsoMovableEntity.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "iso/IsoAction.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/IsoStageConstants.h"
#include "iso/Map.h"
#include "net/loader/TavroLoadEvent.h"
#include "runtime/Log.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {

namespace {
int nextMovableId = 1;
constexpr double kTile = IsoStageConstants::TILE_SIZE;
// Below this distance the sprite counts as already on its target.
constexpr double kNoDistance = 0.000001;
}  // namespace

// Growing x faces SE and growing y faces SW, so a diagonal step lies between them: (1, 1) gives S
// and (1, -1) gives E. A step of (0, 0) keeps the current facing.
std::string facingOfStep(int dx, int dy, const std::string& current) {
    if (dx > 0 && dy == 0) return "SE";
    if (dx < 0 && dy == 0) return "NW";
    if (dx == 0 && dy > 0) return "SW";
    if (dx == 0 && dy < 0) return "NE";
    if (dx < 0 && dy < 0) return "N";
    if (dx > 0 && dy > 0) return "S";
    if (dx > 0 && dy < 0) return "E";
    if (dx < 0 && dy > 0) return "W";
    return current;
}

IsoMovableEntity::IsoMovableEntity(std::string cacheKey)
    : IsoMapEntity(std::move(cacheKey)), movableId_(nextMovableId++) {
    // One tile: the footprint walk of the base takes just the grid position.
    setGridWidth(1);
    setGridLength(1);
}

IsoMovableEntity::~IsoMovableEntity() {
    Tween::killTweensOf(static_cast<Tweenable*>(this), true);
    detachAnimation();
}

// The cached answer holds for one grid point only; after a step to another tile it is worked out
// again.
std::vector<std::shared_ptr<IsoMapEntity>> IsoMovableEntity::getObjectsAboveInScene() {
    if (gridPoint() != aboveComputedAt_) {
        IsoMapEntity::clearCacheForObjectsAboveInScene();
        aboveComputedAt_ = gridPoint();
    }
    return IsoMapEntity::getObjectsAboveInScene();
}

void IsoMovableEntity::clearCacheForObjectsAboveInScene() {
    IsoMapEntity::clearCacheForObjectsAboveInScene();
    aboveComputedAt_ = {-1, -1};
}

// Needs an animation and throws without one, whereas setActionAndDirection() just stores the
// values in that case.
void IsoMovableEntity::setAction(const std::string& a) {
    if (!animation_)
        throw std::logic_error(
            "Call made to set action when animation is null; dispose has already been called " +
            std::to_string(numTimesDisposed_) + " times!");
    if (a == action_) return;
    oldAction_ = action_;
    action_ = a;
    updateAnimation();
}

// Unlike the base, an unchanged facing sends no event and does not restart the animation.
void IsoMovableEntity::setDirection(const std::string& d) {
    if (d == direction()) return;
    IsoMapEntity::setDirection(d);
    updateAnimation();
}

// `changed` is worked out before the fields are overwritten. Setting both values here costs one
// animation update instead of two, and the facing is stored without a CHANGE_DIRECTION event.
void IsoMovableEntity::setActionAndDirection(const std::string& a, const std::string& d,
                                             bool force) {
    const bool changed = a != action_ || d != direction();
    if (a != action_) {
        oldAction_ = action_;
        action_ = a;
    }
    if (d != direction()) storeDirection(d);
    if (!animation_) return;
    if (changed || force)
        animation_->update();
    else
        animation_->play();
}

// Folds east onto west: SE becomes SW, NE becomes NW and E becomes W. Facings without an E come
// back unchanged.
std::string IsoMovableEntity::virtualDirection() const {
    std::string d = direction();
    if (auto i = d.find('E'); i != std::string::npos) d[i] = 'W';
    return d;
}

void IsoMovableEntity::updateAnimation() {
    if (animation_) animation_->update();
}

// Tweens are started on the Tweenable base, so they must be looked up by that same pointer; hence
// the cast.
void IsoMovableEntity::haltMovement() {
    Tween::killTweensOf(static_cast<Tweenable*>(this));
}

// Taking the tiles again is needed because steps change the grid position without touching tiles.
// The sprite stays where the tween left it, possibly short of its grid position.
void IsoMovableEntity::stop() {
    haltMovement();
    path_.clear();
    pathGoal_ = nullptr;
    initTiles();
    dispatch(IsoMovableEntityEvent::STOP);
}

std::string IsoMovableEntity::animationSwf() const {
    throw std::logic_error("IsoMovableObject.get animationSwf should be overriden by a subclass!");
}

std::string IsoMovableEntity::animationSymbolName() const {
    throw std::logic_error(
        "IsoMovableObject.get animationSymbolName should be overriden by a subclass!");
}

void IsoMovableEntity::startMovingTowardTile(Tile*) {
    throw std::logic_error("Subclasses must implement!");
}

void IsoMovableEntity::nextMovement() {
    throw std::logic_error("MovableObjectBase.nextMovement() should be overridden by subclass");
}

void IsoMovableEntity::travelToGrid(int x, int y) {
    Map* m = map();
    // Looked up before the grid position changes, or it would give the target tile.
    previousTile_ = m ? m->getTileAt(gridX(), gridY()) : nullptr;
    const int dx = x - gridX(), dy = y - gridY();
    if (std::abs(dx) > 1)
        log::info(toString() + " moving more than 1 tile in X from " + std::to_string(gridX()) +
                  " to " + std::to_string(x));
    if (std::abs(dy) > 1)
        log::info(toString() + " moving more than 1 tile in Y from " + std::to_string(gridY()) +
                  " to " + std::to_string(y));
    setDirection(facingOfStep(dx, dy, direction()));
    setGridX(x);
    setGridY(y);
    const Pt3 target = Map::gridToIso(x, y);
    const double distance = std::hypot(target.x - IsoMapEntity::x(), target.y - IsoMapEntity::y());
    // With nothing to cover, the next movement starts directly instead of through a tween of no
    // length.
    if (distance < kNoDistance) {
        nextMovement();
        return;
    }
    TweenVars vars;
    vars.to("x", target.x)
        .to("y", target.y)
        .to("z", 0)
        .ease(ease::linear)
        .onUpdate([this] { dispatch(IsoMovableEntityEvent::UPDATE); })
        .onComplete([this] { nextMovement(); });
    // Duration is distance over speed, which keeps the pace even: 60 units at speed 30 take 2
    // seconds, and a step resumed halfway takes 1.
    Tween::to(static_cast<Tweenable&>(*this), distance / speed(), std::move(vars));
}

std::optional<double> IsoMovableEntity::tweenValue(std::string_view name) const {
    if (name == "x") return IsoMapEntity::x();
    if (name == "y") return IsoMapEntity::y();
    if (name == "z") return IsoMapEntity::z();
    return std::nullopt;
}

bool IsoMovableEntity::setTweenValue(std::string_view name, double value) {
    if (name == "x")
        IsoSprite::setX(value);
    else if (name == "y")
        IsoSprite::setY(value);
    else if (name == "z")
        IsoSprite::setZ(value);
    else
        return false;
    return true;
}

// The flag is passed by reference so that one method can serve several pause reasons.
void IsoMovableEntity::setReason(bool& reason, bool v) {
    if (reason == v) return;
    reason = v;
    evaluatePause();
}

// Acts only when the held state flips. With two reasons set, clearing the first changes nothing;
// clearing the second resumes, provided the entity is not standing in place.
void IsoMovableEntity::evaluatePause() {
    const bool shouldHold = anyReason() || standingInPlace_;
    if (!held_ && shouldHold) {
        held_ = true;
        doPause();
    } else if (held_ && !shouldHold) {
        held_ = false;
        doResume();
    }
}

void IsoMovableEntity::doPause() {
    haltMovement();
}

// The step has no grid difference, so the facing stays and only the remaining distance is tweened.
void IsoMovableEntity::doResume() {
    // The grid position is already the interrupted step's target.
    travelToGrid(gridX(), gridY());
}

// held_ is cleared here rather than in evaluatePause(), which would resume the old step instead of
// heading for `tile`. If another reason still holds the entity, the result is false and the old
// step resumes once that reason ends.
bool IsoMovableEntity::startMovingAround(Tile* tile) {
    if (!standingInPlace_) return false;
    standingInPlace_ = false;
    if (held_ && !anyReason()) {
        held_ = false;
        startMovingTowardTile(tile);
        return true;
    }
    return false;
}

void IsoMovableEntity::stopMovingAround() {
    if (standingInPlace_) return;
    standingInPlace_ = true;
    evaluatePause();
}

// Records the held state without doPause(), so a running tween is not killed.
void IsoMovableEntity::onMovingAroundStopped() {
    standingInPlace_ = true;
    held_ = true;
}

// Takes over the new animation and disposes of the previous one; null just detaches. The first
// ready or error event drops both hooks, so one outcome is passed on per animation.
void IsoMovableEntity::setAnimation(std::shared_ptr<IsoAction> a) {
    detachAnimation();
    animation_ = std::move(a);
    if (!animation_) return;
    animationHooks_ += animation_->listen(EntityReadyEvent::READY, [this](Event&) {
        animationHooks_.dispose();
        onAnimationReady();
    });
    animationHooks_ += animation_->listen(TavroLoadErrorEvent::LOAD_ERROR, [this](Event& e) {
        animationHooks_.dispose();
        if (auto* err = e.as<TavroLoadErrorEvent>()) {
            TavroLoadErrorEvent copy = err->copy();
            dispatchEvent(copy);
        }
    });
}

void IsoMovableEntity::onAnimationReady() {
    dispatch(EntityReadyEvent::READY);
}

// If the animation is already ready, the event is sent again for the newcomer, and listeners
// registered earlier hear it again too.
ListenerHandle IsoMovableEntity::listenReady(Listener listener) {
    ListenerHandle h = listen(EntityReadyEvent::READY, std::move(listener));
    if (animation_ && animation_->isReady()) dispatch(EntityReadyEvent::READY);
    return h;
}

void IsoMovableEntity::detachAnimation() {
    animationHooks_.dispose();
    if (animation_) {
        animation_->dispose();
        animation_.reset();
    }
}

// The count feeds the error text in setAction(), which throws from here on until a new animation
// is set. The base part runs last and releases the tiles.
void IsoMovableEntity::dispose() {
    ++numTimesDisposed_;
    path_.clear();
    pathGoal_ = nullptr;
    previousTile_ = nullptr;
    detachAnimation();
    Tween::killTweensOf(static_cast<Tweenable*>(this), true);
    IsoMapEntity::dispose();
}

}  // namespace dvk::iso
