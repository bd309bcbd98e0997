/*
 * Stacks text lines in a box, then tweens the box, not the sprite, and disposes the sprite when
 * the tween completes. Lines belong before showAndDestroy, since addLine puts the box back at its
 * anchored position.
 */
#include "game/view/tooltip/BaseScrollingTextSprite.h"

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"
#include "runtime/tween/Tween.h"

namespace dvk {

BaseScrollingTextSprite::BaseScrollingTextSprite() : vbox_(std::make_shared<VBox>()) {
    addChild(vbox_);
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::shared_ptr<TextField> BaseScrollingTextSprite::addLine(const std::string& text, int fontSize,
                                                            std::uint32_t color) {
    auto field =
        TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), fontSize, color);
    field->setText(text);
    vbox_->addChild(field);
    anchor();
    return field;
}

void BaseScrollingTextSprite::anchor() {
    // Repeated after each line because the block has grown: at 80x30 it sits at (-40, -30).
    vbox_->setPosition(-vbox_->width() / 2, -vbox_->height());
}

std::function<void()> BaseScrollingTextSprite::disposer() {
    // Held weakly, so a waiting tween callback does not keep the sprite alive. The sprite must
    // already be owned by a shared_ptr here.
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    return [weak] {
        if (auto self = weak.lock()) static_cast<BaseScrollingTextSprite&>(*self).dispose();
    };
}

void BaseScrollingTextSprite::showAndDestroy(double duration, double delay, double y) {
    vbox_->setAlpha(1);
    TweenVars vars;
    vars.to("y", y).to("alpha", 0).delay(delay).ease(ease::quartOut).onComplete(disposer());
    Tween::to(std::shared_ptr<Tweenable>(vbox_), duration, std::move(vars));
}

void BaseScrollingTextSprite::dispose() {
    if (disposed_) return;
    // Set before CLOSE goes out, so a listener that calls dispose again returns at once. The
    // listener still finds the lines and the parent in place.
    disposed_ = true;
    Tween::killTweensOf(static_cast<const DisplayObject*>(vbox_.get()));
    dispatch(CLOSE);
    vbox_->clear();
    removeChildren();
    removeFromParent();
}

}  // namespace dvk
