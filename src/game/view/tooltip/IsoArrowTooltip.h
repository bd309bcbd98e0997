#pragma once
// A tutorial pointer that lives in the map's world instead of on the
// screen: an overlay on the home stage whose only skin is a bouncing arrow
// of the picture PveAttacking. It moves and zooms with the map.

#include <memory>

#include "game/view/context/IsoOverlaySprite.h"

namespace dvk {

class ArrowTooltip;

class IsoArrowTooltip : public IsoOverlaySprite {
public:
    static constexpr const char* PICTURE = "PveAttacking";

    explicit IsoArrowTooltip(iso::IsoStage* stage = nullptr);
    ~IsoArrowTooltip() override;

    // Fades the arrow in.
    void show();
    // Disposes the arrow and the overlay and takes it off its scene.
    void dispose() override;

    const std::shared_ptr<ArrowTooltip>& arrow() const { return arrow_; }

private:
    std::shared_ptr<ArrowTooltip> arrow_;
};

}  // namespace dvk
