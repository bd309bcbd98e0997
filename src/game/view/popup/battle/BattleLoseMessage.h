#pragma once
// The advice after a lost battle, queued by the result box as it closes:
// strengthen the gear, arrange the formation, or train the pets. Each of its
// buttons opens its screen and closes the advice.

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class BattleLoseMessage : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.battleInfo";

    const ClipPtr& strengthenButton() const { return strengthen_; }
    const ClipPtr& formationButton() const { return formation_; }
    const ClipPtr& trainButton() const { return train_; }

    void openStrengthenPopup();
    void onZhenFaBtnClick();
    void onTrain();

protected:
    BattleLoseMessage() : GeneralPopup(0, 0, ART, false, true) {}
    void finishConstruction() override;

private:
    ClipPtr strengthen_, formation_, train_;
};

}  // namespace dvk
