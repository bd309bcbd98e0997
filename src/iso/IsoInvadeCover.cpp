/*
 * Shows whether a block may be invaded by swapping between pictures that are rasterized once and
 * shared by all these covers.
 */
#include "iso/IsoInvadeCover.h"

#include "iso/LandCoverArt.h"

namespace dvk::iso {

namespace {

// Fills the shared slot on first use; later covers reuse the raster.
const BitmapDataPtr& raster(BitmapDataPtr& slot, const char* symbol) {
    if (!slot) slot = cover_art::rasterize(symbol);
    return slot;
}

}  // namespace

IsoInvadeCover::IsoInvadeCover(bool hasBorder) : hasBorder_(hasBorder) {
    container()->setMouseEnabled(false);
    container()->setMouseChildren(false);
    isAllowed(false);
}

void IsoInvadeCover::isAllowed(bool allowed) {
    const int next = allowed ? 1 : 0;
    // An unchanged state keeps its picture and saves a clone.
    if (next == status_) return;
    status_ = next;
    LandCoverShared& shared = LandCoverShared::getInstance();
    // The allowed look wins over the border setting, which matters only while not allowed.
    const BitmapDataPtr& look =
        allowed      ? raster(shared.invadedAllowedCover, cover_art::INVADED_COVER_ALLOWED)
        : hasBorder_ ? raster(shared.invadedBorderCover, cover_art::INVADED_COVER_WITH_BORDER)
                     : raster(shared.invadedCover, cover_art::INVADED_COVER);
    snapshot_ = std::make_shared<Bitmap>(look->clone());
    cover_art::hangCentred(*snapshot_);
    setSprites({snapshot_});
}

// Turning this off does not clear the filter but puts the enemy highlight in its place.
void IsoInvadeCover::highLighted(bool on) {
    container()->setFilters({on ? cover_art::HIGHLIGHT : cover_art::ENEMY_HIGHLIGHT});
}

void IsoInvadeCover::dispose() {
    setSprites({});
    container()->removeChildren();
    snapshot_ = nullptr;
}

}  // namespace dvk::iso
