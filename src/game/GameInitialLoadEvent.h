/*
 * Carries a start-up stage, named by the event type, together with a progress number. Game sends
 * the start event with 0, the map and load completions with 1, and the progress event with its
 * weighted share.
 */
#pragma once
// Start-up progress of the game root, heard by the shell that started it.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class GameInitialLoadEvent : public Event {
public:
    static constexpr const char* INITIAL_LOAD_START = "GameInitialLoadEvent.INITIAL_LOAD_START";
    static constexpr const char* INITIAL_LOAD_PROGRESS =
        "GameInitialLoadEvent.INITIAL_LOAD_PROGRESS";
    static constexpr const char* INITIAL_GAME_MAP_COMPLETE =
        "GameInitialLoadEvent.INITIAL_GAME_MAP_COMPLETE";
    static constexpr const char* INITIAL_LOAD_COMPLETE =
        "GameInitialLoadEvent.INITIAL_LOAD_COMPLETE";
    static constexpr const char* INITIAL_GAME_REBOOT = "GameInitialLoadEvent.INITIAL_GAME_REBOOT";
    static constexpr const char* ENTER_91 = "GameInitialLoadEvent.ENTER_91";

    explicit GameInitialLoadEvent(std::string type, double progress = 0)
        : Event(std::move(type)), progress(progress) {}

    // A fraction, not a percentage: 0.4 once only the map is in.
    double progress;
};

}  // namespace dvk
