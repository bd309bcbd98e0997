/*
 * Draws a rounded rectangle into one Shape child, first with the default fill and again from the
 * stored sizes whenever setFillColor is called.
 */
#include "game/view/components/shared/PanelBackground.h"

namespace dvk {

PanelBackground::PanelBackground(double w, double h, double lineWidth, double cornerRadius)
    : targetWidth_(w),
      targetHeight_(h),
      lineWidth_(lineWidth),
      cornerRadius_(cornerRadius),
      outer_(std::make_shared<Shape>()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    outer_->setMouseEnabled(false);
    addChild(outer_);
    setFillColor(DEFAULT_OUTER_FILL_COLOR);
}

void PanelBackground::setFillColor(std::uint32_t color) {
    Graphics& g = outer_->graphics();
    // Without this each new fill would be painted over the earlier ones.
    g.clear();
    g.lineStyle(lineWidth_, 0xFFFFFF, 0.5);
    // The mask drops the top byte: 0x0E666666 fills with 0x666666.
    g.beginFill(color & 0xFFFFFF);
    g.drawRoundRect(0, 0, targetWidth_, targetHeight_, cornerRadius_, cornerRadius_);
    g.endFill();
}

}  // namespace dvk
