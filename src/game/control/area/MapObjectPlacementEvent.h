#pragma once
// The start and the outcome of placing one map object: SELECTED starts a
// placement, PLACED and CANCELED end it. `building` is the military building
// a recruited pet comes out of.

#include <memory>

#include "runtime/Event.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

class MapObjectPlacementEvent : public Event {
public:
    static constexpr const char* SELECTED = "selected";
    static constexpr const char* PLACED = "placed";
    static constexpr const char* CANCELED = "canceled";

    using EntityPtr = std::shared_ptr<iso::IsoMapEntity>;

    MapObjectPlacementEvent(std::string type, EntityPtr mapObject, EntityPtr building = nullptr)
        : Event(std::move(type)), mapObject(std::move(mapObject)), building(std::move(building)) {}

    // A copy for dispatching again keeps the type and the object only.
    MapObjectPlacementEvent clone() const { return MapObjectPlacementEvent(type(), mapObject); }

    EntityPtr mapObject;
    EntityPtr building;
};

}  // namespace dvk
