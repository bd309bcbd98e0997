/*
 * Adds frame switching to the menu entry: roll-over, roll-out, press and release each pick a frame
 * of the icon clip, after the base class has done its own hover work.
 */
#include "game/view/context/ContextMenuButton.h"

#include <utility>

namespace dvk {

// The icon is copied into the base, not moved, because the cast to Clip reads it afterwards; any
// other icon leaves frames_ null.
ContextMenuButton::ContextMenuButton(Token t, std::string id, std::string label,
                                     DisplayObjectPtr icon)
    : ContextMenuItem(t, std::move(id), std::move(label), icon),
      frames_(std::dynamic_pointer_cast<Clip>(icon)) {}

void ContextMenuButton::finish() {
    ContextMenuItem::finish();
    showFrame(UP_FRAME);
    down_ = listen(MouseEvent::MOUSE_DOWN, [this](Event&) { showFrame(DOWN_FRAME); });
    // The pointer is still over the entry on release, hence the over frame.
    up_ = listen(MouseEvent::MOUSE_UP, [this](Event&) { showFrame(OVER_FRAME); });
}

void ContextMenuButton::onRollOver(MouseEvent& e) {
    ContextMenuItem::onRollOver(e);
    showFrame(OVER_FRAME);
}

void ContextMenuButton::onRollOut(MouseEvent& e) {
    ContextMenuItem::onRollOut(e);
    showFrame(UP_FRAME);
}

// A picture with fewer frames (the speed-up entry's empty one) is left alone.
void ContextMenuButton::showFrame(int frame) {
    if (frames_ && frames_->totalFrames() >= DOWN_FRAME) frames_->gotoAndStop(frame);
}

}  // namespace dvk
