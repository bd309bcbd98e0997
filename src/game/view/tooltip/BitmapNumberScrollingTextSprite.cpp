/*
 * Shows one atlas number in the inherited box and replaces the base's single lift with two chained
 * tweens, the second of which disposes the sprite.
 */
#include "game/view/tooltip/BitmapNumberScrollingTextSprite.h"

#include "game/view/tooltip/BitmapTextFactory.h"
#include "runtime/tween/Tween.h"

namespace dvk {

std::shared_ptr<TextField> BitmapNumberScrollingTextSprite::addLine(const std::string&, int,
                                                                    std::uint32_t) {
    // Callers holding a base reference must expect this null.
    return nullptr;
}

std::shared_ptr<Bitmap> BitmapNumberScrollingTextSprite::addBitmapTextString(
    const std::string& number, const std::string& atlas) {
    auto bitmap = BitmapTextFactory::instance().createTextBitmap(number, atlas);
    if (!bitmap) return nullptr;
    // Centred on the box's origin (after the column placed it), so that
    // scaling the box acts about the number's centre.
    vbox_->addChild(bitmap);
    bitmap->setPosition(-bitmap->width() / 2, -bitmap->height() / 2);
    // The base's bottom-centre anchoring is not wanted here; the box stays on the origin because
    // the bitmap is already centred in it.
    vbox_->setPosition(0, 0);
    return bitmap;
}

void BitmapNumberScrollingTextSprite::showAndDestroy(double duration, double, double y) {
    vbox_->setScale(0.5);
    std::shared_ptr<Tweenable> box(vbox_);
    TweenVars pop;
    // With duration 3.75 and y -50, the pop takes 0.9375 s and reaches y -12.5. The rise then runs
    // for 1.875 s and ends at 2.8125 s. Both tweens drive the same box's y, so neither may
    // overwrite the other.
    pop.to("scaleX", 1).to("scaleY", 1).to("y", y / 4).ease(ease::quartOut).overwrite(false);
    Tween::to(box, duration / 4, std::move(pop));
    TweenVars rise;
    rise.to("y", y)
        .to("alpha", 0.5)
        .delay(duration / 4)
        .ease(ease::quartOut)
        .overwrite(false)
        .onComplete(disposer());
    Tween::to(box, duration / 2, std::move(rise));
}

}  // namespace dvk
