/*
 * Holds the map's layers as separate scenes, puts objects on them by layer name, and redraws
 * mainly those marked dirty. addObject() and removeObject() change the layers, and update() later
 * renders them in a fixed sequence unless the stage is paused. Panning, centring and zooming go
 * through the view and are announced as stage events. The grid is created with the stage but gets
 * its size and its place in a scene only when the map is ready.
 */
#include "iso/IsoStage.h"

#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "iso/IsoStageEvent.h"
#include "iso/Map.h"
#include "runtime/Log.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {

using C = IsoStageConstants;

IsoStage::IsoStage(double width, double height, IsoScenePtr mainScene) {
    setSize(width, height);
    floor_ = std::make_shared<IsoScene>();
    floorOverlay_ = std::make_shared<IsoScene>();
    // The caller may share its own main scene; without one the stage makes its own.
    scene_ = mainScene ? std::move(mainScene) : std::make_shared<IsoScene>();
    for (IsoScenePtr* s :
         {&floorBackground_, &expansionCover_, &expansionBlend_, &moveGrid_, &movableHover_, &loot_,
          &overlay_, &gridScene_, &invadeCover_, &staticHover_, &road_})
        *s = std::make_shared<IsoScene>();
    // The road layer sits above the floor overlay and the invasion cover
    // above the move-grid cover, so what they hold is drawn.
    for (const IsoScenePtr& s :
         {floorBackground_, floor_, floorOverlay_, road_, expansionCover_, expansionBlend_,
          moveGrid_, invadeCover_, scene_, movableHover_, loot_, overlay_}) {
        addScene(s);
        // The layer's container is no mouse target itself, but the objects on it still are.
        s->container()->setMouseEnabled(false);
        s->container()->setMouseChildren(true);
    }
    if (showGrid_ == 1) {
        grid_ = std::make_shared<IsoGrid>(C::TILE_SIZE);
        grid_->container()->setCacheAsBitmap(true);
    }
}

IsoStage::~IsoStage() = default;

// An unknown name falls through to the main scene, so addObject() with such a name puts the object
// there.
const IsoScenePtr& IsoStage::layer(std::string_view n) const {
    if (n == C::FLOOR_BACKGROUND_SCENE) return floorBackground_;
    if (n == C::FLOOR_SCENE) return floor_;
    if (n == C::FLOOR_OVERLAY_SCENE) return floorOverlay_;
    if (n == C::EXPASION_COVER_SCENE) return expansionCover_;
    if (n == C::EXPASION_BLEND_COVER_SCENE) return expansionBlend_;
    if (n == C::MOVE_TILE_OVERLAY_SCENE) return moveGrid_;
    if (n == C::MOVABLE_HOVER_SCENE) return movableHover_;
    if (n == C::LOOT_SCENE) return loot_;
    if (n == C::OVERLAY_SCENE) return overlay_;
    if (n == C::GRID_SCENE) return gridScene_;
    if (n == C::INVADE_COVER_SCENE) return invadeCover_;
    if (n == C::STATIC_HOVER_SCENE) return staticHover_;
    if (n == C::ROAD_SCENE) return road_;
    return scene_;
}

void IsoStage::setFloorBackGroundScene(IsoScenePtr s) {
    if (!s) return;
    // The place is looked up before the removal, so that the new background takes the same depth
    // as the old one. If the old one is not found, the new one goes to the bottom.
    int index = 0;
    for (std::size_t i = 0; i < scenes().size(); ++i)
        if (scenes()[i] == floorBackground_) index = static_cast<int>(i);
    removeScene(floorBackground_.get());
    floorBackground_ = std::move(s);
    addSceneAt(floorBackground_, index);
}

void IsoStage::addObject(const IsoDisplayObjectPtr& object, std::string_view name) {
    if (!object) return;
    const IsoScenePtr& target = layer(name);
    target->addChild(object);
    if (target == overlay_) overlaySceneDirty = true;
    if (target == scene_) sceneDirty = true;
    // The entity learns its layer name and stage before the event goes out, so listeners can
    // already rely on both.
    if (auto* e = dynamic_cast<IsoMapEntity*>(object.get())) {
        e->setScene(std::string(name));
        e->setIsoStage(this);
    }
    dispatchEvent(IsoStageEvent(IsoStageEvent::OBJECT_ADDED, object.get()));
}

void IsoStage::removeObject(IsoDisplayObject* object, bool dispose) {
    if (!object) return;
    // The layer may own the last reference. Holding it here keeps the raw pointer valid for the
    // dispose call at the end.
    IsoDisplayObjectPtr held;
    auto* entity = dynamic_cast<IsoMapEntity*>(object);
    if (entity) {
        // A map entity may stand on any layer; look in all of them.
        for (const IsoScenePtr& s : {scene_, road_, floor_, movableHover_, staticHover_, overlay_,
                                     moveGrid_, expansionCover_, expansionBlend_, invadeCover_,
                                     floorOverlay_, gridScene_, loot_, floorBackground_})
            if (s->contains(object)) {
                held = s->removeChild(object);
                break;
            }
    } else {
        if (loot_->contains(object)) {
            loot_->removeChild(object);
            return;
        }
        for (const IsoScenePtr& s :
             {expansionCover_, expansionBlend_, moveGrid_, invadeCover_, gridScene_, floorOverlay_,
              staticHover_, movableHover_, overlay_})
            if (s->contains(object)) {
                held = s->removeChild(object);
                break;
            }
    }
    // Whatever lets go of resources does so, held by a layer or not.
    if (dispose)
        if (auto* disposable = dynamic_cast<IDisposable*>(object)) disposable->dispose();
}

// Children are only taken off their layers, not disposed. The floor and the grid scene are left
// filled; disposeMapBackGroundEndFloorEndGrid() empties those two.
void IsoStage::dispose() {
    for (const IsoScenePtr& s :
         {scene_, movableHover_, staticHover_, overlay_, moveGrid_, expansionCover_,
          expansionBlend_, invadeCover_, road_, floorOverlay_, loot_})
        s->removeAllChildren();
}

void IsoStage::disposeMapBackGroundEndFloorEndGrid() {
    floor_->removeAllChildren();
    gridScene_->removeAllChildren();
}

void IsoStage::update(bool force) {
    // Returning before any flag is touched means that changes made during a pause stay marked and
    // are drawn by the next update that gets through.
    if (paused_ && !force) return;
    if (floorDirty_) {
        floor_->render();
        floorDirty_ = false;
    }
    if (!floorOverlaySceneRended) {
        floorOverlaySceneRended = true;
        floorOverlay_->render();
    }
    // One flag serves both expansion layers, so they are always drawn together.
    if (expansionDirty_) {
        expansionCover_->render();
        expansionDirty_ = false;
        expansionBlend_->render();
    }
    // This flag is not cleared here, so the layer is drawn on each update for as long as it stays
    // set. The movable hover layer below works the same way.
    if (moveGridDirty_) moveGrid_->render();
    if (roadDirty_) {
        roadDirty_ = false;
        road_->render();
    }
    if (showGrid_ == 1) gridScene_->render();
    if (sceneDirty) {
        scene_->render();
        sceneDirty = false;
    }
    if (staticHoverSceneDirty) {
        staticHover_->render();
        staticHoverSceneDirty = false;
    }
    if (movableHoverSceneDirty) movableHover_->render();
    if (overlaySceneDirty) {
        overlay_->render();
        overlaySceneDirty = false;
    }
    // Loot has no flag and is drawn on each update that gets through.
    loot_->render();
}

// The pause has to be lifted first, or update(false) would return at once. The stage ends up
// paused whatever its state was before.
void IsoStage::renderThenPause() {
    paused_ = false;
    update(false);
    paused_ = true;
}

// Draws at once, even when paused, and leaves floorDirty_ as it is, so a marked floor is drawn
// again by the next update.
void IsoStage::renderIsoFlooring() {
    floor_->render();
}

// Only the alpha changes and the grid stays in its scene. Any alpha other than 0 counts as shown
// and becomes 0.
void IsoStage::toggleGrid() {
    if (grid_) grid_->container()->setAlpha(grid_->container()->alpha() == 0 ? 1 : 0);
}

void IsoStage::pan(double dx, double dy) {
    panBy(dx, dy);
    dispatchEvent(IsoStageEvent(IsoStageEvent::PAN));
}

void IsoStage::centerOnPt(Pt3 p, bool isometric) {
    // The qualified call runs the view's own centring; without it this method would call itself
    // forever.
    IsoView::centerOnPt(p, isometric);
    dispatchEvent(IsoStageEvent(IsoStageEvent::PAN));
}

void IsoStage::centerOnIso(const IsoDisplayObject& o) {
    // Aims at the middle of the object's box, not its corner: x 64 with width 32 gives 80.
    centerOnPt({o.x() + o.width() / 2, o.y() + o.length() / 2, o.z() + o.height() / 2});
    dispatchEvent(IsoStageEvent(IsoStageEvent::PAN));
}

void IsoStage::zoom(double factor) {
    setCurrentZoom(factor);
    dispatchEvent(IsoStageEvent(IsoStageEvent::ZOOM));
}

// Only width and height follow the zoom: a width of 800 at zoom 0.5 becomes 400, while x and y
// stay as the view gives them.
Rect IsoStage::stageBounds() const {
    Rect r = getBounds(nullptr);
    r.width *= currentZoom();
    r.height *= currentZoom();
    return r;
}

void IsoStage::dispatchErrorEvent(IsoErrorEvent& e) {
    log::error("Error in iso engine: " + e.text);
    dispatchEvent(e);
}

void IsoStage::tweenScreenToGrid(double gridX, double gridY, std::function<void()> callback,
                                 double delay) {
    Pt3 world{gridX * C::TILE_SIZE, gridY * C::TILE_SIZE, 0};
    // Converts in place, so from here on world holds screen coordinates.
    isoToScreen(world);
    // The container moves against the point it should show: a target at screen (100, 50) needs the
    // container at (-100, -50).
    const double tx = -roundPixel(world.x), ty = -roundPixel(world.y);
    auto main = mainContainer();
    Tween::to(std::static_pointer_cast<Tweenable>(main), 0.5,
              TweenVars()
                  .to("x", tx)
                  .to("y", ty)
                  .delay(delay < 0 ? 0 : delay)
                  .ease(ease::quadOut)
                  .onComplete([this, tx, ty, callback] {
                      // The view's stored position is set only once the tween has ended, with the
                      // sign turned back, so -100 is stored as 100. This comes before the
                      // callback, which can then rely on the new position.
                      setCurrentX(-tx);
                      setCurrentY(-ty);
                      if (callback) callback();
                  }));
}

// The grid takes its size from the map, so it can join its scene only now. Without a map only the
// floor is drawn.
void IsoStage::onMapReady() {
    floor_->render();
    if (showGrid_ == 1 && grid_ && map_) {
        grid_->setGridSize(map_->gridWidth(), map_->gridLength());
        gridScene_->addChild(grid_);
    }
}

}  // namespace dvk::iso
