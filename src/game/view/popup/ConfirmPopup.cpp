/*
 * Lays out a one or two button question and runs the caller's function for the button pressed. The
 * constructor only stores texts and functions; finishConstruction() then sets up the art and
 * registers the buttons, and pressOk() and pressCancel() close the box, if autoClose_ is set,
 * before calling back.
 */
#include "game/view/popup/ConfirmPopup.h"

#include "game/util/AppConfig.h"
#include "game/view/popup/PopupButtons.h"

namespace dvk {

ConfirmPopup::ConfirmPopup(std::string info, std::function<void()> okFunction,
                           std::function<void()> cancelFunction, std::string okText,
                           std::string canelText, bool autoClose)
    : GeneralPopup(WIDTH, HEIGHT, ART, false, false),
      info_(std::move(info)),
      ok_(std::move(okFunction)),
      cancel_(std::move(cancelFunction)),
      okText_(okText.empty() ? AppConfig::text.getText("ok") : std::move(okText)),
      cancelText_(canelText.empty() ? AppConfig::text.getText("cancel") : std::move(canelText)),
      autoClose_(autoClose) {}

// construct() needs the art and a weak pointer to this object, and the latter cannot be had inside
// the constructor, before a shared pointer owns it.
void ConfirmPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    construct();
}

void ConfirmPopup::construct() {
    b1_ = artChild<Clip>("b1");
    b2_ = artChild<Clip>("b2");
    auto desc = artChild<TextField>("descText");
    auto title = artChild<TextField>("TitleText");
    auto titleMc = artChild<>("titleMc");
    const double A = _currentlyMC->width();
    std::weak_ptr<DisplayObject> self = ptr();
    auto guarded = [this, self](void (ConfirmPopup::*press)()) {
        return [this, self, press] {
            // The locked pointer keeps the popup alive for the whole press, even if closing drops
            // the last other reference.
            if (auto keep = self.lock()) (this->*press)();
        };
    };
    b1_->setVisible(true);
    if (cancel_) {
        b2_->setVisible(true);
        // Each button is centred in its half: with a width of 400 and buttons of 80, b1 sits at 60
        // and b2 at 260. A lone b1 is centred at 160.
        b1_->setX((A / 2 - b1_->width()) / 2);
        b2_->setX(A / 2 + (A / 2 - b2_->width()) / 2);
        registerPopupButton(b2_, guarded(&ConfirmPopup::pressCancel), cancelText_);
        registerPopupButton(b1_, guarded(&ConfirmPopup::pressOk), okText_);
    } else {
        b2_->setVisible(false);
        registerPopupButton(b1_, guarded(&ConfirmPopup::pressOk), okText_);
        b1_->setX((A - b1_->width()) / 2);
    }
    desc->setHtmlText(info_);
    title->setVisible(false);
    titleMc->setVisible(false);
    // The box closes through its buttons only; a close button that does
    // nothing would mislead.
    if (auto close = _currentlyMC->getChildByName("CloseButton")) close->setVisible(false);
}

void ConfirmPopup::pressOk() {
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    // The function is copied and the popup held before closing, as closing may release it. The
    // callback runs last, so it can open another popup after this one was told to close. Without
    // autoClose_ the box stays and can be pressed again.
    auto fn = ok_;
    if (autoClose_) clickToClose();
    if (fn) fn();
}

void ConfirmPopup::pressCancel() {
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    auto fn = cancel_;
    if (autoClose_) clickToClose();
    if (fn) fn();
}

}  // namespace dvk
