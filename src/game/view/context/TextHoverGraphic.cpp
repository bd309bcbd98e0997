/*
 * Builds a glowing text label over a map entity, fades it in and hides it at once. The constructor
 * sets text, place and scale; show() then starts a tween on the container's alpha, and hide(),
 * dispose() and the destructor stop it.
 */
#include "game/view/context/TextHoverGraphic.h"

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"
#include "iso/IsoStage.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/tween/Tween.h"

namespace dvk {

TextHoverGraphic::TextHoverGraphic(iso::IsoMapEntity& entity, std::string text,
                                   std::uint32_t fontColor, std::uint32_t filterColor)
    : text_(std::move(text)), content_(std::make_shared<DisplayContainer>()) {
    field_ = TextFieldFactory::getInstance().create(GameFontsEN().toolTipFontFamily(), kFontSize,
                                                    fontColor);
    field_->setAutoSize(AutoSize::Left);
    field_->setText(text_);
    GlowFilter glow;
    glow.color = filterColor;
    glow.alpha = 0.8;
    glow.blurX = glow.blurY = 1;
    glow.strength = 20;
    field_->setFilters({glow});
    content_->addChild(field_);
    content_->setMouseEnabled(false);
    content_->setMouseChildren(false);
    // The size depends on the text, so this follows setText(). The offsets put the middle of the
    // text's lower edge at the origin.
    field_->setX(-field_->width() / 2);
    field_->setY(-field_->height());
    setSprites({content_});
    // One row of tiles stands 16 screen pixels per tile of width.
    moveTo(entity.x(), entity.y(), entity.assetY() - 16 * entity.gridWidth() + 50);
    // A zoom of 2 gives scale 0.5, so the label keeps its screen size.
    const double zoom = entity.isoStage() ? entity.isoStage()->currentZoom() : 1;
    if (zoom > 0) container()->setScale(1 / zoom);
}

TextHoverGraphic::~TextHoverGraphic() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(container().get()));
}

void TextHoverGraphic::show(double seconds) {
    container()->setVisible(true);
    container()->setAlpha(0);
    TweenVars vars;
    vars.to("alpha", 1).ease(ease::linear);
    Tween::to(std::shared_ptr<Tweenable>(container()), seconds, std::move(vars));
}

void TextHoverGraphic::hide() {
    // A fade still running would raise the alpha again after it is set to 0.
    Tween::killTweensOf(static_cast<const DisplayObject*>(container().get()));
    container()->setAlpha(0);
}

void TextHoverGraphic::dispose() {
    hide();
    if (auto* scene = parentScene()) scene->removeChild(this);
}

}  // namespace dvk
