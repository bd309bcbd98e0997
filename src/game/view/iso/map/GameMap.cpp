/*
 * Creates the home map's background and expansion mask, and resets the map's own bookkeeping when
 * tiles are set up or the map is disposed. The background is built on first request, kept, and put
 * on the stage's floor layer when it is not there. Both resets run the base class step first, then
 * empty the expanded list and the registries.
 */
#include "game/view/iso/map/GameMap.h"

#include <algorithm>

#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

using iso::IsoStageConstants;

namespace {

// A picture of the map art library, or the drawn placeholder when no
// library holds it.
BitmapDataPtr mapArt(const char* symbol, BitmapDataPtr (*placeholder)()) {
    if (BitmapDataPtr b = SymbolRegistry::global().bitmapData(symbol)) return b;
    return placeholder();
}

}  // namespace

GameMap::GameMap(iso::IsoStage* stage) : Map(stage) {
    // The mask object gets only the third picture; the background gets all three.
    mask_ = std::make_shared<iso::GameWorldBackGround>(
        nullptr, nullptr, mapArt("ExpansionMask", iso::makeExpansionMaskTexture));
}

const std::shared_ptr<iso::GameWorldBackGround>& GameMap::worldBackGround() {
    if (!background_) {
        background_ = std::make_shared<iso::GameWorldBackGround>(
            mapArt("GameBackGround", iso::makeGrassTexture),
            mapArt("BgCoverClass", iso::makeGrassCoverTexture),
            mapArt("ExpansionMask", iso::makeExpansionMaskTexture));
        background_->draw();
    }
    return background_;
}

void GameMap::showWorldBackGround() {
    auto& bg = worldBackGround();
    // Without a stage the background is still built and kept, ready for a later call.
    if (!isoStage()) return;
    const auto& layer = isoStage()->floorBackGroundScene();
    if (!layer->contains(bg.get()))
        isoStage()->addObject(bg, IsoStageConstants::FLOOR_BACKGROUND_SCENE);
    layer->render();
}

void GameMap::noteExpandedEntity(iso::IsoMapEntity* entity) {
    // An entity noted twice is listed once. The list holds raw pointers and does not keep its
    // entities alive.
    if (std::find(expanded_.begin(), expanded_.end(), entity) == expanded_.end())
        expanded_.push_back(entity);
}

GameMap::~GameMap() = default;

void GameMap::initializeTiles() {
    Map::initializeTiles();
    expanded_.clear();
    clearRegistries();
}

void GameMap::dispose() {
    Map::dispose();
    expanded_.clear();
    clearRegistries();
    covers_->dispose();
    // The cast gives null for no stage or another kind of stage, and the reset is then skipped.
    if (auto* stage = dynamic_cast<GameIsoStage*>(isoStage())) {
        stage->expansionTargetInfoIsShowing = false;
        // A friend help's bar ends with the map it runs on.
        stage->dropHelpFriendProgressBar();
    }
}

}  // namespace dvk
