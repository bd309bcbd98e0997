/*
 * Holds the sprite list until a render, which empties the container and refills it, skipping null
 * entries.
 */
#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {

void IsoSprite::setSprites(std::vector<DisplayObjectPtr> sprites) {
    sprites_ = std::move(sprites);
    invalidateContent();
}

void IsoSprite::renderContent() {
    container()->removeChildren();
    for (const auto& s : sprites_)
        if (s) container()->addChild(s);
}

}  // namespace dvk::iso
