/*
 * Keeps hooks in one flat list and filters it by place and phase on each run. The order between
 * places comes from the lists in tearDown() and start(); registration order counts only within a
 * place.
 */
#include "game/control/MapManagers.h"

#include <algorithm>

namespace dvk {

int MapManagers::add(Place place, Phase phase, Hook hook) {
    const int id = nextId_++;
    hooks_.push_back({id, place, phase, std::move(hook)});
    return id;
}

void MapManagers::remove(int id) {
    hooks_.erase(
        std::remove_if(hooks_.begin(), hooks_.end(), [id](const Entry& e) { return e.id == id; }),
        hooks_.end());
}

// The snapshot covers one place only: a hook removed by an earlier one here still runs, while one
// added for a later place joins the same pass.
void MapManagers::runPlace(Place place, Phase phase) {
    // A hook may register or remove others; run the ones present now.
    std::vector<Hook> now;
    for (const Entry& e : hooks_)
        if (e.place == place && e.phase == phase && e.hook) now.push_back(e.hook);
    for (const Hook& h : now) h();
}

void MapManagers::tearDown() {
    for (Place p : {Place::BuildingStates, Place::SkinRenderer, Place::MousePicking, Place::Camera,
                    Place::AreaController, Place::MapQueues})
        runPlace(p, Phase::TearDown);
}

void MapManagers::start() {
    for (Place p : {Place::BuildingStates, Place::SkinRenderer, Place::MousePicking,
                    Place::AreaController, Place::Camera, Place::MapQueues})
        runPlace(p, Phase::Start);
}

}  // namespace dvk
