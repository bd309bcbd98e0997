#pragma once
// The drawn default background of the popups: a rounded rectangle with a
// half-transparent white outline. It reports the size it was given, however
// far the outline reaches beyond it, and takes no mouse events. It is not
// drawn from a cached picture: that would be cut to the reported size.

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Shape.h"

namespace dvk {

class PanelBackground : public DisplayContainer {
public:
    // Only the low 24 bits colour the fill.
    static constexpr std::uint32_t DEFAULT_OUTER_FILL_COLOR = 0x0E666666;

    PanelBackground(double w, double h, double lineWidth = 10, double cornerRadius = 5);

    // Repaints with that fill.
    void setFillColor(std::uint32_t color);

    double targetWidth() const { return targetWidth_; }
    double targetHeight() const { return targetHeight_; }
    // The given size, so width() and height() report it.
    Rect contentBounds() const override { return {0, 0, targetWidth_, targetHeight_}; }

private:
    double targetWidth_, targetHeight_;
    double lineWidth_, cornerRadius_;
    std::shared_ptr<Shape> outer_;
};

}  // namespace dvk
