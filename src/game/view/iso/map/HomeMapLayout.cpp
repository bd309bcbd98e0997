/*
 * Takes the home map from a layout text to a running scene through two map events. layout starts
 * the work; the ready event builds the ground, runs the callback and starts the skins, while the
 * error event gives the same callback false.
 */
#include "game/view/iso/map/HomeMapLayout.h"

#include "game/view/iso/GameIsoStage.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "iso/MapEvents.h"

namespace dvk {

namespace {
// After the stage's own ready handler (priority 10).
constexpr int kControllerReadyPriority = 5;
}  // namespace

HomeMapLayout::HomeMapLayout(GameIsoStage& stage) : stage_(stage) {
    GameMap& map = stage_.gameMap();
    ready_ = map.listen(
        iso::kMapReadyEvent,
        [this](Event&) {
            GameMap& m = stage_.gameMap();
            m.createPlayerMapLayout();
            stage_.renderIsoFlooring();
            stage_.centerOnPt({kCentreX, kCentreY, 0}, false);
            stage_.startAreaRenderer();
            // The player's entities are made in done; then their skins animate.
            if (auto done = done_) done(true);
            IsoMapObjectSkinRenderManager::getInstance().start();
        },
        kControllerReadyPriority);
    failed_ = map.listen(iso::MapLoadEvent::LAYOUT_LOAD_ERROR, [this](Event&) {
        // A copy is called, so a callback that starts another layout can replace done_ while it
        // runs.
        if (auto done = done_) done(false);
    });
}

void HomeMapLayout::layout(std::string_view text, std::function<void(bool)> done) {
    // Stored first, in case an event fires before initializeLayout returns.
    done_ = std::move(done);
    stage_.gameMap().initializeLayout(text);
}

void HomeMapLayout::clearManagersAndMap() {
    stage_.stopAreaRenderer();
    stage_.dispose();
    stage_.gameMap().dispose();
    IsoMapObjectSkinRenderManager::getInstance().dispose();
}

}  // namespace dvk
