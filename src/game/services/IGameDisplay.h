#pragma once
// The display side of the game root: its thirteen layers, the busy overlay
// and the stage the world switches move on.

#include "game/services/ILoadingScreen.h"
#include "game/services/IWorldStage.h"

namespace dvk {

class IGameDisplay {
public:
    virtual ~IGameDisplay() = default;
    // Creates the layers with the iso stage, the HUD and the loading screen,
    // and adds them in their z-order.
    virtual void buildLayers(double stageWidth, double stageHeight) = 0;
    virtual ILoadingScreen& loadingScreen() = 0;
    virtual IWorldStage& worldStage() = 0;
    // The cursor controller needs the HUD, so it comes after the layers.
    virtual void createCursorController() = 0;
};

}  // namespace dvk
