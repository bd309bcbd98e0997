/*
 * Lays a transparent sprite over a bitmap's box and passes its clicks to a function. The overload
 * without an event wraps its function and goes through the first, so both share the same error
 * logging.
 */
#include "game/view/components/ui/BitmapClick.h"

#include <exception>

#include "runtime/Log.h"

namespace dvk {

namespace {

// The area keeps its own listener; it lives as long as the area.
class ClickArea : public Sprite {
public:
    ListenerHandle click;
};

}  // namespace

SpritePtr addBitmapClick(DisplayContainer& parent, const DisplayObject& bitmap,
                         std::function<void(MouseEvent&)> clickFunction) {
    auto area = std::make_shared<ClickArea>();
    // Measured once, in the parent's coordinates, which the area shares because it is left at its
    // default position; later moves of the bitmap are not followed.
    const Rect box = bitmap.getBounds(&parent);
    Graphics& g = area->graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(box.x, box.y, box.width, box.height);
    g.endFill();
    area->setButtonMode(true);
    area->click = area->listen(MouseEvent::CLICK, [fn = std::move(clickFunction)](Event& e) {
        auto* m = e.as<MouseEvent>();
        if (!m || !fn) return;
        try {
            fn(*m);
        } catch (const std::exception& err) {
            log::error(std::string("bitmap click: the click function failed: ") + err.what());
        } catch (...) {
            log::error("bitmap click: the click function failed");
        }
    });
    parent.addChild(area);
    return area;
}

SpritePtr addBitmapClick(DisplayContainer& parent, const DisplayObject& bitmap,
                         std::function<void()> clickFunction) {
    return addBitmapClick(parent, bitmap, [fn = std::move(clickFunction)](MouseEvent&) {
        // The wrapper itself is never empty, so the first overload's check cannot notice an empty
        // function; it is tested here.
        if (fn) fn();
    });
}

}  // namespace dvk
