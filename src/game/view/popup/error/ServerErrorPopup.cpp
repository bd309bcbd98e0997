/*
 * Fills the error art with a message and a single accept button, hiding the art's second button
 * and its title parts.
 */
#include "game/view/popup/error/ServerErrorPopup.h"

#include "game/util/AppConfig.h"
#include "game/view/popup/PopupButtons.h"

namespace dvk {

ServerErrorPopup::ServerErrorPopup(std::string message, std::string buttonLabel,
                                   std::function<void()> onAccept)
    : GeneralPopup(WIDTH, HEIGHT, ART, false, true),
      _descText(std::move(message)),
      _btnText(buttonLabel.empty() ? AppConfig::text.getText("refresh_game")
                                   : std::move(buttonLabel)),
      onAccept_(std::move(onAccept)) {}

void ServerErrorPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // The named parts are fetched before any is changed, and b1 must also contain a ButtonText
    // child.
    auto desc = artChild<TextField>("descText");
    b1_ = artChild<Clip>("b1");
    auto b2 = artChild<>("b2");
    auto title = artChild<TextField>("TitleText");
    auto titleMc = artChild<>("titleMc");
    if (!b1_->getChildByName("ButtonText")) failArt("b1.ButtonText");
    desc->setText(_descText);
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        b1_,
        [this, self] {
            if (auto keep = self.lock()) accept();
        },
        _btnText);
    // Centres the one visible button: 100 wide in art 360 wide gives x 130.
    b1_->setX((_currentlyMC->width() - b1_->width()) / 2);
    b2->setVisible(false);
    b1_->setVisible(true);
    title->setVisible(false);
    titleMc->setVisible(false);
}

void ServerErrorPopup::accept() {
    // Closing may drop the last outside reference, and onAccept_ is still read afterwards, so this
    // one holds the popup until the action returns.
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    clickToClose();
    if (onAccept_) onAccept_();
}

}  // namespace dvk
