/*
 * Turns the borrowed prompt art into a notice whose recharge button runs the same onClickClose as
 * its close button. The base class finishes construction first, and the buttons are then looked up
 * in its art.
 */
#include "game/view/popup/UnlockSoliderPopup.h"

#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "runtime/Log.h"

namespace dvk {

UnlockSoliderPopup::UnlockSoliderPopup() : GeneralPopup(0, 0, ART) {}

void UnlockSoliderPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    for (const char* unused : {"OKBtn", "BuyBtn"})
        if (auto button = _currentlyMC->getChildByName(unused)) button->setVisible(false);
    recharge_ = _currentlyMC->getChild<Clip>("rechargeBtn");
    if (!recharge_) {
        log::error(std::string("UnlockSoliderPopup: the art ") + ART +
                   " has no button \"rechargeBtn\"; only its close button closes it");
        return;
    }
    // The callback holds only a weak reference, so the button does not keep the screen alive, and
    // a click after the screen is gone does nothing.
    std::weak_ptr<DisplayObject> self = ptr();
    GameSkinButtonManager::getInstance().registerButton(
        recharge_, "",
        [this, self] {
            if (auto keep = self.lock()) onClickClose();
        },
        AppConfig::text.getText("recharge"));
}

void UnlockSoliderPopup::onClickClose() {
    auto& help = services().help();
    if (help.inHelpingForNewUser()) help.doNextStep();
    GeneralPopup::onClickClose();
}

}  // namespace dvk
