#pragma once
// What a map entity reports of its life on the map: the plain events, its
// moves, its pointer flag and its highlight.

#include "iso/GridPoint.h"
#include "runtime/Event.h"

namespace dvk::iso {

class IsoMapEntity;

struct IsoMapEntityEvent {
    static constexpr const char* ADDED_TO_ISO_STAGE = "IsoMapObjectEvent.ADDED_TO_ISO_STAGE";
    static constexpr const char* ADDED_TO_MAP = "IsoMapObjectEvent.ADDED_TO_MAP";
    static constexpr const char* ADDED_TO_SCENE = "IsoMapObjectEvent.ADDED_TO_SCENE";
    static constexpr const char* CHANGE_DIRECTION = "IsoMapObjectEvent.CHANGE_DIRECTION";
    static constexpr const char* REMOVED_FROM_ISO_STAGE =
        "IsoMapObjectEvent.REMOVED_FROM_ISO_STAGE";
};

class IsoMapEntityMoveEvent : public Event {
public:
    static constexpr const char* MOVE = "IsoMapObjectEvent.MOVE";
    IsoMapEntityMoveEvent(GridPoint oldPoint, GridPoint newPoint)
        : Event(MOVE), oldGridPoint(oldPoint), newGridPoint(newPoint) {}
    GridPoint oldGridPoint, newGridPoint;
};

class IsoGridObjectMouseEvent : public Event {
public:
    static constexpr const char* MOUSE_ENABLED = "IsoGridObjectMouseEvent.MOUSE_ENABLED";
    static constexpr const char* MOUSE_DISABLED = "IsoGridObjectMouseEvent.MOUSE_DISABLED";
    IsoGridObjectMouseEvent(const char* type, IsoMapEntity* entity)
        : Event(type), isoMapObject(entity) {}
    IsoMapEntity* isoMapObject;
};

class IsoMapEntityHighLightedEvent : public Event {
public:
    static constexpr const char* HIGHLIGHTED = "IsoMapEntityHighLightedEvent.HIGHLIGHTED";
    explicit IsoMapEntityHighLightedEvent(IsoMapEntity* entity)
        : Event(HIGHLIGHTED), isoMapEntity(entity) {}
    IsoMapEntity* isoMapEntity;
};

// Sent by an entity once its skin is set up (also when none was found); the
// same type text as the game's ready event.
struct EntityReadyEvent {
    static constexpr const char* READY = "ReadyEvent.READY";
};

}  // namespace dvk::iso
