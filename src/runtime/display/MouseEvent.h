#pragma once
// Mouse events; they bubble from the object under the pointer to the stage
// (roll over and roll out do not bubble).

#include "runtime/Event.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class DisplayObject;

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, Point stagePoint) : Event(std::move(type)), stage(stagePoint) {}

    Point stage;    // in stage (logical) coordinates
    Point local;    // in the target's coordinates
    int delta = 0;  // wheel steps, positive away from the user
    bool buttonDown = false;
    bool shiftKey = false, ctrlKey = false, altKey = false;
    // Over/out: the object the pointer came from or goes to.
    DisplayObject* relatedObject = nullptr;
    // The display object the event was sent to.
    DisplayObject* targetObject = nullptr;

    double stageX() const { return stage.x; }
    double stageY() const { return stage.y; }
};

}  // namespace dvk
