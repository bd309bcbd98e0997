#pragma once
// The tutorial's soldier reward notice, on the missing-resource prompt's
// art. Its close button and its "rechargeBtn" both close it; while the
// new-player tutorial runs, closing first moves the tutorial on. The
// prompt's own buy buttons do nothing here and are hidden.

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class UnlockSoliderPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.NeedResourcePopup";

    void onClickClose() override;
    // None when the art lacks it (logged).
    const ClipPtr& rechargeButton() const { return recharge_; }

protected:
    UnlockSoliderPopup();
    void finishConstruction() override;

private:
    ClipPtr recharge_;
};

}  // namespace dvk
