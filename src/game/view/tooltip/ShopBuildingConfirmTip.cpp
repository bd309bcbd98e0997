/*
 * Shows a yes and a no button as an overlay on one map object and passes the player's answer to
 * the matching callback. show makes the buttons when needed, lets go of the previous object and
 * attaches the shared sprite to the new one. The object is held weakly, so the tip doesn't keep it
 * alive.
 */
#include "game/view/tooltip/ShopBuildingConfirmTip.h"

#include <algorithm>

#include "iso/IsoMapEntity.h"
#include "runtime/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

ShopBuildingConfirmTip::ShopBuildingConfirmTip(Guard g) : Singleton(g) {}

ShopBuildingConfirmTip::~ShopBuildingConfirmTip() {
    hide();
}

void ShopBuildingConfirmTip::makeButtons() {
    // Missing art is logged and gives null; the other button still works without it.
    auto make = [](const char* name) {
        DisplayObjectPtr art = SymbolRegistry::global().create(name);
        if (!art) {
            log::error(std::string("ShopBuildingConfirmTip: no art \"") + name + "\"");
            return art;
        }
        if (auto clip = std::dynamic_pointer_cast<Clip>(art)) clip->gotoAndStop(1);
        art->setButtonMode(true);
        art->setUseHandCursor(true);
        return art;
    };
    yes_ = make(YES_SYMBOL);
    no_ = make(NO_SYMBOL);
    if (yes_) {
        sprite_->addChild(yes_);
        clicks_ += yes_->listen(MouseEvent::CLICK, [this](Event& e) {
            e.stopPropagation();
            answer(true);
        });
    }
    if (no_) {
        // Ten pixels after the yes button: x is 70 when that one is 60 wide, and 10 when it is
        // missing.
        no_->setX((yes_ ? yes_->width() : 0) + 10);
        sprite_->addChild(no_);
        clicks_ += no_->listen(MouseEvent::CLICK, [this](Event& e) {
            e.stopPropagation();
            answer(false);
        });
    }
}

void ShopBuildingConfirmTip::show(const std::shared_ptr<iso::IsoMapEntity>& object,
                                  std::function<void()> yesBackFunction,
                                  std::function<void()> noBackFunction) {
    if (!object) return;
    sprite_->graphics().clear();
    sprite_->graphics().beginFill(0x000000, 0);
    sprite_->graphics().drawRoundRect(0, 0, kBodyWidth, kBodyHeight, 5, 5);
    sprite_->graphics().endFill();
    if (!yes_ && !no_) makeButtons();
    // Must come before the callbacks are stored, because hide clears both of them along with the
    // old object.
    hide();
    onYes_ = std::move(yesBackFunction);
    onNo_ = std::move(noBackFunction);
    object_ = object;
    object->attachOverlay(sprite_);
    // The body's size with both buttons in it.
    const double width = std::max(kBodyWidth, sprite_->width());
    const double height = std::max(kBodyHeight, sprite_->height());
    sprite_->setX(-height);
    sprite_->setY(-width / 2);
}

void ShopBuildingConfirmTip::hide() {
    if (auto object = object_.lock()) object->detachOverlay(sprite_.get());
    object_.reset();
    sprite_->removeFromParent();
    onYes_ = nullptr;
    onNo_ = nullptr;
}

void ShopBuildingConfirmTip::answer(bool yes) {
    confirmStatus_ = yes;
    // The callback may end the placement and with it this tip's object.
    auto callback = yes ? onYes_ : onNo_;
    if (callback) callback();
}

}  // namespace dvk
