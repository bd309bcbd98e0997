#include "game/control/GameIsoStage.h"

#include "iso/MapEvents.h"
#include "iso/OptimizedIsoScene.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/iso/DefaultSceneLayoutRenderer.h"

namespace dvk {

namespace {
// The stage's ready handler runs before the controller's (priority 5).
constexpr int kStageReadyPriority = 10;
}  // namespace

GameIsoStage::GameIsoStage(double width, double height)
    : IsoStage(width, height, std::make_shared<iso::OptimizedIsoScene>()),
      map_(std::make_unique<GameMap>(this)) {
    setMap(map_.get());
    // Pointer input anywhere on the view reaches the stage's listeners.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, viewWidth(), viewHeight());
    graphics().endFill();
    ready_ = map_->listen(
        iso::kMapReadyEvent, [this](Event&) { onMapReady(); }, kStageReadyPriority);
    scene()->setLayoutRenderer(std::make_shared<iso::DefaultSceneLayoutRenderer>());
    auto none = std::make_shared<iso::NoStyleRenderer>();
    for (const auto& layer : {scene(), overlayScene(), floorBackGroundScene()})
        layer->setStyleRenderers({none});
}

GameIsoStage::~GameIsoStage() {
    stopAreaRenderer();
    ready_.dispose();
    // Entities still listed point at the map; let them go before it does.
    dispose();
}

void GameIsoStage::startAreaRenderer() {
    if (frames_.active()) return;
    frames_ = listen(display_event::ENTER_FRAME, [this](Event&) { update(true); });
}

void GameIsoStage::stopAreaRenderer() {
    frames_.dispose();
}

}  // namespace dvk
