/*
 * Runs the avatar's jobs one after another and sorts tile clicks into walk, jump or nothing. The
 * order being worked on stays at the front of the queue until its target reports the end, and
 * working_ tells whether a job is running, so a push starts one only when idle. A queued order
 * marks its target; finishing or clearing the order takes the mark away. Clicks are ignored as
 * long as the queue holds an order.
 */
#include "game/control/area/AvatarController.h"

#include <algorithm>

#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

void AvatarController::pushWorkOrder(const AvartarWorkOrderPtr& order) {
    if (!order) return;
    for (const auto& queued : queue_)
        if (queued->sameTarget(*order) && queued->orderName == order->orderName) return;
    auto target = order->target();
    if (!target) {
        log::info("AvatarController: an order for an object that is gone was dropped");
        return;
    }
    target->setInWorkOrder(true);
    // Queued before it starts, because the target may end the order or clear the queue from inside
    // heroDoJob, and both work on the queue.
    queue_.push_back(order);
    if (!working_) startDealOrder(order);
}

void AvatarController::goToFinishedCurrentOrderAndDoNextOrder(const AvartarWorkOrder& order) {
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const AvartarWorkOrderPtr& q) { return q.get() == &order; });
    if (it == queue_.end()) {
        // Ended twice, or ended after a clear: the queue has moved on already.
        log::debug("AvatarController: an order ended that is not queued");
        return;
    }
    AvartarWorkOrderPtr done = *it;  // keeps the order alive through the call
    queue_.erase(it);
    if (auto target = done->target()) target->setInWorkOrder(false);
    startNext();
}

void AvatarController::startNext() {
    // working_ stays true while one order follows another and falls only when the queue runs out.
    while (!queue_.empty()) {
        AvartarWorkOrderPtr front = queue_.front();
        if (!front->targetGone()) {
            startDealOrder(front);
            return;
        }
        log::info("AvatarController: an order for an object that left the map was dropped");
        queue_.pop_front();
    }
    working_ = false;
}

void AvatarController::clearWorkOrder() {
    // The queue is emptied and marked idle before any target is called, so a target sees the
    // finished state.
    std::deque<AvartarWorkOrderPtr> dropped;
    dropped.swap(queue_);
    working_ = false;
    for (const auto& order : dropped)
        if (auto target = order->target()) target->setInWorkOrder(false);
}

void AvatarController::startDealOrder(const AvartarWorkOrderPtr& order) {
    // Set before the job begins: an order pushed from inside heroDoJob then only queues, and a
    // clear from inside it is not overwritten afterwards.
    working_ = true;
    if (auto target = order->target()) target->heroDoJob(*order);
}

std::int32_t AvatarController::getTotalCostEnergy() const {
    std::int32_t total = 0;
    // The running order is included, since it leaves the queue only when it ends.
    for (const auto& order : queue_) total += order->costEnergy;
    return total;
}

AvartarWorkOrderPtr AvatarController::getOrderByWorkingGridPoint(const GridPoint& tile) const {
    for (const auto& order : queue_)
        if (order->workPlace.x == tile.x && order->workPlace.y == tile.y) return order;
    return nullptr;
}

void AvatarController::start() {
    started_ = true;
    unpause();
    focused_ = false;
}

// Turns off the click handling only; queued orders and a running job go on.
void AvatarController::stop() {
    started_ = false;
    pause();
    focused_ = false;
}

void AvatarController::dispose() {
    stop();
    areaState = nullptr;
}

AvatarController::ClickResult AvatarController::onStageClick(const GridPoint& tile, bool walkable) {
    if (!queue_.empty() || focused_ || paused_) return ClickResult::Ignored;
    const std::string state = areaState ? areaState() : std::string("HOME");
    for (const char* placing :
         {"PLACING_BUILDING", "PLACING_GARBAGE", "PLACING_PET", "PLACING_PROP"})
        if (state == placing) return ClickResult::Ignored;
    if (tile.x < 0 || tile.y < 0) return ClickResult::Ignored;
    const double now = Runtime::scheduler().now();
    const double previous = lastClick_;
    // Kept before the walkability test, so a click on a blocked tile counts as the first of a
    // pair: blocked at 1000, walkable at 1300 gives Jump, at 1301 Walk.
    lastClick_ = now;
    if (!walkable) return ClickResult::Ignored;
    if (tile.x == 0 && tile.y == 0) {
        log::info("AvatarController: the avatar is never sent to tile 0, 0");
        return ClickResult::Refused;
    }
    AvatarEvent move(AvatarEvent::MOVE, tile);
    dispatchEvent(move);
    return now - previous <= DOUBLE_CLICK_THRESHOLD ? ClickResult::Jump : ClickResult::Walk;
}

}  // namespace dvk
