#pragma once
// A display-only pet cell: hidden without a pet; with one, its 90 by 90
// picture (mirrored for the player's side). A press lets a snapshot of the
// picture follow the pointer until the release, which changes nothing.

#include <memory>

#include "game/view/components/IDisposable.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/PetDrag.h"

namespace dvk {

class PlayerPet;

class DefaultPet : public DisplayContainer, public IDisposable {
public:
    DefaultPet(const FormationScreenHost& host, bool playerSide = true);
    ~DefaultPet() override;

    const std::shared_ptr<PlayerPet>& playerPet() const { return pet_; }
    void setPlayerPet(std::shared_ptr<PlayerPet> pet);
    void dispose() override;
    bool dragging() const { return drag_.active(); }

private:
    void onPress();

    bool playerSide_;
    std::shared_ptr<PlayerPet> pet_;
    std::shared_ptr<Image> picture_;
    PetDrag drag_;
    ListenerHandle press_;
};

}  // namespace dvk
