/*
 * Keeps one icon on a plate and maps the town zoom to hiding or showing that plate through the
 * virtual deactive and active.
 */
#include "game/view/tooltip/AbstractHomeplateIcon.h"

#include "game/view/tooltip/TownZoom.h"

namespace dvk {

AbstractHomeplateIcon::AbstractHomeplateIcon(iso::IsoMapEntity& entity)
    : BuildingIcon(entity), plate_(std::make_shared<DisplayContainer>()) {
    setSprites({plate_});
    // Virtual calls made here stop at this class, so a subclass that overrides active or deactive
    // must call onTownZoom again in its constructor.
    onTownZoom();
}

void AbstractHomeplateIcon::onTownZoom() {
    if (TownZoom::getInstance().atMinimum())
        deactive();
    else
        active();
}

void AbstractHomeplateIcon::setIcon(DisplayObjectPtr icon) {
    if (icon_) plate_->removeChild(icon_.get());
    icon_ = std::move(icon);
    if (icon_) plate_->addChild(icon_);
    // Measured once: a plate 60 wide goes to x -30, and an icon that changes size later needs
    // another setIcon.
    plate_->setX(-plate_->width() / 2);
}

void AbstractHomeplateIcon::deactive() {
    plate_->setVisible(false);
}

void AbstractHomeplateIcon::active() {
    plate_->setVisible(true);
    refreshPosition();
}

void AbstractHomeplateIcon::dispose() {
    if (disposed()) return;
    BuildingIcon::dispose();
    if (icon_) plate_->removeChild(icon_.get());
    icon_.reset();
}

}  // namespace dvk
