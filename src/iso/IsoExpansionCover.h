#pragma once
// A cover picture of one 8 by 8 block: either a skin symbol (the block
// frame) or the numbered ExpansionCover clip, whose frame is chosen.

#include <string>

#include "iso/GridPoint.h"
#include "runtime/display/Clip.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {

class IsoExpansionCover : public IsoSprite {
public:
    // With a skin symbol, one instance of it is the picture; without, the
    // ExpansionCover clip stopped at frame 1.
    explicit IsoExpansionCover(const std::string& skinSymbol = {});

    // Only for the ExpansionCover clip: shows that frame.
    void setSkinIndex(int frame = 1);
    void highLighted(bool on);
    // True for the block's 64 tiles.
    bool checkGridPointInMyArea(const GridPoint& point) const;
    void dispose();

    // The ExpansionCover clip; none with a skin symbol or after dispose.
    ClipPtr coverBitmap;
    GridPoint gridPoint;
};

}  // namespace dvk::iso
