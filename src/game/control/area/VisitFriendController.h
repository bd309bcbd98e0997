#pragma once
// The helps a visitor gives on a friend's island, carried out one at a time
// by the helped objects themselves. The queue does no work: it dims each
// queued object and hands the front order to it (doVisitFriendHelp); the
// object reports with finishOrder, and the next order starts. Orders whose
// object has left the map are dropped when their turn comes, and the map
// tear-down empties the queue, so no order outlives its island.

#include <deque>
#include <vector>

#include "game/model/VisitFriendOrder.h"
#include "game/util/Singleton.h"

namespace dvk {

class VisitFriendController : public Singleton<VisitFriendController> {
public:
    static constexpr const char* kClassName = "dvk::VisitFriendController";
    // The record list refuses new orders from this many entries on.
    static constexpr std::size_t ORDER_DB_LIMIT = 5;

    explicit VisitFriendController(Guard g) : Singleton(g) {}

    // Queues the order and dims its object; starts it at once when idle.
    // False for a repeat of a queued order (same object, same help type),
    // an order whose object is gone, or a full record list.
    bool pushOrder(const VisitFriendOrderPtr& order);
    // The object has carried out this order: it is undimmed and leaves the
    // queue; when it was the one running, the next starts. An order no longer
    // queued changes nothing.
    void finishOrder(const VisitFriendOrder& order);
    // Drops every order and undims their objects; a help already running
    // is not stopped, and its report changes nothing.
    void clear();

    bool isWorking() const { return isWorking_; }
    // The order being carried out, or null.
    VisitFriendOrderPtr currentOrder() const;
    const std::deque<VisitFriendOrderPtr>& orders() const { return order_; }
    const std::vector<VisitFriendOrderPtr>& orderDb() const { return orderDb_; }

private:
    void startHead();

    std::deque<VisitFriendOrderPtr> order_;
    // Tested against the limit; nothing adds to it.
    std::vector<VisitFriendOrderPtr> orderDb_;
    bool isWorking_ = false;
    // startHead is running: a finish reported inside it starts the next
    // order from the running loop, not one call deeper.
    bool starting_ = false, startAgain_ = false;
};

}  // namespace dvk
