#pragma once
// The picture under the home map: a tiled background texture with a second
// texture over it, or the mask of one expansion block, or the mask of the
// whole expandable area.

#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"
#include "runtime/iso/IsoDisplayObject.h"

namespace dvk::iso {

class GameWorldBackGround : public IsoDisplayObject {
public:
    // The map art: background, cover and expansion-mask textures (a missing
    // one leaves its fill out).
    GameWorldBackGround(BitmapDataPtr background, BitmapDataPtr cover, BitmapDataPtr mask);

    // 1920 by 1152 from (-960, -256): the map diamond with room around it.
    void draw();
    // Grows the drawn area to hold the rectangle (in the map's screen
    // units), so that a view zoomed out shows no edge; a rectangle inside
    // it changes nothing. The textures keep their place.
    void cover(const Rect& area);
    const Rect& drawnArea() const { return area_; }
    // A black diamond of one 8 by 8 block, top corner at the origin.
    void drawMask();
    // The textured diamond of a 48 by 48 tile area, into contentContainer.
    void drawExpansionMask();
    void dispose();

    const std::shared_ptr<DisplayContainer>& bg() const { return bg_; }
    const std::shared_ptr<DisplayContainer>& contentContainer() const { return content_; }
    const std::shared_ptr<DisplayContainer>& maskContainer() const { return mask_; }

private:
    void fill();

    BitmapDataPtr background_, cover_, expansionMask_;
    Rect area_;
    std::shared_ptr<DisplayContainer> bg_, content_, mask_;
};

// Placeholder textures of the map art, drawn in code: a grass texture, a
// lighter pattern for over it and the expansion-mask texture.
BitmapDataPtr makeGrassTexture();
BitmapDataPtr makeGrassCoverTexture();
BitmapDataPtr makeExpansionMaskTexture();

}  // namespace dvk::iso
