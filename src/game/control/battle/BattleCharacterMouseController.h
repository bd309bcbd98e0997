#pragma once
// Pointer handlers of the battle's fighters, registered on an event source
// (the scene). Nothing in the game creates one yet.

#include <functional>

#include "iso/IDisposable.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class MouseEvent;

class BattleCharacterMouseController : public iso::IDisposable {
public:
    using Handler = std::function<void(Event&)>;

    explicit BattleCharacterMouseController(EventDispatcher* source) : source_(source) {}
    ~BattleCharacterMouseController() override { dispose(); }

    // Keeps the three handlers and registers each directly on the source.
    void applyMouseActionHandlers(Handler move, Handler down, Handler up);
    // Removes the registrations and forgets the source.
    void stop();
    void dispose() override;

    // Cleared by the controller's own release wrapper.
    bool mouseDown = false;
    // The wrappers: a press remembers its point and listens for the release.
    void onMouseDown(Event& e);
    void onMouseUp(Event& e);
    Point pressPoint() const { return pressPoint_; }

protected:
    virtual void beforeMouseDown(Event&) {}
    virtual void afterMouseDown(Event&) {}

private:
    EventDispatcher* source_;
    Handler move_, down_, up_;
    ListenerGroup registrations_;
    ListenerHandle release_;
    Point pressPoint_;
};

}  // namespace dvk
