/*
 * Runs queued helps strictly in order, with the running one at the front of order_. pushOrder
 * starts the front when idle, and finishOrder removes an order and moves on through startHead.
 * isWorking_ tells whether the front has been handed to its object.
 */
#include "game/control/area/VisitFriendController.h"

#include <algorithm>

#include "runtime/Log.h"

namespace dvk {

bool VisitFriendController::pushOrder(const VisitFriendOrderPtr& order) {
    if (!order) return false;
    for (const auto& queued : order_)
        if (queued->sameTarget(*order) && queued->orderName == order->orderName) return false;
    if (orderDb_.size() >= ORDER_DB_LIMIT) return false;
    auto target = order->targetIVisitFriendObj();
    if (!target) {
        log::info("VisitFriendController: a help for an object that is gone was dropped");
        return false;
    }
    order_.push_back(order);
    target->helpAlpha(true);
    if (!isWorking_) startHead();
    return true;
}

void VisitFriendController::finishOrder(const VisitFriendOrder& order) {
    auto it = std::find_if(order_.begin(), order_.end(),
                           [&](const VisitFriendOrderPtr& q) { return q.get() == &order; });
    if (it == order_.end()) {
        // Reported twice, or after a clear: the queue has moved on already.
        log::debug("VisitFriendController: a help ended that is not queued");
        return;
    }
    // Worked out before the erase, which invalidates the iterator. Removing an order that was
    // still waiting must not start the front a second time.
    const bool wasRunning = it == order_.begin() && isWorking_;
    VisitFriendOrderPtr done = *it;  // keeps the order alive through the call
    order_.erase(it);
    if (auto target = done->targetIVisitFriendObj()) target->helpAlpha(false);
    if (wasRunning) startHead();
}

void VisitFriendController::startHead() {
    // An object may finish inside doVisitFriendHelp. With A and B queued, A's finishOrder erases A
    // and lands here, the flag is set, and the outer loop then starts B.
    if (starting_) {
        startAgain_ = true;
        return;
    }
    starting_ = true;
    do {
        startAgain_ = false;
        while (!order_.empty() && order_.front()->targetGone()) {
            log::info("VisitFriendController: a help for an object that left the map was dropped");
            order_.pop_front();
        }
        if (order_.empty()) {
            // Back to idle, so that the next pushOrder starts its order itself.
            isWorking_ = false;
            break;
        }
        isWorking_ = true;
        VisitFriendOrderPtr head = order_.front();
        if (auto target = head->targetIVisitFriendObj()) target->doVisitFriendHelp(head->orderName);
    } while (startAgain_);
    starting_ = false;
}

void VisitFriendController::clear() {
    std::deque<VisitFriendOrderPtr> dropped;
    // The queue is emptied before objects are undimmed, so a finishOrder called from helpAlpha
    // finds nothing and starts nothing.
    dropped.swap(order_);
    isWorking_ = false;
    startAgain_ = false;
    for (const auto& order : dropped)
        if (auto target = order->targetIVisitFriendObj()) target->helpAlpha(false);
}

VisitFriendOrderPtr VisitFriendController::currentOrder() const {
    return isWorking_ && !order_.empty() ? order_.front() : nullptr;
}

}  // namespace dvk
