#pragma once
// One region's entry of the world overview: the region and its clip in the
// overview's picture (none when the picture lacks it: every press misses).

#include <memory>

#include "runtime/display/Clip.h"

namespace dvk {

struct PveWorldMap;

class WorldMapUI {
public:
    WorldMapUI(const PveWorldMap& map, DisplayObjectPtr mc) : map_(&map), mc_(std::move(mc)) {}

    const PveWorldMap& map() const { return *map_; }
    void setMap(const PveWorldMap& map) { map_ = &map; }
    const DisplayObjectPtr& mc() const { return mc_; }
    const std::string& name() const;
    // Shows the region's map.
    void onClick();
    // Whether the player's current island lies in this region; nothing on
    // screen shows it.
    void updateView();
    bool holdsCurrentIsland() const { return current_; }
    // The highlight of a pressed region; nothing on screen shows it.
    void highLighted(bool on) { highlighted_ = on; }
    bool highlighted() const { return highlighted_; }

private:
    const PveWorldMap* map_;
    DisplayObjectPtr mc_;
    bool current_ = false;
    bool highlighted_ = false;
};

}  // namespace dvk
