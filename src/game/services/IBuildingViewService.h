#pragma once
// The map objects as the model reaches them: a map view of an owned building.
// Default (no map objects yet): no view is made.

#include <memory>

namespace dvk {

class PlayerBuilding;

// A map view of an owned object; the map objects subsystem gives the body.
class IMapObjectView {
public:
    virtual ~IMapObjectView() = default;
};

class IBuildingViewService {
public:
    virtual ~IBuildingViewService() = default;
    // A new, unplaced map view of the building.
    virtual std::shared_ptr<IMapObjectView> createBuildingView(
        std::shared_ptr<PlayerBuilding> /*model*/) {
        return nullptr;
    }
};

}  // namespace dvk
