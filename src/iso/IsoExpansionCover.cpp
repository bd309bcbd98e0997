/*
 * Builds the picture of a block cover in one of two ways and keeps it centred. Only the clip made
 * without a skin symbol is kept in coverBitmap, and setSkinIndex works on that alone. Highlighting
 * goes to the container instead, so it works for both kinds.
 */
#include "iso/IsoExpansionCover.h"

#include "game/util/GameLog.h"
#include "iso/IsoStageConstants.h"
#include "iso/LandCoverArt.h"

namespace dvk::iso {

IsoExpansionCover::IsoExpansionCover(const std::string& skinSymbol) {
    // This branch leaves coverBitmap null, which turns later setSkinIndex calls into no-ops.
    if (!skinSymbol.empty()) {
        DisplayObjectPtr skin = cover_art::create(skinSymbol);
        skin->setCacheAsBitmap(true);
        cover_art::hangCentred(*skin);
        setSprites({skin});
        return;
    }
    DisplayObjectPtr made = cover_art::create(cover_art::EXPANSION_COVER);
    coverBitmap = std::dynamic_pointer_cast<Clip>(made);
    if (!coverBitmap) {
        // A bitmap symbol of that name: one frame holding it.
        coverBitmap = std::make_shared<Clip>();
        coverBitmap->addFrame({made});
    }
    coverBitmap->gotoAndStop(1);
    coverBitmap->setCacheAsBitmap(true);
    cover_art::hangCentred(*coverBitmap);
    container()->setCacheAsBitmap(true);
    setSprites({coverBitmap});
}

void IsoExpansionCover::setSkinIndex(int frame) {
    if (!coverBitmap) return;
    coverBitmap->gotoAndStop(frame);
    // A new frame may have other bounds: cache and hang it afresh.
    coverBitmap->setCacheAsBitmap(false);
    coverBitmap->setCacheAsBitmap(true);
    cover_art::hangCentred(*coverBitmap);
    setSprites({coverBitmap});
    GameLog::print("coverSkinIndex-----------", frame);
}

void IsoExpansionCover::highLighted(bool on) {
    container()->setFilters(on ? FilterList{cover_art::HIGHLIGHT} : FilterList{});
}

// The lower edges belong to the block and the upper ones do not, so neighbouring blocks never
// share a tile: a corner of (8, 16) takes x 8 to 15 and y 16 to 23.
bool IsoExpansionCover::checkGridPointInMyArea(const GridPoint& p) const {
    const int side = static_cast<int>(IsoStageConstants::EXPASION_GRID_WIDTH);
    return gridPoint.x <= p.x && p.x < gridPoint.x + side && gridPoint.y <= p.y &&
           p.y < gridPoint.y + side;
}

void IsoExpansionCover::dispose() {
    setSprites({});
    container()->removeChildren();
    coverBitmap = nullptr;
}

}  // namespace dvk::iso
