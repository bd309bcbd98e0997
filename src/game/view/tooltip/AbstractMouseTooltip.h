#pragma once
// The base of the pointer-following boxes. While on stage and visible it
// moves beside the pointer on every display frame (below and right of it,
// past the custom cursor), and jumps to the other side of the pointer where
// the box would leave the stage. show and hide make it visible and
// invisible; it never takes the mouse.

#include <functional>
#include <utility>

#include "game/view/tooltip/IMouseTooltip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class AbstractMouseTooltip : public DisplayContainer, public IMouseTooltip {
public:
    static constexpr double PADDING_X = 5;
    static constexpr double PADDING_Y = 3;
    static constexpr double OFFSET_X = 10;
    static constexpr double OFFSET_Y = 10;
    static constexpr double STAGE_PADDING = 5;

    // The width and height of the custom cursor shown now ({0, 0}: none).
    using CursorSize = std::function<std::pair<int, int>()>;

    AbstractMouseTooltip();
    ~AbstractMouseTooltip() override;

    void show(bool flag = true) override;
    void hide() override;

    bool followMouse() const { return followMouse_; }
    void setFollowMouse(bool on) { followMouse_ = on; }
    // Where the cursor size comes from (none: no custom cursor).
    void setCursorSize(CursorSize size) { cursorSize_ = std::move(size); }

    // Moves beside the pointer of the stage it is on; nothing while
    // invisible or off stage.
    void reposition();

protected:
    void notifyStage(bool added) override;

private:
    bool followMouse_ = true;
    CursorSize cursorSize_;
    ListenerHandle frame_;
};

}  // namespace dvk
