/*
 * Builds a notice whose title and body texts are picked by the reload reason, with one OK button
 * below them. The reason is used only while constructing, to look up both texts; after that the
 * base class holds them. finishConstruction lays out the fields and the button, then listens for
 * the OK event, which runs the restart action or, without one, sends the player home.
 */
#include "game/view/popup/error/RestartApplicationPopup.h"

#include "game/GameFontsEN.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/TextConfigEnum.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {
PopupOptions restartOptions() {
    return PopupOptions(false, true, false, false, false, 350, 200, PopupPriorities::IMMEDIATE);
}
}  // namespace

// Reasons are compared exactly, case included; every other value, even an empty one, gets the
// unknown-error pair.
std::pair<std::string, std::string> RestartApplicationPopup::textKeys(const std::string& reason) {
    if (reason == "SESSION_INVALID") return {"invalidSessionPopupTitle", "invalidSessionPopupBody"};
    if (reason == "API_OUTDATED") return {"apiOutdatedPopupTitle", "apiOutdatedPopupBody"};
    return {"unknownTerminalErrorPopupTitle", "unknownTerminalErrorPopupBody"};
}

RestartApplicationPopup::RestartApplicationPopup(const std::string& reason,
                                                 std::function<void()> restart)
    : ConfigurablePopup(AppConfig::text.getText(textKeys(reason).first),
                        AppConfig::text.getText(textKeys(reason).second), restartOptions()),
      restart_(std::move(restart)) {}

void RestartApplicationPopup::finishConstruction() {
    ConfigurablePopup::finishConstruction();
    // The size set in restartOptions, 350 by 200, so both fields are 310 wide with 20 left free at
    // each side.
    const double w = _popupOptions.targetWidth(), h = _popupOptions.targetHeight();
    GameFontsEN fonts;
    auto title = TextFieldFactory::getInstance().create(fonts.toolTipFontFamily(), 24, 0xFFFFFF,
                                                        "center", w - 40);
    title->setName("titleField");
    title->setText(_titleValue);
    title->setPosition(20, 14);
    main_->addChild(title);
    body_ = TextFieldFactory::getInstance().create(fonts.textFontFamily(), 16, 0xFFFFFF, "center",
                                                   w - 40);
    body_->setName("bodyField");
    body_->setText(_bodyValue);
    body_->setPosition(20, 56);
    main_->addChild(body_);
    if (!SymbolRegistry::global().has(OK_BUTTON_ART)) throw PopupArtError(OK_BUTTON_ART, "");
    // The button's callback holds a weak pointer, so it does not keep its own popup alive; the
    // lock keeps the popup in place until the click is handled.
    std::weak_ptr<DisplayObject> self = ptr();
    ok_ = GameSkinButton::create(OK_BUTTON_ART, AppConfig::text.getText("ok"), [this, self] {
        if (auto keep = self.lock()) onOkClick();
    });
    ok_->setPosition((w - ok_->width()) / 2, h - ok_->height() - 16);
    main_->addChild(ok_);
    onOk_ = listen(PopupEvent::OK, [this](Event&) {
        if (restart_)
            restart_();
        else
            services().map().goHome();
    });
}

}  // namespace dvk
