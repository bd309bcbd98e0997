/*
 * Puts one art symbol on a map overlay as its sprite.
 */
#include "game/view/tooltip/IsoPrePlaceObject.h"

#include <exception>

#include "game/view/ViewFactory.h"
#include "runtime/Log.h"
#include "runtime/iso/IsoScene.h"

namespace dvk {

IsoPrePlaceObject::IsoPrePlaceObject(iso::IsoStage* stage) : IsoOverlaySprite(stage) {
    // A failed creation is caught and logged, so the constructor still completes; skin_ stays null
    // and the overlay gets no sprite, which users of skin() must expect.
    try {
        skin_ = ViewFactory::create(SKIN);
    } catch (const std::exception& e) {
        log::error(std::string("IsoPrePlaceObject: ") + e.what() + "; the marker shows nothing");
    }
    if (skin_) setSprites({skin_});
}

void IsoPrePlaceObject::dispose() {
    IsoOverlaySprite::dispose();
    // Last: the scene may hold the only reference.
    if (iso::IsoScene* scene = parentScene())
        iso::IsoDisplayObjectPtr held = scene->removeChild(this);
}

}  // namespace dvk
