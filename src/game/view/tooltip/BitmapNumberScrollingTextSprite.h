#pragma once
// A number drawn from a digit atlas that pops from half to full size while
// rising a quarter of the way, then rises the rest while fading to half
// opacity, and is removed at three quarters of the duration.

#include <memory>
#include <string>

#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "runtime/display/Bitmap.h"

namespace dvk {

class BitmapNumberScrollingTextSprite : public BaseScrollingTextSprite {
public:
    // Text lines have no place here: nothing is added.
    std::shared_ptr<TextField> addLine(const std::string& text, int fontSize,
                                       std::uint32_t color) override;
    // The number in the atlas ("type", "type1" or "type2"), centred on the
    // sprite's origin.
    std::shared_ptr<Bitmap> addBitmapTextString(const std::string& number,
                                                const std::string& atlas);
    // The delay is not used.
    void showAndDestroy(double duration = 3.75, double delay = 0, double y = -50) override;
};

}  // namespace dvk
