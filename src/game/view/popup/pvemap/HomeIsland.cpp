/*
 * Sets up the given clip once, in the constructor, and afterwards only shows or hides the one
 * shared tooltip; the handlers capture nothing, so they never touch this object.
 */
#include "game/view/popup/pvemap/HomeIsland.h"

#include "game/util/AppConfig.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

HomeIsland::HomeIsland(ClipPtr clip) : mc_(std::move(clip)) {
    mc_->gotoAndStop(2);
    mc_->setButtonMode(true);
    listeners_ += mc_->listen(MouseEvent::ROLL_OVER, [](Event&) {
        HoverTooltip& tip = HoverTooltip::getInstance();
        tip.updateLabel(AppConfig::text.getText("Island_tips_5"));
        tip.show();
    });
    listeners_ +=
        mc_->listen(MouseEvent::ROLL_OUT, [](Event&) { HoverTooltip::getInstance().hide(); });
}

}  // namespace dvk
