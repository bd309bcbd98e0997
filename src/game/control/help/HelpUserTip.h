#pragma once
// The helping friend's head that walks over the objects whose helps the
// owner accepted: the bubble's head without a panel, centred over its point
// and moved by tweens of its world position.

#include "game/view/context/UserHeadHelpContextBase.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class HelpUserTip final : public UserHeadHelpContextBase, public Tweenable {
public:
    HelpUserTip(Value user, iso::IsoStage* stage);

    // "x", "y" and "z": the world position.
    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

protected:
    void init() override;
    void onContentRollOver() override {}
    void onContentRollOut() override {}
};

}  // namespace dvk
