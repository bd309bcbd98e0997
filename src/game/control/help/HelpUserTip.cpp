/*
 * Puts the head with its bottom centre on the object's own origin and lets tweens read and move
 * the world position by coordinate name.
 */
#include "game/control/help/HelpUserTip.h"

#include "iso/IsoStage.h"

namespace dvk {

HelpUserTip::HelpUserTip(Value user, iso::IsoStage* stage)
    : UserHeadHelpContextBase(std::move(user), Value(), nullptr, stage) {
    init();
}

void HelpUserTip::init() {
    UserHeadHelpContextBase::init();
    if (const DisplayObjectPtr& head = headFrame()) {
        // A head 40 wide and 60 high shifts the container to (-20, -60).
        mainContainer()->setX(-head->width() / 2);
        mainContainer()->setY(-head->height());
    }
}

std::optional<double> HelpUserTip::tweenValue(std::string_view name) const {
    if (name == "x") return x();
    if (name == "y") return y();
    if (name == "z") return z();
    return std::nullopt;
}

bool HelpUserTip::setTweenValue(std::string_view name, double value) {
    if (name == "x")
        setX(value);
    else if (name == "y")
        setY(value);
    else if (name == "z")
        setZ(value);
    else
        return false;
    // Reached only after a known name; an unknown one has already returned false with nothing
    // changed.
    if (isoStage()) isoStage()->overlaySceneDirty = true;
    return true;
}

}  // namespace dvk
