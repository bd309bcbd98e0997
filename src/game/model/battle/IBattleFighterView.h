#pragma once
// What the fighter model and the roster need of a fighter on screen: the
// model tells its view about health and death, the roster hears when the
// view is set up. The view (game/view/battle/BattleCharacter) implements it.

#include "runtime/EventDispatcher.h"

namespace dvk {

class BattleObject;

class IBattleFighterView {
public:
    // Sent by events() once the view's first clip is set up.
    static constexpr const char* READY = "BattleCharacterReadyEvent.READY";

    virtual ~IBattleFighterView() = default;
    // Where the view sends its events.
    virtual EventDispatcher& events() = 0;
    // The health bar shows `current` against `maximum` (nothing without a bar).
    virtual void showHealth(double current, double maximum) = 0;
    // The model's health reached 0.
    virtual void setDie() = 0;
};

}  // namespace dvk
