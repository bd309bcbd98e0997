#include "game/view/iso/map/GameIsoPlayerPet.h"

#include "game/model/Pet.h"

namespace dvk {

GameIsoPlayerPet::GameIsoPlayerPet(std::shared_ptr<PlayerPet> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->pet());
}

}  // namespace dvk
