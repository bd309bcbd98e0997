#pragma once
// What a walking entity reports of its walk, and what its action animation
// reports of its cycle.

namespace dvk::iso {

struct IsoMovableEntityEvent {
    // Declared only: facing changes go out as the map entity's CHANGE_DIRECTION.
    static constexpr const char* CHANGE_DIRECTION = "IsoMovableObjectEvent.CHANGE_DIRECTION";
    static constexpr const char* START = "IsoMovableObjectEvent.START";
    static constexpr const char* STOP = "IsoMovableObjectEvent.STOP";
    // Each step of a movement tween.
    static constexpr const char* UPDATE = "IsoMovableObjectEvent.UPDATE";
};

struct IsoActionEvent {
    static constexpr const char* END = "IsoActionEvent.END";        // last picture shown
    static constexpr const char* START = "IsoActionEvent.START";    // first picture shown
    static constexpr const char* STOP = "IsoActionEvent.STOP";      // the animation was stopped
    static constexpr const char* UPDATE = "IsoActionEvent.UPDATE";  // new symbol up, or play
};

}  // namespace dvk::iso
