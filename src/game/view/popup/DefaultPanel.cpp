/*
 * Draws a filled, bordered round rectangle into a new sprite named "defaultBackground", so it can
 * be found by name; the caller has to add it to a parent.
 */
#include "game/view/popup/DefaultPanel.h"

#include "game/view/enum/CCColors.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

DisplayObjectPtr makeDefaultPanel(double width, double height) {
    auto panel = std::make_shared<Sprite>();
    panel->setName("defaultBackground");
    Graphics& g = panel->graphics();
    g.lineStyle(10, CCColors::ROUND_RECT_BORDER);
    g.beginFill(CCColors::POPUP_YELLOW);
    g.drawRoundRect(0, 0, width, height, 2, 2);
    g.endFill();
    return panel;
}

}  // namespace dvk
