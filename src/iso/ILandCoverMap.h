#pragma once
// What a block cover needs of the map it lies on: the shared block frame
// and info panel with its text, the bought-land test, the purchase steps
// and the stage that shows them.

#include <string>

#include "iso/GridPoint.h"

namespace dvk::iso {

class IsoStage;
class IsoExpansionCover;
class IsoExtendCover;
class IsoSprite;

class ILandCoverMap {
public:
    virtual ~ILandCoverMap() = default;

    virtual IsoStage* coverStage() const = 0;
    // The frame shown over the block under the pointer (on the move-grid
    // cover layer) and the info panel shared by all block covers.
    virtual IsoExpansionCover* isoExpansionUICover() = 0;
    virtual IsoSprite* isoExpansionInfo() = 0;
    virtual void changeIsoExpansionInfoText(const std::string& text) = 0;
    // True when a block beside `origin` along x or y is bought.
    virtual bool checkExpasioned(const GridPoint& origin) const = 0;
    virtual void clearPlayerExpansionMapLayout(const GridPoint& origin) = 0;
    virtual void removeIsoExtendCover(IsoExtendCover* cover) = 0;
    // True while the stage shows its own expansion-target panel.
    virtual bool expansionTargetInfoIsShowing() const = 0;
};

}  // namespace dvk::iso
