#pragma once
// The fighter animation events. Nothing sends them: the effect hooks that
// would hear them are not started.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class BattelAnimationEvent : public Event {
public:
    static constexpr const char* ATTACKED = "BattelAnimationEvent.Attacked";
    static constexpr const char* END = "BattelAnimationEvent.END";
    static constexpr const char* START = "BattelAnimationEvent.START";
    static constexpr const char* STOP = "BattelAnimationEvent.STOP";
    static constexpr const char* UPDATE = "BattelAnimationEvent.UPDATE";
    static constexpr const char* EFFECT = "BattelAnimationEvent.EFFECT";

    explicit BattelAnimationEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace dvk
