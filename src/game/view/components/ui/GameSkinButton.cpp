/*
 * Builds a button from a skin, given as a factory or a ready object, and a caption. The caption
 * and skin setters store their values and ask layout_ for one pass, in which layout() puts the
 * children together again and calls makeSkin if there is no skin or its factory has changed. The
 * first layout runs directly in finish(), so skin_ and textField_ are set when create() returns.
 * Pointer and enabled changes then pick the frame of a clip skin through showFrame.
 */
#include "game/view/components/ui/GameSkinButton.h"

#include <exception>

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/ui/ButtonTints.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/Log.h"
#include "runtime/display/Clip.h"

namespace dvk {

GameSkinButton::Skin GameSkinButton::Skin::symbol(const std::string& name) {
    // The name is captured by copy because the factory runs later, at layout, when the caller's
    // string may be gone.
    return Skin(SkinFactory([name] { return ViewFactory::create(name); }));
}

std::shared_ptr<GameSkinButton> GameSkinButton::create(Skin skin, std::string text,
                                                       std::function<void()> clickFunction,
                                                       std::string hoverLabel) {
    // The qualified name is needed, since this create hides the base's template of the same name.
    return AbstractButton::create<GameSkinButton>(std::move(skin), std::move(text),
                                                  std::move(clickFunction), std::move(hoverLabel));
}

GameSkinButton::GameSkinButton(Token t, Skin skin, std::string text,
                               std::function<void()> clickFunction, std::string hoverLabel)
    : AbstractButton(t),
      skinClass_(std::move(skin.factory)),
      skin_(std::move(skin.object)),
      clickFunction_(std::move(clickFunction)),
      labelText_(std::move(text)),
      hoverLabel_(std::move(hoverLabel)),
      layout_(*this, [this] { layout(); }) {
    // A ready skin does not pass through the factory path of makeSkin, so its own scale is
    // recorded here.
    if (skin_) skinScaleX_ = skin_->scaleX();
}

GameSkinButton::~GameSkinButton() = default;

void GameSkinButton::finish() {
    layout();
}

void GameSkinButton::setLabelText(std::string text) {
    labelText_ = std::move(text);
    // After dispose the text is still stored, but no layout is requested.
    if (!disposed()) layout_.schedule();
}

void GameSkinButton::setlabelText2(std::string text, std::uint32_t color) {
    labelText_ = std::move(text);
    textColor_ = color;
    if (!disposed()) layout_.schedule();
}

void GameSkinButton::setButtonSkinClass(SkinFactory factory) {
    skinClass_ = std::move(factory);
    // skin_ is already set by now, so without this flag layout() would keep the old skin.
    skinClassChanged_ = true;
    if (!disposed()) layout_.schedule();
}

void GameSkinButton::dispose() {
    layout_.cancel();
    AbstractButton::dispose();
}

// On return skin_ is never null, which layout() relies on. With no factory the present skin stays,
// or an empty Sprite stands in; a factory that throws a std::exception or gives null is logged and
// also ends in an empty Sprite.
void GameSkinButton::makeSkin() {
    skinClassChanged_ = false;
    if (!skinClass_) {
        if (!skin_) skin_ = std::make_shared<Sprite>();
        return;
    }
    DisplayObjectPtr made;
    try {
        made = skinClass_();
    } catch (const std::exception& e) {
        log::error(std::string("GameSkinButton: the skin cannot be made: ") + e.what());
    }
    if (!made) {
        log::error("GameSkinButton: the skin symbol gave no display object; the button has no art");
        made = std::make_shared<Sprite>();
    }
    skin_ = std::move(made);
    skinScaleX_ = skin_->scaleX();
    if (auto clip = std::dynamic_pointer_cast<Clip>(skin_)) clip->gotoAndStop(1);
}

void GameSkinButton::layout() {
    // This pass uses the latest stored values, so a request still waiting would only repeat it.
    layout_.cancel();
    ++layouts_;
    removeChildren();
    if (!skin_ || skinClassChanged_) makeSkin();
    // Stretching starts from the skin's own width each time, so that a
    // second layout does not widen it again.
    skin_->setScaleX(skinScaleX_);

    // Each layout makes a new field, so a pointer taken from textField() earlier no longer refers
    // to the caption shown.
    textField_ = TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(),
                                                        CAPTION_SIZE, textColor_);
    textField_->setText(labelText_);
    textField_->setMouseEnabled(false);

    if (!labelText_.empty()) {
        const double captionW = textField_->width();
        const double captionH = textField_->height();
        if (const auto& grid = skin_->scale9Grid()) {
            const Rect g = *grid;
            // Only the centre column has to hold the caption: a skin 100 wide with a centre of 60
            // and a caption of 90 becomes 100 - 60 + 90 = 130, the borders keeping their 40.
            if (g.width < captionW) skin_->setWidth(skin_->width() - g.width + captionW);
            textField_->setPosition(g.x + (g.width - captionW) / 2,
                                    g.y + (g.height - captionH) / 2);
        } else {
            if (skin_->width() < captionW) skin_->setWidth(captionW);
            // The width is read after the stretch: on a skin 80 wide, a caption of 100 widens it
            // to 100 and gets offset 0, while a caption of 50 gets offset 15.
            textField_->setPosition(skin_->x() + (skin_->width() - captionW) / 2,
                                    skin_->y() + (skin_->height() - captionH) / 2);
        }
    }
    addChild(skin_);
    // Added after the skin, so that the caption is drawn on top of it.
    addChild(textField_);
}

void GameSkinButton::showFrame(int frame) {
    if (auto clip = std::dynamic_pointer_cast<Clip>(skin_)) {
        // A clip too short for the frame keeps the one it shows, so a clip with a single frame
        // ignores 2 and 4.
        if (frame <= clip->totalFrames()) clip->gotoAndStop(frame);
    }
}

void GameSkinButton::onClick(MouseEvent& e) {
    // Click listeners of lower priority on this button are not reached, so code that wants the
    // click should go through clickFunction_.
    e.stopImmediatePropagation();
    playClickSound();
    auto keep = clickFunction_;  // the function may end this button
    if (keep) keep();
}

void GameSkinButton::onRollOver(MouseEvent& e) {
    AbstractButton::onRollOver(e);
    showFrame(2);
    if (!getHoverLabel().empty()) {
        HoverTooltip& tip = HoverTooltip::getInstance();
        tip.updateLabel(getHoverLabel(), HOVER_WRAP_WIDTH);
        tip.show();
    }
}

void GameSkinButton::onRollOut(MouseEvent& e) {
    AbstractButton::onRollOut(e);
    showFrame(1);
    HoverTooltip::getInstance().hide();
}

void GameSkinButton::setEnabled(bool on) {
    AbstractButton::setEnabled(on);
    const bool isClip = static_cast<bool>(std::dynamic_pointer_cast<Clip>(skin_));
    if (isClip) {
        showFrame(on ? 1 : 4);
    } else {
        setColorTransform(on ? button_tints::clear() : button_tints::darker());
    }
}

}  // namespace dvk
