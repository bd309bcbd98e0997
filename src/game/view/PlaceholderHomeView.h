#pragma once
// What the screen shows of the game until the HUD exists: a bar with the
// player's name, level and purse.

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
    // The bar at the top of the stage.
    static std::shared_ptr<TextField> makeStatusBar(double stageWidth);
    static std::string statusText(const PlayerSummary& p);
};

}  // namespace dvk
