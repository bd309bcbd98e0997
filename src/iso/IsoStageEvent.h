/*
 * Carries news from the iso stage to its listeners: one event class may point at the display
 * object concerned, the other brings an error text. The type string passed to the constructor
 * tells listeners what happened.
 */
#pragma once
// Events of the iso stage, and its error event.

#include <string>

#include "runtime/Event.h"
#include "runtime/iso/IsoDisplayObject.h"

namespace dvk::iso {

class IsoStageEvent : public Event {
public:
    static constexpr const char* OBJECT_ADDED = "IsoStageEvent.OBJECT_ADDED";
    static constexpr const char* OBJECT_REMOVED = "IsoStageEvent.OBJECT_REMOVED";
    static constexpr const char* PAN = "IsoStageEvent.PAN";
    static constexpr const char* PAN_STOP = "IsoStageEvent.PAN_STOP";
    static constexpr const char* READY = "IsoStageEvent.READY";
    static constexpr const char* ZOOM = "IsoStageEvent.ZOOM";
    explicit IsoStageEvent(std::string type, IsoDisplayObject* obj = nullptr)
        : Event(std::move(type)), object(obj) {}
    // A borrowed pointer that does not keep the object alive. It is null when the sender names no
    // object.
    IsoDisplayObject* object;
};

class IsoErrorEvent : public Event {
public:
    static constexpr const char* ASSET_LOAD = "assetLoad";
    IsoErrorEvent(std::string type, std::string text)
        : Event(std::move(type)), text(std::move(text)) {}
    std::string text;
};

}  // namespace dvk::iso
