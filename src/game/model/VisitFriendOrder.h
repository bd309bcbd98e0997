#pragma once
// One help a visitor gives an object on a friend's island: the object and
// the help type ("build", "speedup", "harvest", "revive", "clean"). The
// order holds its object weakly, so an order whose object has left the map
// is known to be gone and is skipped.

#include <cstdint>
#include <memory>
#include <string>

#include "game/model/IVisitFriendHelp.h"

namespace dvk {

class VisitFriendOrder {
public:
    // Stamps orderId with the runtime's millisecond clock.
    VisitFriendOrder(const std::shared_ptr<IVisitFriendHelp>& target, std::string orderName);

    // The object, or null once it is gone.
    std::shared_ptr<IVisitFriendHelp> targetIVisitFriendObj() const { return target_.lock(); }
    bool targetGone() const { return target_.expired(); }
    // The same object (also after it is gone).
    bool sameTarget(const VisitFriendOrder& other) const { return key_ == other.key_; }
    bool isFor(const IVisitFriendHelp* object) const { return key_ == object; }

    std::int64_t orderId = 0;
    std::string orderName;

private:
    std::weak_ptr<IVisitFriendHelp> target_;
    const void* key_;
};

using VisitFriendOrderPtr = std::shared_ptr<VisitFriendOrder>;

}  // namespace dvk
