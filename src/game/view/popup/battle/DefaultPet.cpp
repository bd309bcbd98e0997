/*
 * Shows one pet in a cell and turns a press on it into a drag, whose outcome is left to the
 * holder. Setting a pet makes, reuses or drops the picture and switches the visibility of cell and
 * skin together. The skin is held weakly because it has the cell as its child, and the holder is a
 * plain pointer that must outlive the drags.
 */
#include "game/view/popup/battle/DefaultPet.h"

#include "game/model/player/PlayerPet.h"
#include "game/view/popup/battle/PetPicture.h"
#include "runtime/display/Stage.h"

namespace dvk {

DefaultPet::DefaultPet(const FormationScreenHost& host, bool playerSide)
    : playerSide_(playerSide), drag_(host) {
    setVisible(false);
    press_ = listen(MouseEvent::MOUSE_DOWN, [this](Event&) { onPress(); });
}

DefaultPet::DefaultPet(const FormationScreenHost& host, ClipPtr skin, bool playerSide,
                       IDefaultPetHolder* holder)
    : playerSide_(playerSide), skin_(skin), holder_(holder), drag_(host) {
    setVisible(false);
    if (!skin) return;
    skin->setVisible(false);
    const Rect box = skin->contentBounds();
    // Centres the picture: with a side of 90, a box at x 5 and 110 wide gives 5 + 20 / 2 = 15.
    setPosition(box.x + (box.width - petpicture::kSize) / 2,
                box.y + (box.height - petpicture::kSize) / 2);
    // Presses have to reach the skin, which carries the listener.
    setMouseEnabled(false);
    // Enemy cells take no part in drags.
    if (playerSide_) press_ = skin->listen(MouseEvent::MOUSE_DOWN, [this](Event&) { onPress(); });
}

DefaultPet::~DefaultPet() {
    // The move listener and the drag callback capture this cell, so both end before its members
    // go.
    moves_.dispose();
    drag_.cancel();
}

void DefaultPet::setPlayerPet(std::shared_ptr<PlayerPet> pet) {
    pet_ = std::move(pet);
    setVisible(pet_ != nullptr);
    ClipPtr skin = skin_.lock();
    if (skin) skin->setVisible(pet_ != nullptr);
    if (!pet_) {
        if (picture_) {
            picture_->dispose();
            picture_->removeFromParent();
            picture_.reset();
        }
        return;
    }
    // The cell joins the skin with its first pet and stays there through later changes.
    if (skin && !parent()) skin->addChild(ptr());
    if (!picture_) {
        picture_ = petpicture::make(*pet_);
        // Undoes the mirroring for the enemy side, once, when the picture is made.
        if (!playerSide_) {
            picture_->setScaleX(1);
            picture_->setX(0);
        }
        addChild(picture_);
    } else {
        petpicture::show(*picture_, *pet_);
    }
}

void DefaultPet::dispose() {
    // The press listener stays, but a press does nothing until a pet is set again.
    moves_.dispose();
    drag_.cancel();
    pet_.reset();
    if (picture_) {
        picture_->dispose();
        picture_->removeFromParent();
        picture_.reset();
    }
    setVisible(false);
}

void DefaultPet::onPress() {
    if (!pet_ || !picture_ || !stage()) return;
    Stage& stage = *this->stage();
    if (!holder_) {
        drag_.start(stage, picture_, [](const std::shared_ptr<Bitmap>&, MouseEvent&) {});
        return;
    }
    holder_->defaultPetPressed(*this);
    drag_.start(stage, picture_, [this](const std::shared_ptr<Bitmap>& snapshot, MouseEvent&) {
        // Hover reports stop before the holder handles the drop.
        moves_.dispose();
        holder_->defaultPetDropped(snapshot, *this);
    });
    // After the drag's own listener, so the snapshot is already under the pointer.
    moves_ = stage.listen(MouseEvent::MOUSE_MOVE, [this](Event&) {
        if (drag_.snapshot()) holder_->defaultPetHovered(drag_.snapshot(), *this);
    });
}

}  // namespace dvk
