#pragma once
// Sent by a fighter view once its first clip is set up.

#include "game/model/battle/IBattleFighterView.h"
#include "runtime/Event.h"

namespace dvk {

class BattleCharacterReadyEvent : public Event {
public:
    static constexpr const char* READY = IBattleFighterView::READY;
    BattleCharacterReadyEvent() : Event(READY) {}
};

}  // namespace dvk
