/*
 * Sets up the home map's stage, runs its frame updates and shows an info object above a chosen
 * entity. The constructor ties the map to the stage and prepares the layers; updates run only
 * between startAreaRenderer() and stopAreaRenderer(). The target info is built once and then moved
 * between entities, and showing or hiding it switches the current extend cover's own info the
 * opposite way.
 */
#include "game/view/iso/GameIsoStage.h"

#include "iso/IsoExtendCover.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapEvents.h"
#include "iso/OptimizedIsoScene.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/DefaultSceneLayoutRenderer.h"

namespace dvk {

namespace {
// The stage's ready handler runs before the controller's (priority 5).
constexpr int kStageReadyPriority = 10;
constexpr const char* kTargetInfoSymbol = "ExpasionTargetInfo";
}  // namespace

GameIsoStage::GameIsoStage(double width, double height)
    : IsoStage(width, height, std::make_shared<iso::OptimizedIsoScene>()),
      map_(std::make_unique<GameMap>(this)) {
    // The base class gets a plain pointer; map_ keeps the ownership.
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
    if (SymbolRegistry::global().has(kTargetInfoSymbol))
        targetInfoArt_ = SymbolRegistry::global().create(kTargetInfoSymbol);
    if (!targetInfoArt_)
        log::debug(std::string("GameIsoStage: no art \"") + kTargetInfoSymbol + "\"");
}

// map_ is a member and is destroyed only after this body, so dispose() still has a map to work
// with. Frame updates stop before anything is taken down.
GameIsoStage::~GameIsoStage() {
    stopAreaRenderer();
    ready_.dispose();
    infoOver_.dispose();
    infoOut_.dispose();
    // Entities still listed point at the map; let them go before it does.
    dispose();
}

void GameIsoStage::startAreaRenderer() {
    // Without this test a repeated start would replace a listener that is already running.
    if (frames_.active()) return;
    frames_ = listen(display_event::ENTER_FRAME, [this](Event&) { update(true); });
}

void GameIsoStage::stopAreaRenderer() {
    frames_.dispose();
}

// Without art the info is still placed but has no picture, and the error is logged once, because
// targetInfo_ exists from then on.
iso::IsoSprite* GameIsoStage::getExpansionTargetInfo(const iso::IsoMapEntity& entity) {
    if (!targetInfo_) {
        if (!targetInfoArt_)
            log::error(std::string("GameIsoStage: no art \"") + kTargetInfoSymbol +
                       "\"; the expansion target info shows nothing");
        targetInfo_ = std::make_shared<iso::IsoSprite>();
        if (targetInfoArt_) targetInfo_->setSprites({targetInfoArt_});
    }
    const GridPoint at = entity.gridPoint();
    const iso::Pt3 p = iso::Map::gridToIso(at.x, at.y);
    // The entity's height is used as z, which lifts the info to its top: an entity 60 high gets it
    // at z 60.
    targetInfo_->moveTo(p.x, p.y, entity.height());
    // The info may still be in the layer from the last entity, and then moving it is enough.
    if (!overlayScene()->contains(targetInfo_.get()))
        addObject(targetInfo_, iso::IsoStageConstants::OVERLAY_SCENE);
    overlaySceneDirty = true;
    // Set up once and kept when the info is hidden, unlike the roll-out listener, which is made
    // anew when the pointer comes over the art.
    if (targetInfoArt_ && !infoOver_.active())
        infoOver_ = targetInfoArt_->listen(MouseEvent::ROLL_OVER, [this](Event&) {
            if (onOverSpecialUI) onOverSpecialUI(true);
            if (infoOut_.active()) return;
            infoOut_ = targetInfoArt_->listen(MouseEvent::ROLL_OUT, [this](Event&) {
                infoOut_.dispose();
                if (onOverSpecialUI) onOverSpecialUI(false);
                hideExpansionTargetInfo();
            });
        });
    expansionTargetInfoIsShowing = true;
    if (auto cover = iso::IsoExtendCover::currentIsoExtedCover()) cover->hideExpansionInfo();
    return targetInfo_.get();
}

// targetInfo_ is only taken out of the layer, not reset, so the next request can use it again.
void GameIsoStage::hideExpansionTargetInfo() {
    if (targetInfo_) removeObject(targetInfo_.get(), false);
    infoOut_.dispose();
    expansionTargetInfoIsShowing = false;
    if (auto cover = iso::IsoExtendCover::currentIsoExtedCover()) cover->showExpasionInfo();
}

}  // namespace dvk
