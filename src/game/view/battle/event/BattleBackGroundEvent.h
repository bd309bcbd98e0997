#pragma once
// Sent by the battle background once it shows its picture (or, when the
// picture cannot be had, once it gives up on it).

#include <string>

#include "runtime/Event.h"

namespace dvk {

class BattleBackGroundEvent : public Event {
public:
    static constexpr const char* BATTLEBACKGROUND_READY = "BATTLEBACKGROUND_READY";
    explicit BattleBackGroundEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace dvk
