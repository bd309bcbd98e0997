/*
 * Shows health by stopping a clip at the frame for the share that is left, with icons placed
 * around it. Without bar art the icons still work, as each use of bar_ is guarded.
 */
#include "game/view/battle/HealthProgressBar.h"

#include <algorithm>
#include <cmath>

#include "game/model/Pet.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/ui/HBox.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

HealthProgressBar::HealthProgressBar(const Pet* pet, bool playerArt)
    : icons_(std::make_shared<HBox>(0)) {
    bar_ = SymbolRegistry::global().createClip(playerArt ? PLAYER_ART : ENEMY_ART);
    if (bar_) {
        bar_->gotoAndStop(100);
        addChild(bar_);
    }
    if (pet) {
        if (DisplayObjectPtr corps = IconFactory::getCorpsIcon(pet->corps_id, 20)) {
            corps->setX(-corps->width());
            corps->setY((bar_ ? bar_->height() : 0) / 2 - corps->height() / 2);
            addChild(corps);
        }
    }
    icons_->setY(-18);
    addChild(icons_);
    // Drawn again only when its frame or its icons change.
    setCacheAsBitmap(true);
}

// A maximum of 0 or less gives frame 1 and avoids the division. 45 of 60 gives 75, 1 of 300 floors
// to 0 and is raised to 1, and 80 of 60 is held at 100.
int HealthProgressBar::frameFor(double current, double maximum) {
    if (maximum <= 0) return 1;
    return std::clamp(static_cast<int>(std::floor(current / maximum * 100)), 1, 100);
}

void HealthProgressBar::setProgress(double current, double maximum) {
    // The same frame again would redraw the cached bar for nothing.
    const int frame = frameFor(current, maximum);
    // A clip still playing must be stopped even when it is on the right frame.
    if (bar_ && (bar_->currentFrame() != frame || bar_->playing())) bar_->gotoAndStop(frame);
}

void HealthProgressBar::addSkillIcon(const DisplayObjectPtr& icon) {
    if (icon && !icons_->contains(icon.get())) icons_->addChild(icon);
}

void HealthProgressBar::removeSkillIcon(const DisplayObject* icon) {
    if (icon && icon->parent() == icons_.get()) icons_->removeChild(icon);
}

}  // namespace dvk
