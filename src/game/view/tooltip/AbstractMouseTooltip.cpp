#include "game/view/tooltip/AbstractMouseTooltip.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

AbstractMouseTooltip::AbstractMouseTooltip() {
    setMouseEnabled(false);
    setMouseChildren(false);
    hide();
}

AbstractMouseTooltip::~AbstractMouseTooltip() = default;

void AbstractMouseTooltip::show(bool flag) {
    setVisible(flag);
    // At once, so that the box never shows a frame at its old place.
    reposition();
}

void AbstractMouseTooltip::hide() {
    setVisible(false);
}

void AbstractMouseTooltip::notifyStage(bool added) {
    DisplayContainer::notifyStage(added);
    frame_.dispose();
    if (!added) return;
    if (Stage* s = stage()) {
        frame_ = s->listen(display_event::ENTER_FRAME, [this](Event&) { reposition(); });
    }
}

void AbstractMouseTooltip::reposition() {
    Stage* s = stage();
    if (!visible() || !s) return;
    auto [cw, ch] = cursorSize_ ? cursorSize_() : std::pair<int, int>{0, 0};
    const Point mouse = s->mousePosition();
    // The pointer is in stage space; the box is placed in its parent's.
    const Point local = parent() ? parent()->globalToLocal(mouse) : mouse;
    double x = this->x(), y = this->y();
    if (followMouse_) {
        x = local.x + OFFSET_X + cw / 2.0;
        y = local.y + OFFSET_Y + ch / 2.0;
    }
    if (x + width() + STAGE_PADDING > s->stageWidth()) x = local.x - width();
    if (y + height() + STAGE_PADDING > s->stageHeight()) y = local.y - height();
    setPosition(x, y);
}

}  // namespace dvk
