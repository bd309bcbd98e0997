/*
 * Keeps a formation cell's picture, pet status and lock in step with the pet placed in it, and
 * turns presses into removals or drags. Pet changes pass through setPlayerPet, which sets the
 * status before update redraws. Taking a pet out goes through cancel first and then tells the
 * holder, while a drop elsewhere leaves the placement to the holder.
 */
#include "game/view/popup/battle/PrePetCeil.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/view/popup/battle/PetPicture.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace dvk {

// The holder is kept by reference and asked for its screen host during construction, so it must be
// ready by then and outlive the cell.
PrePetCeil::PrePetCeil(ClipPtr skin, std::shared_ptr<PlayerPet> pet, IPrePetCeilHolder& holder,
                       std::int32_t index, bool displayOnly)
    : skin_(std::move(skin)),
      holder_(holder),
      index_(index),
      displayOnly_(displayOnly),
      drag_(holder.screenHost()) {
    if (skin_) {
        cover_ = skin_->getChildByName("cover");
        lock_ = skin_->getChildByName("lock");
        if (!displayOnly_)
            press_ = skin_->listen(MouseEvent::MOUSE_DOWN,
                                   [this](Event& e) { onPress(static_cast<MouseEvent&>(e)); });
    }
    setPlayerPet(std::move(pet));
}

PrePetCeil::~PrePetCeil() {
    drag_.cancel();
    dispose();
}

void PrePetCeil::setPlayerPet(std::shared_ptr<PlayerPet> pet) {
    pet_ = std::move(pet);
    // Display-only cells and grids off screen show a pet without touching its status.
    if (pet_ && !displayOnly_ && holder_.cellsOnScreen())
        pet_->setStatus(PlayerPet::STATUS_IN_FORMATION);
    update();
}

void PrePetCeil::cancel() {
    if (pet_) pet_->setStatus(PlayerPet::STATUS_AVAILABLE);
    setPlayerPet(nullptr);
}

void PrePetCeil::dispose() {
    drag_.cancel();
    pet_.reset();
    if (icon_) {
        icon_->dispose();
        icon_->removeFromParent();
        icon_.reset();
    }
}

void PrePetCeil::update() {
    if (!pet_) {
        if (icon_) {
            icon_->dispose();
            icon_->removeFromParent();
            icon_.reset();
        }
        return;
    }
    if (!icon_) {
        icon_ = petpicture::make(*pet_);
        // Centred in the cell, under the lock.
        const Rect box = skin_ ? skin_->contentBounds() : Rect{};
        icon_->setPosition(box.x + (box.width + petpicture::kSize) / 2,
                           box.y + (box.height - petpicture::kSize) / 2);
        if (skin_) {
            // Inserting at the lock's index pushes the lock one place up, so it is drawn over the
            // picture. Without a lock among the skin's children the picture goes on top.
            const int under = lock_ ? skin_->getChildIndex(lock_.get()) : skin_->numChildren();
            skin_->addChildAt(icon_, under < 0 ? skin_->numChildren() : under);
        }
    } else {
        petpicture::show(*icon_, *pet_);
    }
}

void PrePetCeil::setNeedLevel(std::int32_t level) {
    needLevel_ = level;
    updateLevel();
}

void PrePetCeil::updateLevel() {
    // Without a player level 1 is assumed. A needed level of 3 against level 2 shows the lock; the
    // initial -1 or a 0 never does.
    std::int32_t current = 1;
    if (Player* p = GameObjectManager::getInstance().activePlayer())
        current = PlayerZhenFa::of(p->zhenfa, holder_.shownFormationId()).level;
    if (needLevel_ > 0 && needLevel_ > current && lock_) lock_->setVisible(true);
}

void PrePetCeil::setNumBitmap(DisplayObjectPtr mark) {
    if (numBitmap_) numBitmap_->removeFromParent();
    numBitmap_ = std::move(mark);
    if (!numBitmap_ || !skin_) return;
    const Rect box = skin_->contentBounds();
    // Puts the mark's far corner on the bottom right corner of the skin's content.
    numBitmap_->setPosition(box.right() - numBitmap_->width(), box.bottom() - numBitmap_->height());
    skin_->addChild(numBitmap_);
}

void PrePetCeil::onPress(MouseEvent&) {
    const double now = Runtime::clock().monotonicMs();
    // Presses at 1000 and 1250 ms are 250 apart and count as a double press; at exactly 300 they
    // do not.
    const bool second = lastPressMs_ && now - *lastPressMs_ < kDoublePressMs;
    lastPressMs_ = now;
    if (second) {
        // The local copy keeps the pet for the holder, because cancel empties pet_ before the
        // holder is told.
        if (auto pet = pet_) {
            drag_.cancel();
            cancel();
            holder_.removeCellPet(*pet);
        }
        return;
    }
    if (!pet_ || !icon_ || !skin_ || !skin_->stage()) return;
    drag_.start(
        *skin_->stage(), icon_,
        [this](const std::shared_ptr<Bitmap>& snapshot, MouseEvent& e) { onRelease(snapshot, e); });
}

void PrePetCeil::onRelease(const std::shared_ptr<Bitmap>& snapshot, MouseEvent& e) {
    auto pet = pet_;
    // A click without a move has no snapshot and changes nothing, so it can serve as the first
    // half of a double press.
    if (!snapshot || !pet) return;
    if (holder_.takesOutAt(*snapshot, e)) {
        cancel();
        holder_.removeCellPet(*pet);
        return;
    }
    holder_.placeCellPet(snapshot, *pet, e);
}

}  // namespace dvk
