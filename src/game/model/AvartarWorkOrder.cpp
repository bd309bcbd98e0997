/*
 * Creates a work order and takes its id from the scheduler's current time.
 */
#include "game/model/AvartarWorkOrder.h"

#include "runtime/Runtime.h"

namespace dvk {

// The raw address is kept only for comparison, since an expired weak_ptr can no longer yield one.
AvartarWorkOrder::AvartarWorkOrder(const std::shared_ptr<IWorkOrderTarget>& target,
                                   std::string name, std::int32_t energy)
    : orderName(std::move(name)), costEnergy(energy), target_(target), key_(target.get()) {
    orderId = static_cast<std::int64_t>(Runtime::scheduler().now());
}

}  // namespace dvk
