/*
 * Keeps an entity's grid position, the tiles it holds and its picture in step, and reports changes
 * as events. A move runs through setGridPoint(), which stores the point, swaps the held tiles,
 * moves the sprite and then sends the event. The skin lives in one inner container, with overlays
 * as its siblings, so either can be replaced without touching the other. Glows are filters on the
 * skin picture and replace one another, while fading and darkening act on the containers. Joining
 * a map or stage reaches subclasses through the entity's own events, which stop being heard after
 * dispose().
 */
#include "iso/IsoMapEntity.h"

#include <algorithm>

#include "game/services/GameServices.h"
#include "iso/EntityLooks.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/tween/Tween.h"
#include "utils/Collision.h"

namespace dvk::iso {

namespace {
constexpr double kTile = IsoStageConstants::TILE_SIZE;
// Length of one fade, so a full pulse down and back up takes one second.
constexpr double kFlickerSeconds = 0.5;
}  // namespace

// The call is qualified because the class's own setSprites() fills the inner container, while the
// base one decides what the iso sprite shows. The two listeners turn the entity's own events into
// virtual hooks; they capture `this` and are held in own_.
IsoMapEntity::IsoMapEntity(std::string cacheKey)
    : cacheKey_(std::move(cacheKey)), spritesContainer_(std::make_shared<DisplayContainer>()) {
    setMouseEvents(false);
    IsoSprite::setSprites({spritesContainer_});
    own_ += listen(IsoMapEntityEvent::ADDED_TO_MAP, [this](Event&) { onAddedToMap(); });
    own_ += listen(IsoMapEntityEvent::ADDED_TO_ISO_STAGE, [this](Event&) { onAddedToIsoStage(); });
}

IsoMapEntity::~IsoMapEntity() {
    if (displayObject_) Tween::killTweensOf(displayObject_.get());
}

// An entity without a cache key matches nothing. Otherwise any substring counts, so "tree" matches
// "big_tree_2".
bool IsoMapEntity::isType(const std::string& text) const {
    return !cacheKey_.empty() && cacheKey_.find(text) != std::string::npos;
}

std::string IsoMapEntity::toString() const {
    return "[" + cacheKey_ + ": " + gridPoint().toString() + "]";
}

void IsoMapEntity::logInvalidPoint(const std::string& setter) const {
    log::debug("INVALID_GRID_POINT " + setter + ": Invalid grid point for " + cacheKey_ + " = (" +
               std::to_string(gridX_) + ", " + std::to_string(gridY_) + ")");
}

void IsoMapEntity::moveToGrid(int x, int y) {
    setGridPoint({x, y});
}

// The event is built before the fields change, since it needs the old point. Listeners hear of the
// move last, when tiles and sprite already match the new point. A point above kMaxGrid still moves
// the sprite, but the entity then holds no tiles.
void IsoMapEntity::setGridPoint(const GridPoint& p) {
    IsoMapEntityMoveEvent move(gridPoint(), p);
    gridX_ = p.x;
    gridY_ = p.y;
    if (gridX_ > kMaxGrid || gridY_ > kMaxGrid) logInvalidPoint("set gridPoint");
    initTiles();
    moveTo(gridX_ * kTile, gridY_ * kTile, 0);
    dispatchEvent(move);
}

void IsoMapEntity::setGridX(int x) {
    gridX_ = x;
    if (x > kMaxGrid) logInvalidPoint("set gridX");
}

void IsoMapEntity::setGridY(int y) {
    gridY_ = y;
    if (y > kMaxGrid) logInvalidPoint("set gridY");
}

// The far edges are excluded: with gridX 4 and width 2, columns 4 and 5 hit and 6 does not. A
// footprint of width or length 0 contains no point.
bool IsoMapEntity::hitTestGridPoint(const GridPoint& p) const {
    return gridX_ <= p.x && p.x < gridX_ + gridWidth_ && gridY_ <= p.y &&
           p.y < gridY_ + gridLength_;
}

// Half the footprint is added to the sprite's current position, not to its grid position, so the
// centre follows a sprite that is between two tiles.
Pt3 IsoMapEntity::centerPoint() const {
    return {x() + gridWidth_ * kTile / 2, y() + gridLength_ * kTile / 2, z()};
}

// Clearing comes first because setMapTileOwnership() appends to tiles_; without it the old tiles
// would stay listed and owned.
void IsoMapEntity::initTiles() {
    if (!map_) return;
    clearTiles();
    setMapTileOwnership();
}

void IsoMapEntity::setMapTileOwnership() {
    if (gridX_ > kMaxGrid || gridY_ > kMaxGrid) {
        logInvalidPoint("setMapTileOwnership");
        return;
    }
    if (!map_) return;
    long visits = 0;
    for (int x = gridX_; x < gridX_ + gridWidth_; ++x) {
        for (int y = gridY_; y < gridY_ + gridLength_; ++y) {
            // Bounds the walk when the footprint is huge. Grid points without a tile count too,
            // and the tiles taken before the stop stay held.
            if (++visits > kMaxTileVisits) {
                log::error("INVALID_GRID_POINT setMapTileOwnership: Invalid grid point for " +
                           cacheKey_ + " = (" + std::to_string(gridX_) + ", " +
                           std::to_string(gridY_) + ")");
                return;
            }
            Tile* t = map_->getTileAt(x, y);
            if (!t) continue;
            // A throwing setOwner() is logged and the walk goes on. The tile is listed either way,
            // so being in tiles_ does not prove ownership.
            try {
                t->setOwner(this);
            } catch (const std::exception& e) {
                log::error(e.what());
            }
            tiles_.push_back(t);
        }
    }
}

void IsoMapEntity::clearTiles() {
    // Each link is dropped only if it still points here, because another entity may have become
    // the tile's owner or `uper` since it was listed.
    for (Tile* t : tiles_) {
        if (t->uper() == this) t->setUper(nullptr);
        if (t->owner() == this) t->setOwner(nullptr);
    }
    tiles_.clear();
}

void IsoMapEntity::setDirection(const std::string& d) {
    direction_ = d;
    dispatch(IsoMapEntityEvent::CHANGE_DIRECTION);
}

void IsoMapEntity::setScene(std::string s) {
    scene_ = std::move(s);
    dispatch(IsoMapEntityEvent::ADDED_TO_SCENE);
}

// The pointer is stored before the event goes out, so onAddedToIsoStage() can already use
// isoStage(). Null means removal and sends the other event.
void IsoMapEntity::setIsoStage(IsoStage* s) {
    stage_ = s;
    dispatch(s ? IsoMapEntityEvent::ADDED_TO_ISO_STAGE : IsoMapEntityEvent::REMOVED_FROM_ISO_STAGE);
}

void IsoMapEntity::setMap(Map* m) {
    if (!m) return;
    map_ = m;
    dispatch(IsoMapEntityEvent::ADDED_TO_MAP);
}

// Measures the distance from the stage's current point, scales it by the zoom and adds it to the
// middle of the view. With a view 800 wide, current x 100, zoom 2 and screenX 150, the result is
// 400 + 50 * 2 = 500. Without a stage the unscaled value is returned.
double IsoMapEntity::currentScreenX() const {
    if (!stage_) return screenX();
    return stage_->viewWidth() * 0.5 + (screenX() - stage_->currentX()) * stage_->currentZoom();
}

double IsoMapEntity::currentScreenY() const {
    if (!stage_) return screenY();
    return stage_->viewHeight() * 0.5 + (screenY() - stage_->currentY()) * stage_->currentZoom();
}

double IsoMapEntity::currentScreenHeight() const {
    return (stage_ ? stage_->currentZoom() : 1) * assetY_;
}

bool IsoMapEntity::isInViewableArea() const {
    if (!displayObject_ || !stage_) return false;
    // Asked for every animated entity on every frame: one walk up gives
    // both the transform to the stage and the stage.
    const DisplayObject* top = displayObject_.get();
    // Each parent's matrix is multiplied on the left, so the picture's own transform applies first
    // and the outermost last. The loop leaves `top` at the root; if that is not a Stage, the
    // picture is not on display and the answer is false.
    Matrix toStage = top->matrix();
    for (const DisplayObject* p = top->parent(); p; p = p->parent()) {
        toStage = p->matrix() * toStage;
        top = p;
    }
    const auto* st = dynamic_cast<const Stage*>(top);
    if (!st) return false;
    Rect b = toStage.apply(displayObject_->contentBounds());
    Rect screen{0, 0, double(st->stageWidth()), double(st->stageHeight())};
    return b.intersects(screen);
}

// Null pictures are skipped and the others keep their order. Overlays survive, as they are not
// children of this container.
void IsoMapEntity::setSprites(std::vector<DisplayObjectPtr> sprites) {
    spritesContainer_->removeChildren();
    spriteList_.clear();
    for (auto& s : sprites) {
        if (!s) continue;
        spritesContainer_->addChild(s);
        spriteList_.push_back(std::move(s));
    }
    invalidateContent();
}

void IsoMapEntity::attachOverlay(const DisplayObjectPtr& overlay) {
    if (!overlay) return;
    if (std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
    showOverlays();
}

// The overlay leaves the list before showOverlays() rebuilds from it, or it would come straight
// back. The parent check spares an overlay that has since been put into another container.
void IsoMapEntity::detachOverlay(const DisplayObject* overlay) {
    std::erase_if(overlays_, [overlay](const DisplayObjectPtr& o) { return o.get() == overlay; });
    if (overlay && overlay->parent() == container().get()) container()->removeChild(overlay);
    showOverlays();
}

// The list is rebuilt with the skin container first, so overlays follow it in the order they were
// attached.
void IsoMapEntity::showOverlays() {
    std::vector<DisplayObjectPtr> all{spritesContainer_};
    all.insert(all.end(), overlays_.begin(), overlays_.end());
    IsoSprite::setSprites(std::move(all));
    // Shown at once, not only at the layer's next render.
    renderContent();
}

// The event is sent on every call, even when the flag does not change.
void IsoMapEntity::setMouseEvents(bool on) {
    mouseEnabled_ = on;
    spritesContainer_->setMouseEnabled(on);
    IsoGridObjectMouseEvent e(
        on ? IsoGridObjectMouseEvent::MOUSE_ENABLED : IsoGridObjectMouseEvent::MOUSE_DISABLED,
        this);
    dispatchEvent(e);
}

bool IsoMapEntity::isOverMyContent() {
    bool over = false;
    auto* bmp = dynamic_cast<Bitmap*>(displayObject_.get());
    if (bmp && bmp->bitmapData() && bmp->stage()) {
        // The bounds are tested on the fractional point, before the casts. A cast alone would turn
        // -0.5 into 0 and count a pointer just outside the left edge as column 0.
        Point local = bmp->globalToLocal(bmp->stage()->mousePosition());
        const auto& data = *bmp->bitmapData();
        // Any pixel that is not fully transparent counts.
        over = local.x >= 0 && local.y >= 0 && local.x < data.width() && local.y < data.height() &&
               data.hitTest(static_cast<int>(local.x), static_cast<int>(local.y));
    }
    isOver_ = over;
    return over;
}

// Fades the outer container, overlays included. setInWorkOrder() fades only the skin container, so
// ending one state does not undo the other.
void IsoMapEntity::setBeingMoved(bool v) {
    if (v == beingMoved_) return;
    beingMoved_ = v;
    container()->setAlpha(v ? 0.5 : 1);
}

void IsoMapEntity::setInWorkOrder(bool v) {
    inWorkOrder_ = v;
    spritesContainer_->setAlpha(v ? 0.5 : 1);
}

// The whole filter list is replaced, so the last glow set wins and an empty optional removes
// whichever one is there.
void IsoMapEntity::setFilterOnPicture(std::optional<Filter> f) {
    if (!displayObject_) return;
    displayObject_->setFilters(f ? FilterList{*f} : FilterList{});
}

void IsoMapEntity::highLighted(bool on) {
    // An invaded entity keeps its invasion glow: writing the hover filter, or clearing it on
    // leaving, would wipe it. The hook and the event below still run.
    if (displayObject_ && !isInvaded())
        setFilterOnPicture(on ? std::optional<Filter>(looks::highlight()) : std::nullopt);
    doHighLighted(on);
    IsoMapEntityHighLightedEvent e(this);
    dispatchEvent(e);
}

void IsoMapEntity::onHighLighted(bool on) {
    if (on) showHoverTip();
}

void IsoMapEntity::invadedLighted() {
    setFilterOnPicture(looks::invaded());
}
void IsoMapEntity::invadingLighted() {
    setFilterOnPicture(looks::invading());
}
void IsoMapEntity::beDefensedLighted() {
    setFilterOnPicture(looks::beDefensed());
}
void IsoMapEntity::helpedLighted(bool on) {
    setFilterOnPicture(on ? std::optional<Filter>(looks::helped()) : std::nullopt);
}
void IsoMapEntity::clearInvadedLighted() {
    setFilterOnPicture(std::nullopt);
}
void IsoMapEntity::clearBeDefensedLighted() {
    setFilterOnPicture(std::nullopt);
}

void IsoMapEntity::setInvadingUser(const std::string& uid) {
    if (uid == invadingUser_) return;
    invadingUser_ = uid;
    // Roads record the user, so isInvaded() holds for them too, but their filter is left alone.
    if (isRoad()) return;
    if (uid.empty())
        clearInvadedLighted();
    else
        invadedLighted();
}

// Each finished fade starts the opposite one: flicker(true) runs to 0.5, then 1, then 0.5 again.
// The chain ends when flickering is off or the skin has been swapped, which the weak pointer
// detects without keeping the old picture alive. When switched off, a last fade to 1 runs with no
// follow-up and replaces the running one.
void IsoMapEntity::flickerTo(double alpha) {
    if (!displayObject_) return;
    std::weak_ptr<DisplayObject> pic = displayObject_;
    TweenVars vars;
    vars.to("alpha", alpha).overwrite(true);
    if (flickering_)
        vars.onComplete([this, pic, alpha] {
            if (pic.lock() == displayObject_ && flickering_) flickerTo(alpha < 1 ? 1 : 0.5);
        });
    Tween::to(displayObject_, kFlickerSeconds, std::move(vars));
}

void IsoMapEntity::flicker(bool on) {
    flickering_ = on;
    flickerTo(on ? 0.5 : 1);
}

bool IsoMapEntity::inExpandedArea() const {
    return tiles_.empty() ? inExpandedAreaFlag_ : tiles_.front()->expaned();
}

void IsoMapEntity::setInExpandedArea(bool v) {
    inExpandedAreaFlag_ = v;
    onExpandedAreaChange(v);
}

// Only a change to expanded is reported to the map; darkening is purely visual.
void IsoMapEntity::onExpandedAreaChange(bool on) {
    container()->setColorTransform(on ? looks::clearTransform() : looks::darkerTransform());
    if (on && map_) map_->noteExpandedEntity(this);
}

void IsoMapEntity::showHoverTip() {
    std::string text = getHoverTipText();
    if (text.empty()) return;
    IHoverTipService& tip = services().hoverTip();
    tip.updateLabel(text);
    tip.show();
}

// The optional tells "not worked out yet" from "nothing above", so an empty result is cached as
// well. Entities destroyed since then drop out when the weak pointers are locked.
std::vector<std::shared_ptr<IsoMapEntity>> IsoMapEntity::getObjectsAboveInScene() {
    if (!objectsAbove_) {
        objectsAbove_.emplace();
        for (const auto& e : calculateObjectsAboveInScene()) objectsAbove_->push_back(e);
    }
    std::vector<std::shared_ptr<IsoMapEntity>> out;
    for (const auto& w : *objectsAbove_)
        if (auto e = w.lock()) out.push_back(std::move(e));
    return out;
}

// Later children are drawn over earlier ones, so the search starts just behind this entity. The
// pixel comparison runs only for pairs that pass hitTestObject().
std::vector<std::shared_ptr<IsoMapEntity>> IsoMapEntity::calculateObjectsAboveInScene() const {
    std::vector<std::shared_ptr<IsoMapEntity>> above;
    const IsoScene* scene = parentScene();
    if (!scene) return above;
    const auto& order = scene->children();
    auto self = std::find_if(order.begin(), order.end(),
                             [this](const IsoDisplayObjectPtr& c) { return c.get() == this; });
    if (self == order.end()) return above;
    const DisplayObject& mine = *container();
    for (auto it = std::next(self); it != order.end(); ++it) {
        auto other = std::dynamic_pointer_cast<IsoMapEntity>(*it);
        if (!other) continue;
        const DisplayObject& theirs = *other->container();
        if (mine.hitTestObject(theirs) &&
            utils::Collision::isColliding(mine, theirs, OVERLAP_MINIMUM))
            above.push_back(std::move(other));
    }
    return above;
}

int IsoMapEntity::isSea() const {
    const Tile* t = map_ ? map_->getTileAt(gridX_, gridY_) : nullptr;
    return t ? t->isSea : -1;
}

// Tiles are released while the entity is still intact, and the fade is killed because its callback
// captures `this`. The picture and its containers are left in place.
void IsoMapEntity::dispose() {
    stage_ = nullptr;
    objectsAbove_.reset();
    clearTiles();
    invadingUser_.clear();
    flickering_ = false;
    if (displayObject_) Tween::killTweensOf(displayObject_.get());
    own_.dispose();
    disposed_ = true;
}

}  // namespace dvk::iso
