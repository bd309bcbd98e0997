/*
 * Lets a pet be dragged out of one list slot while the holder decides what happens to it. The pet
 * set last controls the icon, the number and whether the skin takes the mouse. A press copies that
 * pet into dragged_, so the drag keeps its own pet even when the slot is given another. PetDrag
 * moves the floating picture, and a second stage listener here asks the holder about the cells.
 */
#include "game/view/popup/battle/PetCeil.h"

#include "game/GameViewUtils.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/popup/battle/PetPicture.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "runtime/display/Stage.h"

namespace dvk {

PetCeil::PetCeil(ClipPtr skin, std::shared_ptr<PlayerPet> pet, IPetCeilHolder& holder)
    : skin_(std::move(skin)), holder_(holder), drag_(holder.screenHost()) {
    if (skin_) press_ = skin_->listen(MouseEvent::MOUSE_DOWN, [this](Event&) { onPress(); });
    setPlayerPet(std::move(pet));
}

PetCeil::~PetCeil() {
    dispose();
}

void PetCeil::dispose() {
    drag_.cancel();
    moves_.dispose();
    press_.dispose();
    if (icon_) icon_->dispose();
}

void PetCeil::setPlayerPet(std::shared_ptr<PlayerPet> pet) {
    pet_ = std::move(pet);
    update();
}

// Without a pet the icon is only hidden and is used again later, but the number is dropped, so
// setNum has to be called again once a pet is back.
void PetCeil::update() {
    if (!skin_) return;
    skin_->setMouseEnabled(pet_ != nullptr);
    if (!pet_) {
        if (icon_) icon_->setVisible(false);
        if (numBitmap_) numBitmap_->removeFromParent();
        numBitmap_.reset();
        return;
    }
    if (!icon_) {
        icon_ = petpicture::make(*pet_);
        // This replaces the x that make set. A box 110 wide at x 0 gives (110 + 90) / 2 = 100, so
        // the mirrored picture covers 10 to 100.
        const Rect box = skin_->contentBounds();
        // Mirrored: the picture's origin sits at its right edge.
        icon_->setPosition(box.x + (box.width + petpicture::kSize) / 2,
                           box.y + (box.height - petpicture::kSize) / 2);
        skin_->addChild(icon_);
    } else {
        petpicture::show(*icon_, *pet_);
    }
    icon_->setVisible(true);
}

void PetCeil::setNum(int num) {
    num_ = num;
    if (!pet_ || !skin_) return;
    if (numBitmap_) numBitmap_->removeFromParent();
    numBitmap_ = BitmapTextFactory::instance().createTextBitmap(std::to_string(num),
                                                                BitmapTextFactory::TYPE1);
    skin_->addChild(numBitmap_);
}

void PetCeil::onPress() {
    if (!pet_ || !icon_ || !skin_ || !skin_->stage()) return;
    dragged_ = pet_;
    holder_.petPressed();
    Stage& stage = *skin_->stage();
    drag_.start(stage, icon_, [this](const std::shared_ptr<Bitmap>& snapshot, MouseEvent&) {
        onRelease(snapshot);
    });
    // After the drag's own listener, so the picture is already under the pointer.
    moves_ = stage.listen(MouseEvent::MOUSE_MOVE, [this](Event&) { onMove(); });
}

void PetCeil::onMove() {
    // Before the first move has made a snapshot there is no picture to test against the cells.
    if (!dragged_ || !drag_.snapshot()) return;
    holder_.petHovered(drag_.snapshot(), *dragged_);
    if (icon_) GameViewUtils::addFilter(*icon_, GameViewUtils::HighlightFilter);
}

void PetCeil::onRelease(const std::shared_ptr<Bitmap>& snapshot) {
    moves_.dispose();
    if (icon_) GameViewUtils::removeFilter(*icon_);
    auto pet = std::move(dragged_);
    dragged_.reset();
    // The holder may refresh this very slot; the pet is held here meanwhile.
    if (pet) holder_.petDropped(snapshot, *pet);
}

}  // namespace dvk
