#pragma once
// The ghost marker of the tutorial: shown on a tile where something is to
// be placed, on the home stage's overlay; its only skin is the art symbol
// IsoPreContainerSkin.

#include <memory>

#include "game/view/context/IsoOverlaySprite.h"

namespace dvk {

class DisplayObject;

class IsoPrePlaceObject : public IsoOverlaySprite {
public:
    static constexpr const char* SKIN = "IsoPreContainerSkin";

    explicit IsoPrePlaceObject(iso::IsoStage* stage = nullptr);
    // Disposes the overlay and takes it off its scene.
    void dispose() override;
    // None when the art lacks the symbol (logged).
    const std::shared_ptr<DisplayObject>& skin() const { return skin_; }

private:
    std::shared_ptr<DisplayObject> skin_;
};

}  // namespace dvk
