#pragma once
// A new logical size; popups and the battle scene listen for it on the root.

#include "runtime/Event.h"

namespace dvk {

class GameEvent : public Event {
public:
    static constexpr const char* RESIZE_EVENT = "GameEvent.RESIZE_EVENT";
    GameEvent(double width, double height) : Event(RESIZE_EVENT), w(width), h(height) {}
    double w;
    double h;
};

}  // namespace dvk
