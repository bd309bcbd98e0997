#pragma once
// A short-lived text at a screen point in any layer: lines stacked with
// their block's bottom centre on the sprite's origin. showAndDestroy lifts
// the block to a height while it fades, then the sprite disposes itself.
// Takes no mouse input. Disposing sends "close".

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/components/ui/VBox.h"
#include "runtime/display/TextField.h"

namespace dvk {

class BaseScrollingTextSprite : public DisplayContainer {
public:
    static constexpr const char* CLOSE = "close";

    BaseScrollingTextSprite();

    // A line in the game's text font at that size and colour, under the
    // earlier ones.
    virtual std::shared_ptr<TextField> addLine(const std::string& text, int fontSize,
                                               std::uint32_t color);
    // Over `duration` seconds after `delay`: the block's y goes to `y` (in the
    // sprite's own frame) and its alpha from 1 to 0, quartic ease-out.
    virtual void showAndDestroy(double duration = 3.75, double delay = 0, double y = -50);
    void dispose();

    const std::shared_ptr<VBox>& box() const { return vbox_; }
    bool disposed() const { return disposed_; }

protected:
    // Puts the block's bottom centre on the origin.
    void anchor();
    // Runs dispose() when called, keeping the sprite alive while it does.
    std::function<void()> disposer();

    std::shared_ptr<VBox> vbox_;
    bool disposed_ = false;
};

}  // namespace dvk
