#pragma once
// The view of the home map: fourteen named scene layers, ten of them (plus
// the road and invade-cover layers) stacked in the view; `update` renders
// only the layers whose flags ask for it.

#include <memory>
#include <string_view>

#include "runtime/iso/IsoGrid.h"
#include "runtime/iso/IsoView.h"

namespace dvk::iso {

class Map;
class IsoErrorEvent;

class IsoStage : public IsoView {
public:
    // `mainScene`: the main layer a subclass brings (a plain one otherwise).
    IsoStage(double width, double height, IsoScenePtr mainScene = nullptr);
    ~IsoStage() override;

    void addObject(const IsoDisplayObjectPtr& object, std::string_view layer = "scene");
    void removeObject(IsoDisplayObject* object, bool dispose = true);
    void dispose();
    void disposeMapBackGroundEndFloorEndGrid();

    void update(bool force = false);
    void forceUpdate() { update(true); }
    void pauseIsoRendering() { paused_ = true; }
    void startIsoRendering() { paused_ = false; }
    void renderThenPause();
    void markFloorSceneAsDirty() { floorDirty_ = true; }
    void markExpasionSceneAsDirty() { expansionDirty_ = true; }
    void markRoadSceneDirty(bool v) { roadDirty_ = v; }
    void markMoveGridCoverSceneDirty() { moveGridDirty_ = !moveGridDirty_; }
    void renderIsoFlooring();
    void toggleGrid();

    void pan(double dx, double dy);
    void centerOnPt(Pt3 p, bool isometric = true);
    void centerOnIso(const IsoDisplayObject& object);
    void zoom(double factor);
    Rect stageBounds() const;
    void dispatchErrorEvent(IsoErrorEvent& e);
    // After `delay` seconds, moves the main container over 0.5 s so the
    // tile comes to the view's centre, then calls back.
    void tweenScreenToGrid(double gridX, double gridY, std::function<void()> callback = nullptr,
                           double delay = 0);

    bool sceneDirty = true;
    bool overlaySceneDirty = true;
    bool staticHoverSceneDirty = true;
    bool movableHoverSceneDirty = true;
    bool floorOverlaySceneRended = true;

    const IsoScenePtr& floorBackGroundScene() const { return floorBackground_; }
    void setFloorBackGroundScene(IsoScenePtr s);
    const IsoScenePtr& floorScene() const { return floor_; }
    const IsoScenePtr& floorOverlayScene() const { return floorOverlay_; }
    const IsoScenePtr& expansionCoverScene() const { return expansionCover_; }
    const IsoScenePtr& expansionBlendCoverScene() const { return expansionBlend_; }
    const IsoScenePtr& moveGridCoverScene() const { return moveGrid_; }
    const IsoScenePtr& scene() const { return scene_; }
    const IsoScenePtr& movableHoverScene() const { return movableHover_; }
    const IsoScenePtr& lootScene() const { return loot_; }
    const IsoScenePtr& overlayScene() const { return overlay_; }
    const IsoScenePtr& gridScene() const { return gridScene_; }
    const IsoScenePtr& invadeCoverScene() const { return invadeCover_; }
    const IsoScenePtr& pancakeScene() const { return staticHover_; }
    const IsoScenePtr& roadScene() const { return road_; }
    // The layer of that name (the main layer for any other name).
    const IsoScenePtr& layer(std::string_view name) const;

    Map* map() const { return map_; }
    const std::shared_ptr<IsoGrid>& grid() const { return grid_; }
    bool paused() const { return paused_; }

protected:
    void setMap(Map* m) { map_ = m; }
    virtual void onMapReady();
    void onMapNewLayoutInitialized() { flooringRendered_ = false; }

private:
    IsoScenePtr floorBackground_, floor_, floorOverlay_, expansionCover_, expansionBlend_,
        moveGrid_, scene_, movableHover_, loot_, overlay_, gridScene_, invadeCover_, staticHover_,
        road_;
    std::shared_ptr<IsoGrid> grid_;
    Map* map_ = nullptr;
    bool paused_ = false, floorDirty_ = false, expansionDirty_ = false, roadDirty_ = false,
         moveGridDirty_ = false, flooringRendered_ = false;
    int showGrid_ = 0;
};

}  // namespace dvk::iso
