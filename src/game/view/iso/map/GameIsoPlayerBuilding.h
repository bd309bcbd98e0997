#pragma once
// The view of one of the player's buildings on the home map.

#include "game/model/player/PlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoBuilding.h"

namespace dvk {

class GameIsoPlayerBuilding : public GameIsoPlayerView<iso::IsoBuilding, PlayerBuilding> {
public:
    explicit GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model);
    Kind kind() const override { return Kind::Building; }
    void upgrade() override;

protected:
    void removeModelFromPlayer(int dataid) override;
};

}  // namespace dvk
