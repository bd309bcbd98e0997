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

DefaultPet::~DefaultPet() {
    drag_.cancel();
}

void DefaultPet::setPlayerPet(std::shared_ptr<PlayerPet> pet) {
    pet_ = std::move(pet);
    setVisible(pet_ != nullptr);
    if (!pet_) {
        if (picture_) picture_->dispose();
        return;
    }
    if (!picture_) {
        picture_ = petpicture::make(*pet_);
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
    drag_.start(*stage(), picture_, [](const std::shared_ptr<Bitmap>&, MouseEvent&) {});
}

}  // namespace dvk
