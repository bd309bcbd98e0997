/*
 * Builds the bubble from library art, nests the icon in it and lets active() and deactive() play
 * or stop it. Without the art the icon is a direct child and both calls do nothing.
 */
#include "game/util/icons/BuildingStatusIcon.h"

#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

BuildingStatusIcon::BuildingStatusIcon(DisplayObjectPtr icon) : icon_(std::move(icon)) {
    const char* art = "BuildingStatusBackground";
    bg_ = SymbolRegistry::global().has(art) ? SymbolRegistry::global().create(art) : nullptr;
    // Casting a null bg_ gives null, so missing art also reaches the fallback below.
    auto container = std::dynamic_pointer_cast<DisplayContainer>(bg_);
    if (container) bubble_ = container->getChild<Clip>("statusBg");
    if (!bg_ || !bubble_) {
        log::error("icons: no status bubble art; the icon stands alone");
        if (icon_) addChild(icon_);
        return;
    }
    bg_->setCacheAsBitmap(true);
    addChild(bg_);
    if (icon_) {
        icon_->setX((bubble_->width() - icon_->width()) / 2);
        // A 20 high icon in a 40 high bubble gets y = 8.
        icon_->setY((bubble_->height() - icon_->height()) / 2 - 2);
        bubble_->addChild(icon_);
    }
}

BuildingStatusIcon::~BuildingStatusIcon() = default;

void BuildingStatusIcon::active() {
    if (bubble_) {
        bubble_->play();
        bubble_->setVisible(true);
    }
}

void BuildingStatusIcon::deactive() {
    if (bubble_) {
        bubble_->stop();
        bubble_->setVisible(false);
    }
}

void BuildingStatusIcon::dispose() {
    if (auto* parent = this->parent()) parent->removeChild(this);
    // Must precede the reset, which clears the pointer that names the child. icon_ is kept, so
    // icon() still answers afterwards.
    if (bg_) removeChild(bg_.get());
    if (bubble_) bubble_->stop();
    bg_.reset();
    bubble_.reset();
}

}  // namespace dvk
