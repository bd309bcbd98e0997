#pragma once
// The battle scene's notices: BATTLE_READY when the background and every
// fighter are set up; the end notices, which only the scene's unused end
// notice sends; BATTLE_ERROR, declared and never sent.

#include <memory>

#include "game/services/IBattleWorldService.h"
#include "runtime/Event.h"

namespace dvk {

class BattleWorldEvent : public Event {
public:
    static constexpr const char* BATTLE_READY = IBattleWorldService::BATTLE_READY;
    static constexpr const char* BATTLE_ERROR = "BattleWorldEvent.BATTLE_ERROR";
    static constexpr const char* BATTLE_INVADE_OVER = "BATTLE_INVADE_OVER";
    static constexpr const char* BATTLE_PVP_OVER = "BATTLE_PVP_OVER";
    static constexpr const char* BATTLE_PVE_OVER = "BATTLE_PVE_OVER";

    explicit BattleWorldEvent(std::string type, Value data = Value(Null{}))
        : Event(std::move(type), std::move(data)) {}
    std::unique_ptr<BattleWorldEvent> clone() const {
        return std::make_unique<BattleWorldEvent>(type(), data());
    }
};

}  // namespace dvk
