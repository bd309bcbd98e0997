#pragma once
// The game's iso stage: an optimised main layer, the home map, and the
// forced per-frame update that runs while the home map is shown.

#include <memory>

#include "game/control/GameMap.h"
#include "iso/IsoStage.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoStage : public iso::IsoStage {
public:
    GameIsoStage(double width, double height);
    ~GameIsoStage() override;

    GameMap& gameMap() { return *map_; }
    // Starts and stops calling update(true) on every display frame.
    void startAreaRenderer();
    void stopAreaRenderer();
    bool areaRendererRunning() const { return frames_.active(); }
    bool expansionTargetInfoIsShowing = false;

protected:
    void onMapReady() override { IsoStage::onMapReady(); }

private:
    std::unique_ptr<GameMap> map_;
    ListenerHandle ready_, frames_;
};

}  // namespace dvk
