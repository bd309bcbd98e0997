#pragma once
// The game root as the shell drives it. It sends GameInitialLoadEvent and
// GameInitialLoadErrorEvent.

#include "game/services/GameConfiguration.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class IGame : public EventDispatcher {
public:
    virtual void configure(const GameConfiguration& config) = 0;
    virtual void initialize(const GameConfiguration& config) = 0;
    virtual void markStartupComplete() = 0;
    // Tries the log-in and the first map again after a start-up failure.
    virtual void retryStartup() = 0;
};

}  // namespace dvk
