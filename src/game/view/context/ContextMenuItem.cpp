/*
 * Builds a menu entry from shapes, a label and an optional icon, and restyles it on hover. The
 * constructor just stores the texts and the icon; finish creates the parts, and the roll-over and
 * roll-out handlers use them without a null check, so finish has to run first. Hovering recolours
 * the two shapes through colour transforms and scales the label's container, so nothing is
 * redrawn.
 */
#include "game/view/context/ContextMenuItem.h"

#include <utility>

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"

namespace dvk {

namespace {

// Zero multipliers discard the drawn colour and the offsets supply the new one: 0xCCAC49 becomes
// 204, 172, 73. The alpha members are not touched, so the shape keeps its transparency.
ColorTransform tint(std::uint32_t rgb) {
    ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 0;
    ct.redOffset = (rgb >> 16) & 0xFF;
    ct.greenOffset = (rgb >> 8) & 0xFF;
    ct.blueOffset = rgb & 0xFF;
    return ct;
}

GlowFilter labelGlow(double alpha) {
    GlowFilter g;
    g.color = ContextMenuItem::OVER_GLOW_COLOR;
    g.alpha = alpha;
    g.blurX = g.blurY = 3;
    g.strength = 20;
    return g;
}

}  // namespace

ContextMenuItem::ContextMenuItem(Token t, std::string id, std::string label, DisplayObjectPtr icon)
    : AbstractButton(t), id_(std::move(id)), text_(std::move(label)), icon_(std::move(icon)) {}

void ContextMenuItem::finish() {
    const double r = DEFAULT_CORNER_RADIUS;
    background_ = std::make_shared<Shape>();
    auto& bg = background_->graphics();
    bg.beginFill(DEFAULT_BG_COLOR, DEFAULT_BG_ALPHA);
    bg.drawRoundRect(1, 1, DEFAULT_WIDTH - 2, DEFAULT_HEIGHT - 2, r);
    bg.endFill();
    addChild(background_);

    border_ = std::make_shared<Shape>();
    auto& line = border_->graphics();
    line.lineStyle(2, DEFAULT_BORDER_COLOR, DEFAULT_BG_ALPHA);
    line.beginFill(0, 0);
    line.drawRoundRect(2, 2, DEFAULT_WIDTH - 4, DEFAULT_HEIGHT - 4, r);
    line.endFill();
    addChild(border_);

    scaleContainer_ = std::make_shared<Sprite>();
    scaleContainer_->setY(3);
    iconContainer_ = std::make_shared<Sprite>();
    addChild(scaleContainer_);
    addChild(iconContainer_);

    const double labelWidth = icon_ ? 0 : 100;
    label_ = TextFieldFactory::getInstance().create(
        GameFontsEN().toolTipFontFamily(), DEFAULT_FONT_SIZE, DEFAULT_COLOR, "center", labelWidth);
    label_->setText(text_);
    label_->setMouseEnabled(false);
    if (icon_) {
        // The icon is centred on its container's origin. At 24 by 24 the container stands at (4,
        // 14), so the icon covers x -8 to 16 and y 2 to 26 of the 28 high entry, and the label
        // starts at x 21.
        const double w = icon_->width(), h = icon_->height();
        icon_->setX(-w / 2);
        icon_->setY(-h / 2);
        iconContainer_->addChild(icon_);
        iconContainer_->setX(w / 2 - 8);
        iconContainer_->setY(h / 2 + (DEFAULT_HEIGHT - h) / 2);
        scaleContainer_->setX(scaleContainer_->x() + w - 3);
    }
    const double lw = label_->width(), lh = label_->height();
    // The label is centred on the origin of scaleContainer_, so the hover scale grows it to both
    // sides instead of pushing it right. The container is then shifted by half the label size to
    // put the left edge back.
    label_->setX(-lw / 2);
    label_->setY(-lh / 2 + 2);
    scaleContainer_->addChild(label_);
    scaleContainer_->setX(scaleContainer_->x() + lw / 2);
    scaleContainer_->setY(scaleContainer_->y() + lh / 2);
}

// The hover changes take no time, so they are set at once.
void ContextMenuItem::onRollOver(MouseEvent& e) {
    AbstractButton::onRollOver(e);
    background_->setColorTransform(tint(OVER_BG_COLOR));
    border_->setColorTransform(tint(OVER_BORDER_COLOR));
    scaleContainer_->setScale(OVER_LABEL_SCALE);
    label_->setFilters({labelGlow(1)});
}

void ContextMenuItem::onRollOut(MouseEvent& e) {
    AbstractButton::onRollOut(e);
    // A default transform brings back the colours drawn in finish.
    background_->setColorTransform({});
    border_->setColorTransform({});
    scaleContainer_->setScale(1);
    label_->setFilters({labelGlow(0)});
}

}  // namespace dvk
