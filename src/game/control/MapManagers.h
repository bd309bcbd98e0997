#pragma once
// The per-map managers the game controller stops at every switch of islands
// and starts once the new map is laid out. Each manager registers under its
// place; places run in a fixed order, the hooks of one place in the order
// they were registered. Tear-down: building states, skin renderer, mouse
// picking, camera, area controller, then the map's queues (work orders,
// visit helps, loot). Start: building states, skin renderer, mouse picking, area
// controller, camera.

#include <functional>
#include <string>
#include <vector>

namespace dvk {

class MapManagers {
public:
    enum class Place {
        BuildingStates,
        SkinRenderer,
        MousePicking,
        Camera,
        AreaController,
        MapQueues
    };
    enum class Phase { Start, TearDown };
    using Hook = std::function<void()>;

    // Returns an id for remove.
    int add(Place place, Phase phase, Hook hook);
    void remove(int id);
    void clear() { hooks_.clear(); }

    void tearDown();
    void start();

private:
    struct Entry {
        int id;
        Place place;
        Phase phase;
        Hook hook;
    };
    void runPlace(Place place, Phase phase);

    std::vector<Entry> hooks_;
    int nextId_ = 1;
};

}  // namespace dvk
