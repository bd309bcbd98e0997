#pragma once
// The shop and spending as the model reaches them: the offer to buy missing
// resources for points.
// Default (no shop screens yet): the offer is not shown, its completion
// never runs, and the shop and production screens do not open.

#include <functional>
#include <vector>

#include "game/services/MapObjectRef.h"
#include "game/services/ResourceShortfall.h"

namespace dvk {

class IShopService {
public:
    virtual ~IShopService() = default;
    // Queues the offer (modal, immediate) for the shortfalls; the completion
    // runs with 0 once the purchase reply arrives.
    virtual void showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                                  std::function<void(int)> completion) {
        (void)shortfalls;
        (void)completion;
    }
    // Refreshes the shop's tabs and queues the shop screen (the HUD's build
    // button).
    virtual void showShop() {}
    // The production (or recruiting) screen of a building.
    virtual void openProduce(MapObjectRefPtr /*building*/) {}
};

}  // namespace dvk
