/*
 * Fills the advice shown after a defeat and wires its three buttons. Construction looks up the
 * art, sets the texts and registers the handlers; each handler opens its target and then closes
 * this popup through clickToClose.
 */
#include "game/view/popup/battle/BattleLoseMessage.h"

#include <string>

#include "game/control/gui/GuiController.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/PopupButtons.h"

namespace dvk {

namespace {

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

}  // namespace

void BattleLoseMessage::finishConstruction() {
    GeneralPopup::finishConstruction();
    titleText().setText(txt("battlelose"));
    // Field t1 takes the text "battlelose1", and so on up to t4 with "battlelose4"; the art and
    // the text table must keep these numbers in step.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        artChild<TextField>("t" + n)->setText(txt("battlelose" + n));
    }
    strengthen_ = artChild<Clip>("StrengthenButton");
    formation_ = artChild<Clip>("ZfButton");
    train_ = artChild<Clip>("train");
    // Captions a button whose label is its own child. The label ignores the mouse so that clicks
    // reach the button.
    auto caption = [this](const ClipPtr& button, const char* key) {
        auto label = button->getChild<TextField>("text");
        if (!label) failArt(button->name() + ".text");
        label->setText(txt(key));
        label->setMouseEnabled(false);
    };
    caption(strengthen_, "guiStrengthenButton");
    caption(formation_, "zhenxing");
    // This caption is a field of the page, not a child of the button, so the helper above cannot
    // set it.
    auto trainText = artChild<TextField>("traintext");
    trainText->setText(txt("training"));
    // The label lies over the button; clicks go through to it.
    trainText->setMouseEnabled(false);
    std::weak_ptr<DisplayObject> self = ptr();
    auto on = [this, self](void (BattleLoseMessage::*action)()) {
        return [this, self, action] {
            // The lock holds the popup until the action ends, since each action closes it.
            if (auto keep = self.lock()) (this->*action)();
        };
    };
    registerPopupButton(strengthen_, on(&BattleLoseMessage::openStrengthenPopup), "");
    registerPopupButton(formation_, on(&BattleLoseMessage::onZhenFaBtnClick), "");
    registerPopupButton(train_, on(&BattleLoseMessage::onTrain), "");
}

void BattleLoseMessage::openStrengthenPopup() {
    GuiController::getInstance().openStrengthenPopup();
    clickToClose();
}

void BattleLoseMessage::onZhenFaBtnClick() {
    services().formations().openFormationEditor();
    services().analytics().track("ui_click", "zhenfa_click");
    clickToClose();
}

void BattleLoseMessage::onTrain() {
    GuiController::getInstance().screens().openTraining();
    clickToClose();
}

}  // namespace dvk
