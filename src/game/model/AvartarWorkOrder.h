#pragma once
// One work order of the avatar: a construction step, a harvest or a
// clearing that a map object carries out when the queue reaches it. The
// order holds its target weakly, so an order whose object has left the map
// is known to be gone and is skipped.

#include <cstdint>
#include <memory>
#include <string>

#include "iso/GridPoint.h"

namespace dvk {

class AvartarWorkOrder;

// What the queue asks of the object an order is for.
class IWorkOrderTarget {
public:
    virtual ~IWorkOrderTarget() = default;
    // Runs the order's job; the object ends it with the queue's finish call
    // exactly once, or clears the queue when the job cannot start.
    virtual void heroDoJob(AvartarWorkOrder& order) = 0;
    // The queued mark (dims the object while its order waits or runs).
    virtual void setInWorkOrder(bool on) = 0;
};

class AvartarWorkOrder {
public:
    static constexpr const char* BUILD = "BUILD";
    static constexpr const char* HARVEST = "HARVEST";
    static constexpr const char* CLEAR = "CLEAR";

    AvartarWorkOrder(const std::shared_ptr<IWorkOrderTarget>& target, std::string orderName,
                     std::int32_t costEnergy);

    // The target, or null once it is gone.
    std::shared_ptr<IWorkOrderTarget> target() const { return target_.lock(); }
    bool targetGone() const { return target_.expired(); }
    // The same target object (also after it is gone).
    bool sameTarget(const AvartarWorkOrder& other) const { return key_ == other.key_; }
    const void* targetKey() const { return key_; }

    std::int64_t orderId = 0;
    std::string orderName;
    std::int32_t costEnergy = 0;
    std::int32_t costCoin = 0;
    GridPoint workPlace{-1, -1};

private:
    std::weak_ptr<IWorkOrderTarget> target_;
    const void* key_;
};

using AvartarWorkOrderPtr = std::shared_ptr<AvartarWorkOrder>;

}  // namespace dvk
