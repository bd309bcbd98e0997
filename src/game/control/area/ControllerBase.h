#pragma once
// The base of the area controller's sub-controllers: an event dispatcher
// that is entered with the event that started its state and exited when the
// state ends. An end asked for while the controller is sending an outcome
// waits until the outermost of its dispatches has returned, so that every
// listener registered when the outcome went out still hears it.

#include <stdexcept>

#include "runtime/EventDispatcher.h"

namespace dvk {

class IController {
public:
    virtual ~IController() = default;
    virtual void enter(Event* trigger) = 0;
    virtual void exit() = 0;
};

class ControllerBase : public EventDispatcher, public IController {
public:
    void enter(Event* trigger) override;
    // Removes every listener registered on it, then disposes.
    void exit() override;

    bool dispatching() const { return depth_ > 0; }
    // Ends the controller (listeners removed, then exit) now, or after the
    // running outcome dispatch when one runs. Safe to ask twice.
    void end();
    bool ended() const { return ended_; }

protected:
    virtual void dispose();
    // A controller that is entered again after it ended (a single
    // instance) can be ended again.
    void reopen() { ended_ = endAsked_ = false; }
    // Sends an outcome; an end asked for meanwhile runs when it returns.
    void dispatchOutcome(Event& event);

private:
    int depth_ = 0;
    bool endAsked_ = false, ended_ = false;
};

}  // namespace dvk
