#pragma once
// The promotion welcome screen: the server granted a welcome reward (the
// `res` of the PromotionAPI reply) and this screen credits it to the local
// player as soon as it is built, before any click: `money` as points,
// `coin` as coins and each entry of `pet` as an unplaced pet. Closing it,
// by its reward button or its close button, reports the sequencer's
// "promotion" finished.

#include "game/view/popup/GeneralPopup.h"
#include "runtime/Value.h"

namespace dvk {

class PromotionPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.PromotionPopup";
    static constexpr double WIDTH = 711.3, HEIGHT = 590.25;
    // The fixed texts of the screen.
    static constexpr const char* TITLE = "歡迎來到Varnholt";
    static constexpr const char* REWARD_LABEL = "領取獎勵";

    // Queues a new screen for the reward (logged when its art is missing).
    static void open(const Value& res);
    const ClipPtr& rewardButton() const { return rewardBtn_; }

protected:
    explicit PromotionPopup(Value res);
    void finishConstruction() override;
    void clickToClose() override;

private:
    void credit();

    Value res_;
    ClipPtr rewardBtn_;
};

}  // namespace dvk
