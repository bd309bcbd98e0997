#pragma once
// The notice of the effect animation controller: the end or the failure of
// the load of one animation id.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class AnimationControllerEvent : public Event {
public:
    AnimationControllerEvent(std::string type, std::string animationid)
        : Event(std::move(type)), animationid(std::move(animationid)) {}

    std::string animationid;
};

}  // namespace dvk
