#pragma once
// The tutorial (guided help) as the game controller starts it: the help
// file's text goes to init, which restores the player's saved step and sends
// INIT_COMPLETE on events().
// Default (no tutorial yet): init reads nothing, sends nothing, and no step
// runs.

#include <string>

#include "runtime/EventDispatcher.h"

namespace dvk {

class IUserHelpService {
public:
    static constexpr const char* INIT_COMPLETE = "UserHelpController.INIT_COMPLETE";

    virtual ~IUserHelpService() = default;
    EventDispatcher& events() { return events_; }
    virtual void init(const std::string& helpXml) { (void)helpXml; }
    // The id of the running step; 0 while none runs.
    virtual int currentStepId() const { return 0; }
    // The stored script of tutorial battle 1, 2 or 3: a JSON list of battle
    // steps; empty when there is none.
    virtual std::string tutorialBattleScript(int /*battle*/) const { return {}; }
    // A tutorial battle ended: the step kept before it runs on.
    virtual void onFinishedCurrentStep() {}

private:
    EventDispatcher events_;
};

}  // namespace dvk
