/*
 * Carries what the map announces to its listeners, each event being a type string plus one value:
 * the entity concerned or a load percentage.
 */
#pragma once
// Events of the tile map, and its editing switches.

#include <string>

#include "runtime/Event.h"

namespace dvk::iso {

class IsoMapEntity;

class MapEvent : public Event {
public:
    static constexpr const char* NEW_LAYOUT_INITIALIZED = "MapEvent.INITIALIZE_NEW_LAYOUT";
    static constexpr const char* OBJECT_ADDED = "MapEvent.OBJECT_ADDED";
    static constexpr const char* OBJECT_REMOVED = "MapEvent.OBJECT_REMOVED";
    explicit MapEvent(std::string type, IsoMapEntity* entity = nullptr)
        : Event(std::move(type)), object(entity) {}
    // Not owned, and null by default; a listener that keeps it must make sure the entity outlives
    // that use.
    IsoMapEntity* object;
};

class MapLoadEvent : public Event {
public:
    static constexpr const char* LOAD_COMPLETE = "MapLoadEvent.LOAD_COMPLETE";
    static constexpr const char* UNLOAD = "MapLoadEvent.UNLOAD";
    static constexpr const char* LAYOUT_LOAD_ERROR = "MapLoadEvent.LAYOUT_LOAD_ERROR";
    explicit MapLoadEvent(std::string type, double percent = 0)
        : Event(std::move(type)), percent(percent) {}
    double percent;
    std::string toString() const {
        // to_string gives six decimals, so trailing zeros and then a bare point are cut: 50 goes
        // from "50.000000" over "50." to "50", and 12.5 ends as "12.5". The point stops the loop,
        // so 100 keeps its own zeros.
        std::string p = std::to_string(percent);
        while (p.size() > 1 && p.back() == '0') p.pop_back();
        if (!p.empty() && p.back() == '.') p.pop_back();
        return "MapLoadEvent: {type: " + type() + ", percent: " + p + "}";
    }
};

// The map's "loaded what it needs" event.
constexpr const char* kMapReadyEvent = "ReadyEvent.READY";

// Inline statics, so each switch is one value shared by the whole program.
struct MapEditor {
    static inline bool ENABLED = false;
    static inline bool DEBUG = true;
};

}  // namespace dvk::iso
