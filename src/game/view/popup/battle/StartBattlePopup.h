#pragma once
// The skip bar meant for the bottom of the battle screen: 760 by 50, its
// skip button at the right end. The battle scene switches the button off;
// nothing puts the bar on screen.

#include <functional>
#include <memory>

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class StartBattlePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.StartBattlePopup";
    static constexpr double WIDTH = 760, HEIGHT = 50;
    // The quest whose offer hides the skip button.
    static constexpr const char* HIDING_QUEST = "10002";

    // The run's bar, made on first use; none (logged) without its art.
    static std::shared_ptr<StartBattlePopup> instance();

    void checkVisible();
    void enable(bool shown);
    const ClipPtr& skipButton() const { return cancel_; }
    // BattleWorld.skipFlash: jumps the running battle to its result.
    std::function<void()> onSkip;

protected:
    StartBattlePopup();
    void finishConstruction() override;

private:
    ClipPtr cancel_;
    SpritePtr bar_;
};

}  // namespace dvk
