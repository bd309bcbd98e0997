#pragma once
// "Loaded what it needs": sent by loaders, map entities, views and scenes.

#include "runtime/Event.h"

namespace dvk {

class TavroReadyEvent : public Event {
public:
    static constexpr const char* READY = "ReadyEvent.READY";
    TavroReadyEvent() : Event(READY) {}
};

}  // namespace dvk
