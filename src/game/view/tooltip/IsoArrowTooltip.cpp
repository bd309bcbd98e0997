/*
 * Wraps a screen arrow as the sole sprite of a map overlay and passes show and dispose on to it.
 */
#include "game/view/tooltip/IsoArrowTooltip.h"

#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoScene.h"

namespace dvk {

IsoArrowTooltip::IsoArrowTooltip(iso::IsoStage* stage) : IsoOverlaySprite(stage) {
    DisplayObjectPtr picture = SymbolRegistry::global().create(PICTURE);
    if (!picture) log::error(std::string("IsoArrowTooltip: no art ") + PICTURE);
    arrow_ = ArrowTooltip::create(picture);
    setSprites({arrow_});
}

IsoArrowTooltip::~IsoArrowTooltip() = default;

void IsoArrowTooltip::show() {
    if (arrow_) arrow_->show();
}

void IsoArrowTooltip::dispose() {
    if (arrow_) arrow_->dispose();
    // The arrow is disposed and taken out of the sprite list before the base class cleans up;
    // leaving the scene comes after both.
    setSprites({});
    IsoOverlaySprite::dispose();
    // Last: the scene may hold the only reference.
    if (iso::IsoScene* scene = parentScene())
        iso::IsoDisplayObjectPtr held = scene->removeChild(this);
}

}  // namespace dvk
