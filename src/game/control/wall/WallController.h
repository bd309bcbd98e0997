#pragma once
// Re-skins every wall of the shown map from the walls of the same type on
// its four sides; a 2 x 2 wall joins a side only when both tiles there hold
// one. Holds nothing between calls.

#include "game/util/Singleton.h"

namespace dvk {

class GameMap;

class WallController : public Singleton<WallController> {
public:
    static constexpr const char* kClassName = "WallController";
    explicit WallController(Guard g) : Singleton(g) {}

    // Every wall of the map (hidden ones shown); then the main layer redraws.
    void refreshWalls(GameMap& map);
};

}  // namespace dvk
