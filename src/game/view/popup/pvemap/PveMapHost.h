#pragma once
// What the campaign maps need of the program around them: the PVE map
// layer and the stage they listen on, the HUD's state and its previous and
// next buttons, the tutorial's registry of named elements, and the battle
// start. Each part may be left empty; the maps then skip what it serves.

#include <functional>
#include <string>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

class Stage;

struct PveMapHost {
    SpritePtr layer;                              // Game.pveMapContainer
    Stage* stage = nullptr;                       // presses, moves, releases
    double stageWidth = 1024, stageHeight = 768;  // the logical stage
    std::function<void(const std::string&)> setHudState;
    // The HUD's previous and next region buttons (each with "ButtonText").
    std::function<DisplayObjectPtr()> prevButton, nextButton;
    // GUI.pushChildMapWithName.
    std::function<void(const std::string&, const DisplayObjectPtr&)> registerNamed;
    // Game.startPve: the map id and whether it is a replay.
    std::function<void(const std::string&, bool)> startPve;
    // Game.enterMapWorld with the home area and the HUD's DEFAULT.
    std::function<void()> goHome;
};

}  // namespace dvk
