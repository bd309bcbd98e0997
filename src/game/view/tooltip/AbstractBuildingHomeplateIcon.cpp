/*
 * Chooses a status bubble from the building's record once, in the constructor, and hangs it in a
 * holder that serves as the base plate's icon. The zoom calls are overridden to act on the bubble
 * alone, so a plate without a bubble ignores them.
 */
#include "game/view/tooltip/AbstractBuildingHomeplateIcon.h"

#include "game/model/Building.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/icons/IconFactory.h"

namespace dvk {

AbstractBuildingHomeplateIcon::AbstractBuildingHomeplateIcon(iso::IsoBuilding& building)
    : AbstractHomeplateIcon(building), holder_(std::make_shared<DisplayContainer>()) {
    bubble_ = createIcon(building.building());
    // The bubble's tip points down at the spot.
    if (bubble_) {
        // Raised by its own height, so that its bottom edge lies on the holder's origin: a bubble
        // 40 high sits at y -40.
        bubble_->setY(-bubble_->height());
        holder_->addChild(bubble_);
    }
    // The bubble must be in the holder by now, because setIcon measures the plate's width to
    // centre it.
    setIcon(holder_);
    container()->setMouseEnabled(false);
    // Only the bubble follows the zoom rule; the plate itself stays.
    plate()->setVisible(true);
    // The base constructor's own zoom call could not reach this class's overrides, so the rule is
    // applied again now that the bubble exists.
    onTownZoom();
}

std::shared_ptr<BuildingStatusIcon> AbstractBuildingHomeplateIcon::createIcon(
    const PlayerBuilding* record) {
    if (!record) return nullptr;
    const std::string& state = record->state();
    if (state == PlayerBuilding::HARVESTABLE) {
        const BuildingProduct product = record->product();
        if (!product) return nullptr;
        const std::string type = product.type();
        if (type == Building::OUTPUT_TYPE_ESSENCE)
            return std::make_shared<BuildingStatusIcon>(
                IconFactory::getEssenceIcon(kResourceIconWidth));
        if (type == Building::OUTPUT_TYPE_COIN)
            return std::make_shared<BuildingStatusIcon>(
                IconFactory::getCoinIcon(kResourceIconWidth));
        // Any other product type gets the coin too, at the factory's default size.
        return std::make_shared<BuildingStatusIcon>(IconFactory::getCoinIcon());
    }
    if (state == PlayerBuilding::WAITTING_PRODUCING)
        return std::make_shared<BuildingStatusIcon>(IconFactory::getSleepIcon());
    if (state == PlayerBuilding::PRODUCING)
        return std::make_shared<BuildingStatusIcon>(IconFactory::getSpeedUpIcon());
    return nullptr;
}

void AbstractBuildingHomeplateIcon::deactive() {
    if (bubble_) bubble_->deactive();
}

void AbstractBuildingHomeplateIcon::active() {
    if (bubble_) bubble_->active();
}

void AbstractBuildingHomeplateIcon::dispose() {
    if (disposed()) return;
    AbstractHomeplateIcon::dispose();
    if (bubble_) {
        holder_->removeChild(bubble_.get());
        bubble_->deactive();
        bubble_->dispose();
        // With the pointer cleared, a later active or deactive call does nothing.
        bubble_.reset();
    }
}

}  // namespace dvk
