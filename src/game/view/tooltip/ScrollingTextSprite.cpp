/*
 * Shows outlined text lines over a point of the iso stage, then floats them away. Lines go into
 * one box through addLine, and showAndDestroy tweens that box and ends in dispose. The stage is
 * held weakly, and its zoom events keep the container's scale at the inverse.
 */
#include "game/view/tooltip/ScrollingTextSprite.h"

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/tooltip/FloatingTextLayers.h"
#include "iso/IsoStageEvent.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/tween/Tween.h"

namespace dvk {

ScrollingTextSprite::ScrollingTextSprite(std::shared_ptr<iso::IsoStage> stage)
    : vbox_(std::make_shared<VBox>()) {
    if (!stage) stage = FloatingTextLayers::getInstance().isoStage.lock();
    stage_ = stage;
    setSprites({vbox_});
    container()->setMouseEnabled(false);
    container()->setMouseChildren(false);
    if (stage) {
        zoom_ = stage->listen(iso::IsoStageEvent::ZOOM, [this](Event&) { applyZoom(); });
    }
    applyZoom();
}

ScrollingTextSprite::~ScrollingTextSprite() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(vbox_.get()));
}

void ScrollingTextSprite::applyZoom() {
    auto stage = stage_.lock();
    double zoom = stage ? stage->currentZoom() : 1;
    // At zoom 2 the container is scaled by 0.5. A zoom of 0 or less keeps the last scale, which
    // avoids dividing by zero.
    if (zoom > 0) container()->setScale(1 / zoom);
}

std::shared_ptr<TextField> ScrollingTextSprite::addLine(const std::string& text, int fontSize,
                                                        std::uint32_t color, int outlineSize) {
    auto field =
        TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), fontSize, color);
    field->setText(text);
    field->setFilters({TextFieldFactory::generateOutlineByFontSize(
        0x000000, outlineSize != 0 ? outlineSize : fontSize)});
    vbox_->addChild(field);
    // Redone after each line, so the block stays centred with its bottom on the point: 80 by 30
    // goes to (-40, -30).
    vbox_->setPosition(-vbox_->width() / 2, -vbox_->height());
    return field;
}

void ScrollingTextSprite::showAndDestroy(double duration, double delay, double rise) {
    std::weak_ptr<iso::IsoDisplayObject> weak = shared_from_this();
    TweenVars vars;
    vars.by("y", rise).to("alpha", 0).delay(delay).ease(ease::quartOut).onComplete([weak] {
        if (auto self = weak.lock()) static_cast<ScrollingTextSprite&>(*self).dispose();
    });
    Tween::to(std::shared_ptr<Tweenable>(vbox_), duration, std::move(vars));
}

void ScrollingTextSprite::dispose() {
    if (disposed_) return;
    // Set before CLOSE is sent, so a listener that calls dispose again returns at once.
    disposed_ = true;
    Tween::killTweensOf(static_cast<const DisplayObject*>(vbox_.get()));
    dispatch(CLOSE);
    zoom_.dispose();
    if (auto* scene = parentScene()) scene->removeChild(this);
}

}  // namespace dvk
