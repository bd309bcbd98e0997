#pragma once
// The offer to buy missing resources for points.

#include <functional>
#include <vector>

#include "game/model/player/ResourceShortfall.h"

namespace dvk {

class INeedResourceService {
public:
    virtual ~INeedResourceService() = default;
    // Queues the offer (modal, immediate) for the shortfalls; the completion
    // runs with 0 once the purchase reply arrives.
    virtual void showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                                  std::function<void(int)> completion) = 0;
};

}  // namespace dvk
