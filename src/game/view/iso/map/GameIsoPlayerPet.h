#pragma once
// The view of one of the player's pets on the home map.

#include "game/model/player/PlayerPet.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoPet.h"

namespace dvk {

class GameIsoPlayerPet : public GameIsoPlayerView<iso::IsoPet, PlayerPet> {
public:
    explicit GameIsoPlayerPet(std::shared_ptr<PlayerPet> model);
    Kind kind() const override { return Kind::Pet; }
    TileRole tileRole() const override { return TileRole::PlayerPet; }
};

}  // namespace dvk
