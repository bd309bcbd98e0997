/*
 * Projects a stored map point to the screen and centres the tooltip above it, again at each pan or
 * zoom event. The position belongs to the tooltip itself, while the rise and fade run on the inner
 * float container, so both can change at once. The tween's end calls dispose.
 */
#include "game/view/tooltip/FloatingTooltip.h"

#include "game/view/tooltip/FloatingTextLayers.h"
#include "iso/IsoStageEvent.h"
#include "runtime/Log.h"
#include "runtime/tween/Tween.h"

namespace dvk {

FloatingTooltip::FloatingTooltip(const iso::IsoMapEntity* target,
                                 std::shared_ptr<iso::IsoStage> stage)
    : floatContainer_(std::make_shared<Sprite>()) {
    if (!stage) stage = FloatingTextLayers::getInstance().isoStage.lock();
    stage_ = stage;
    if (target) {
        hasTarget_ = true;
        // Copied once: the pointer is not kept, so the entity may go away, and its later moves are
        // not followed.
        targetPosition_ = target->position();
        targetHeight_ = target->height();
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    setAlpha(0);
    addChild(floatContainer_);
    if (stage) {
        stageListeners_ += stage->listen(iso::IsoStageEvent::PAN, [this](Event&) { reposition(); });
        stageListeners_ +=
            stage->listen(iso::IsoStageEvent::ZOOM, [this](Event&) { reposition(); });
    }
}

FloatingTooltip::~FloatingTooltip() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(floatContainer_.get()));
}

void FloatingTooltip::reposition() {
    if (!hasTarget_) return;
    auto stage = stage_.lock();
    const auto& layers = FloatingTextLayers::getInstance();
    double cx = 0, cy = 0, zoom = 1;
    if (stage) {
        cx = stage->currentX();
        cy = stage->currentY();
        zoom = stage->currentZoom();
    }
    const auto& p = targetPosition_;
    // With no pan, zoom 1 and a stage of 1024 by 768, map point (100, 40, 0) lands at x 512 + 60 =
    // 572 and y 384 + 70 = 454.
    double screenX = layers.stageWidth * 0.5 + ((p.x - p.y) - cx) * zoom;
    double screenY = layers.stageHeight * 0.5 + (((p.x + p.y) / 2 - p.z) - cy) * zoom;
    setPosition(screenX - width() / 2,
                screenY - targetHeight_ * zoom - getContentHeight() - GAP_ABOVE);
}

void FloatingTooltip::showAndDestroy(double duration, double delay, double y, double startOffset) {
    reposition();
    floatContainer_->setY(floatContainer_->y() + startOffset);
    if (auto layer = FloatingTextLayers::getInstance().tooltipLayer.lock()) {
        layer->addChild(shared_from_this());
    } else {
        log::error("FloatingTooltip: no tooltip layer; the tooltip is not shown");
    }
    // The tween callbacks hold only a weak pointer, so a waiting tween does not keep the tooltip
    // alive.
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    floatContainer_->setAlpha(1);
    TweenVars vars;
    vars.to("y", y)
        .to("alpha", 0)
        .delay(delay)
        .onStart([weak] {
            // The tooltip stays at alpha 0 through the delay, although its container is already
            // opaque.
            if (auto self = weak.lock()) self->setAlpha(1);
        })
        .onComplete([weak] {
            if (auto self = weak.lock()) static_cast<FloatingTooltip&>(*self).dispose();
        });
    Tween::to(std::shared_ptr<Tweenable>(floatContainer_), duration, std::move(vars));
}

void FloatingTooltip::dispose() {
    if (disposed_) return;
    // Set before CLOSE is sent, so a listener that calls dispose again returns at once.
    disposed_ = true;
    stageListeners_.dispose();
    Tween::killTweensOf(static_cast<const DisplayObject*>(floatContainer_.get()));
    dispatch(CLOSE);
    floatContainer_->removeChildren();
    // Last, because the layer may hold the only remaining reference.
    removeFromParent();
}

}  // namespace dvk
