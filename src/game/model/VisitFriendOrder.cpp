/*
 * Creates a visitor's order without keeping its object alive; the raw pointer in key_ serves only
 * for comparing identity.
 */
#include "game/model/VisitFriendOrder.h"

#include "runtime/Runtime.h"

namespace dvk {

VisitFriendOrder::VisitFriendOrder(const std::shared_ptr<IVisitFriendHelp>& target,
                                   std::string name)
    : orderName(std::move(name)), target_(target), key_(target.get()) {
    orderId = static_cast<std::int64_t>(Runtime::scheduler().now());
}

}  // namespace dvk
