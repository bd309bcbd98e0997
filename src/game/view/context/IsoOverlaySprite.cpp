/*
 * Ties an overlay to its stage's zoom: while it is scalable it listens for ZOOM and runs
 * onTownZoom(), where a subclass can apply inverseZoom() to its scale.
 */
#include "game/view/context/IsoOverlaySprite.h"

#include "iso/IsoStageEvent.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

IsoOverlaySprite::IsoOverlaySprite(iso::IsoStage* stage) : stage_(stage) {
    // Subclasses finish their own zoom reaction; the first run here is the
    // base's empty one.
    setScalable(true);
}

void IsoOverlaySprite::dispose() {
    zoom_.dispose();
    // From here on the overlay has no stage, so inverseZoom() gives 1.
    stage_ = nullptr;
}

void IsoOverlaySprite::setScalable(bool on) {
    scalable_ = on;
    if (on) {
        if (stage_)
            zoom_ = stage_->listen(iso::IsoStageEvent::ZOOM, [this](Event& e) { onTownZoom(&e); });
        onTownZoom(nullptr);
    } else {
        zoom_.dispose();
        container()->setScale(1);
    }
}

double IsoOverlaySprite::scaleX() const {
    return container()->scaleX();
}
double IsoOverlaySprite::scaleY() const {
    return container()->scaleY();
}
void IsoOverlaySprite::setScaleX(double v) {
    container()->setScaleX(v);
}
void IsoOverlaySprite::setScaleY(double v) {
    container()->setScaleY(v);
}

double IsoOverlaySprite::inverseZoom() const {
    const double zoom = stage_ ? stage_->currentZoom() : 1;
    // Zoom 0.5 gives 2; a zoom of zero or less gives 1 instead of dividing by zero.
    return zoom > 0 ? 1 / zoom : 1;
}

}  // namespace dvk
