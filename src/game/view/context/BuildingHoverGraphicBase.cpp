/*
 * Binds an overlay to a map object and controls its visibility through the alpha of its container.
 * A raw pointer gives access to the object while a weak pointer tells whether it still exists, and
 * building() combines both for callers. show and hide first stop the fade in progress, so one
 * change of alpha is in force at a time.
 */
#include "game/view/context/BuildingHoverGraphicBase.h"

#include "iso/IsoMapEntity.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/tween/Tween.h"

namespace dvk {

BuildingHoverGraphicBase::BuildingHoverGraphicBase(iso::IsoMapEntity& entity)
    : IsoOverlaySprite(entity.isoStage()) {
    setBuilding(&entity);
    container()->setAlpha(0);
}

BuildingHoverGraphicBase::~BuildingHoverGraphicBase() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(container().get()));
}

void BuildingHoverGraphicBase::setBuilding(iso::IsoMapEntity* entity) {
    entity_ = entity;
    weak_.reset();
    shared_ = false;
    if (!entity) return;
    weak_ = entity->weak_from_this();
    // An object not owned by a shared_ptr yields an empty weak pointer, which also reads as
    // expired; the flag keeps building() from taking it for one that is gone.
    shared_ = !weak_.expired();
}

iso::IsoMapEntity* BuildingHoverGraphicBase::building() const {
    if (!entity_) return nullptr;
    // This test must precede disposed(), which reads through the raw pointer.
    if (shared_ && weak_.expired()) return nullptr;
    if (entity_->disposed()) return nullptr;
    return entity_;
}

void BuildingHoverGraphicBase::dispose() {
    IsoOverlaySprite::dispose();
    setBuilding(nullptr);
}

void BuildingHoverGraphicBase::hide(double, double, bool keepRunning) {
    // A fade left running would raise the alpha again after it is set to 0.
    Tween::killTweensOf(static_cast<const DisplayObject*>(container().get()));
    container()->setAlpha(0);
    if (!keepRunning) idle();
}

void BuildingHoverGraphicBase::show(double duration, double delay) {
    auto box = container();
    Tween::killTweensOf(static_cast<const DisplayObject*>(box.get()));
    Tween::to(std::static_pointer_cast<Tweenable>(box), duration,
              TweenVars().to("alpha", 1).delay(delay));
}

}  // namespace dvk
