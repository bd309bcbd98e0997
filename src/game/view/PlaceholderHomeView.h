#pragma once
// What the screen shows of the game until the map and the HUD exist: the
// home's 24 x 24 ground as an isometric field, and a bar with the player's
// name, level and purse.

#include <memory>
#include <string>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

struct PlayerSummary {
    std::string name;
    int level = 0;
    int coin = 0;
    int wood = 0;
    int essence = 0;
    int points = 0;
    int energy = 0;
};

class PlaceholderHomeView {
public:
    static constexpr int GRID = 24;
    static constexpr double TILE_W = 40;
    static constexpr double TILE_H = 20;

    // The ground, centred on a stage of the given size.
    static SpritePtr makeGround(double stageWidth, double stageHeight);

    // The bar at the top of the stage.
    static std::shared_ptr<TextField> makeStatusBar(double stageWidth);
    static std::string statusText(const PlayerSummary& p);
};

}  // namespace dvk
