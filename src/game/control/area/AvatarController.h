#pragma once
// The avatar's work orders: one queue, run strictly one at a time, first
// come first served. The queue does no work itself; it hands the front
// order to its target (heroDoJob), which ends it with
// goToFinishedCurrentOrderAndDoNextOrder, or clears the queue when its job
// cannot start. An order whose target has left the map is dropped when its
// turn comes, and the game controller's tear-down empties the queue, so no
// order outlives its map.
//
// The walking avatar's click handling lives here too; nothing starts it.

#include <deque>
#include <functional>
#include <string>

#include "game/model/AvartarWorkOrder.h"
#include "game/util/Singleton.h"
#include "runtime/Event.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class AvatarEvent : public Event {
public:
    static constexpr const char* MOVE = "AvatarEvent.MOVE";
    static constexpr const char* READY = "AvatarEvent.READY";
    AvatarEvent(const char* type, GridPoint tile) : Event(type), tile(tile) {}
    GridPoint tile;
};

class AvatarController : public EventDispatcher, public Singleton<AvatarController> {
public:
    static constexpr double DOUBLE_CLICK_THRESHOLD = 300;

    explicit AvatarController(Guard g) : Singleton(g) {}

    // Queues the order (a repeat of a queued one, same target and name, is
    // dropped) and starts it at once when idle.
    void pushWorkOrder(const AvartarWorkOrderPtr& order);
    // The target ends its job; the next order starts. An order that is no
    // longer queued changes nothing.
    void goToFinishedCurrentOrderAndDoNextOrder(const AvartarWorkOrder& order);
    // Drops every order and unmarks their targets; a running job is not
    // stopped.
    void clearWorkOrder();
    void startDealOrder(const AvartarWorkOrderPtr& order);

    bool isWorking() const { return working_; }
    std::int32_t getTotalCostEnergy() const;
    AvartarWorkOrderPtr getOrderByWorkingGridPoint(const GridPoint& tile) const;
    const std::deque<AvartarWorkOrderPtr>& neededToFinishedWorkOderQueue() const { return queue_; }

    // --- the walking avatar (nothing starts it)
    enum class ClickResult { Ignored, Refused, Walk, Jump };
    void start();
    void stop();
    void pause() { paused_ = true; }
    void unpause() { paused_ = false; }
    void dispose();
    bool isStarted() const { return started_; }
    bool isPaused() const { return paused_; }
    // An entity under the pointer takes the click.
    void setFocused(bool focused) { focused_ = focused; }
    // The area state the walking avatar's clicks test.
    std::function<std::string()> areaState;
    // A click on a tile: Walk or Jump send MOVE first; the click time is
    // kept for every click that reaches the walkability test.
    ClickResult onStageClick(const GridPoint& tile, bool walkable);

private:
    void startNext();

    std::deque<AvartarWorkOrderPtr> queue_;
    bool working_ = false;
    bool started_ = false, paused_ = false, focused_ = false;
    double lastClick_ = 0;
};

}  // namespace dvk
