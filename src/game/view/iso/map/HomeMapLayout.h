#pragma once
// What the controller does with the home map: lays out the built-in home
// and, on the map's ready event, puts the world background under it, lays
// out the bought land and its covers, centres the view on it and starts the
// skin animation once the player's entities are made; clears the map and the
// animation when it leaves it.

#include <functional>
#include <string_view>

#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoStage;

class HomeMapLayout {
public:
    // The screen point the view centres on once the home is laid out.
    static constexpr double kCentreX = 0, kCentreY = 256;

    explicit HomeMapLayout(GameIsoStage& stage);

    // Lays out `layout` (the built-in home); calls done(true) once the map
    // is ready, done(false) when the layout is refused.
    void layout(std::string_view layout, std::function<void(bool)> done = nullptr);
    // Stops the stage's renderer, empties the stage, disposes the map and
    // the skin animation.
    void clearManagersAndMap();

private:
    GameIsoStage& stage_;
    ListenerHandle ready_, failed_;
    std::function<void(bool)> done_;
};

}  // namespace dvk
