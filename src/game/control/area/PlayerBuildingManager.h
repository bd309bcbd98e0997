#pragma once
// Keeps the state of every building shown on the map in step with time: on
// every game tick each registered record takes the first state of its
// derived rule (PlayerBuilding::derivedState). No pass runs while the
// camera is dragged or a popup is active; the first tick after catches up.
// The records belong to their player; the manager holds them weakly.

#include <functional>
#include <memory>
#include <vector>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class PlayerBuilding;

class PlayerBuildingManager : public Singleton<PlayerBuildingManager, SingletonFailure::Plain> {
public:
    explicit PlayerBuildingManager(Guard g) : Singleton(g) {}

    // Listens to the game loop's tick (twice is once).
    void start();
    void stop();
    // Stops and forgets every record.
    void dispose();
    bool pause() const { return pause_; }
    bool started() const { return tick_.active(); }

    void add(const std::shared_ptr<PlayerBuilding>& record);
    void remove(const PlayerBuilding* record);
    void updateBuilding(const PlayerBuilding* old, const std::shared_ptr<PlayerBuilding>& now);
    bool contains(const PlayerBuilding* record) const;
    std::size_t size() const { return records_.size(); }

    // Whether the camera is being dragged now (set by whoever owns the
    // camera; none: never).
    void setDragging(std::function<bool()> isDragging) { dragging_ = std::move(isDragging); }

    // One pass: what a tick does.
    void onTick();

private:
    std::vector<std::weak_ptr<PlayerBuilding>> records_;
    std::vector<const PlayerBuilding*> keys_;
    std::function<bool()> dragging_;
    ListenerHandle tick_;
    bool pause_ = false;
};

}  // namespace dvk
