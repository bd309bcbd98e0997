/*
 * Registers three pointer handlers on an event source and tracks a press from down to release. The
 * release listener exists only between onMouseDown and onMouseUp, apart from the three lasting
 * registrations.
 */
#include "game/control/battle/BattleCharacterMouseController.h"

#include "runtime/display/MouseEvent.h"

namespace dvk {

void BattleCharacterMouseController::applyMouseActionHandlers(Handler move, Handler down,
                                                              Handler up) {
    move_ = std::move(move);
    down_ = std::move(down);
    up_ = std::move(up);
    // After stop there is no source: the handlers are kept but not registered.
    if (!source_) return;
    if (move_) registrations_ += source_->listen(MouseEvent::MOUSE_MOVE, move_);
    if (down_) registrations_ += source_->listen(MouseEvent::MOUSE_DOWN, down_);
    if (up_) registrations_ += source_->listen(MouseEvent::MOUSE_UP, up_);
}

void BattleCharacterMouseController::stop() {
    registrations_.dispose();
    release_.dispose();
    source_ = nullptr;
}

// Goes further than stop by dropping the handlers too, which frees whatever they captured.
void BattleCharacterMouseController::dispose() {
    stop();
    move_ = down_ = up_ = nullptr;
}

void BattleCharacterMouseController::onMouseDown(Event& e) {
    mouseDown = true;
    // Stored before beforeMouseDown, so that hook can already read the press point.
    if (auto* m = dynamic_cast<MouseEvent*>(&e)) pressPoint_ = {m->stageX(), m->stageY()};
    beforeMouseDown(e);
    if (source_)
        release_ = source_->listen(MouseEvent::MOUSE_UP, [this](Event& u) { onMouseUp(u); });
    afterMouseDown(e);
}

void BattleCharacterMouseController::onMouseUp(Event&) {
    mouseDown = false;
    release_.dispose();
}

}  // namespace dvk
