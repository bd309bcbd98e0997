#pragma once
// The small brown pill behind a value: a rounded rectangle drawn in code
// with a soft shadow, or a picture the caller brings instead. Subclasses
// put what they show into the label background.

#include <memory>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

class GameStatBackground : public DisplayContainer {
public:
    static constexpr double CORNER_RADIUS = 6;  // corner ellipse
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 19;

    // A width or height of 0 takes the default.
    explicit GameStatBackground(double width = 0, double height = 0,
                                DisplayObjectPtr customBackground = nullptr);

    double targetWidth() const { return targetWidth_; }
    double targetHeight() const { return targetHeight_; }
    const SpritePtr& labelBackground() const { return labelBackground_; }

protected:
    double targetWidth_, targetHeight_;
    double labelBackgroundCornerRadius_ = CORNER_RADIUS;
    SpritePtr labelBackground_;
    DisplayObjectPtr customLabelBg_;
};

}  // namespace dvk
