#pragma once
// What sound items report about their playback.

#include "runtime/Event.h"

namespace dvk {

class TavroMediaEvent : public Event {
public:
    static constexpr const char* PLAYBACK_START = "TavroMediaEvent.PLAYBACK_START";
    static constexpr const char* PLAYBACK_COMPLETE = "TavroMediaEvent.PLAYBACK_COMPLETE";
    static constexpr const char* VOLUME_CHANGE = "TavroMediaEvent.VOLUME_CHANGE";
    explicit TavroMediaEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace dvk
