#pragma once
// The notices of an effect animation: its labelled frames, the start of a
// loop (when it has a sound) and its end.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class AnimationEvent : public Event {
public:
    static constexpr const char* READY = "AnimationEvent.READY";  // nothing sends it
    static constexpr const char* END = "AnimationEvent.END";
    static constexpr const char* START = "AnimationEvent.START";
    static constexpr const char* FRAME_EVENT = "AnimationEvent.FRAME_EVENT";

    explicit AnimationEvent(std::string type, std::string frameLabel = {}, bool bubbles = false,
                            bool cancelable = false)
        : Event(std::move(type)),
          frameLabel(std::move(frameLabel)),
          bubbles(bubbles),
          cancelable(cancelable) {}

    std::string frameLabel;
    bool bubbles;
    bool cancelable;
};

}  // namespace dvk
