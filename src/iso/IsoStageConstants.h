/*
 * Gives the iso stage its shared names and numbers: a string for each scene layer, and the tile,
 * grid and screen sizes used in geometry. The struct is only a scope: its constructor throws, and
 * code such as Map.cpp and IsoStaticEntity.cpp reads the static members directly.
 */
#pragma once
// Names of the stage's scene layers and the grid constants of the engine.

#include <stdexcept>

namespace dvk::iso {

struct IsoStageConstants {
    IsoStageConstants() { throw std::logic_error("Don't instantiate IsoStageConstants!"); }

    static constexpr const char* FLOOR_BACKGROUND_SCENE = "FLOOR_BACKGROUND_SCENE";
    static constexpr const char* FLOOR_SCENE = "FLOOR_SCENE";
    static constexpr const char* FLOOR_OVERLAY_SCENE = "FLOOR_OVERLAY_SCENE";
    static constexpr const char* EXPASION_COVER_SCENE = "EXPASION_COVER_SCENE";
    static constexpr const char* EXPASION_BLEND_COVER_SCENE = "EXPASION_BLEND_COVER_SCENE";
    static constexpr const char* MOVE_TILE_OVERLAY_SCENE = "MOVE_TILE_OVERLAY_SCENE";
    static constexpr const char* SCENE = "SCENE";
    static constexpr const char* MOVABLE_HOVER_SCENE = "MOVABLE_HOVER_SCENE";
    static constexpr const char* LOOT_SCENE = "LOOT_SCENE";
    static constexpr const char* OVERLAY_SCENE = "OVERLAY_SCENE";
    static constexpr const char* GRID_SCENE = "GRID_SCENE";
    static constexpr const char* INVADE_COVER_SCENE = "INVADE_COVER_SCENE";
    static constexpr const char* STATIC_HOVER_SCENE = "STATIC_HOVER_SCENE";
    static constexpr const char* ROAD_SCENE = "ROAD_SCENE";

    // The side of a tile in iso units, before projection. Map divides by it and rounds down, so
    // iso position 70 falls in tile 2.
    static constexpr double TILE_SIZE = 32;
    static constexpr double TOTAL_GRID_WIDTH = 24;
    static constexpr double TOTAL_GRID_HEIGHT = 24;
    static constexpr double EXPASION_GRID_WIDTH = 8;
    static constexpr double EXPASION_GRID_HEIGHT = 8;
    static constexpr double INVADED_GRID_WIDTH = 5;
    static constexpr double INVADED_GRID_HEIGHT = 5;
    // Equal to the step Map::gridToScreen makes for one tile along x: 32 across and 16 down.
    static constexpr double TILE_SCREEN_WIDTH = 32;
    static constexpr double TILE_SCREEN_HEIGHT = 16;
    // Unlike the sizes above, these two are variables, with one copy for the whole program, so a
    // change at run time reaches every reader.
    static inline double WORLD_SCREEN_WIDTH = 1024;
    static inline double WORLD_SCREEN_HEIGHT = 768;
};

}  // namespace dvk::iso
