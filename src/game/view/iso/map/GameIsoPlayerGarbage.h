#pragma once
// The view of one of the player's garbages on the home map.

#include "game/model/player/PlayerGarbage.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoProp.h"

namespace dvk {

class GameIsoPlayerGarbage : public GameIsoPlayerView<iso::IsoGarbage, PlayerGarbage> {
public:
    explicit GameIsoPlayerGarbage(std::shared_ptr<PlayerGarbage> model);
    Kind kind() const override { return Kind::Garbage; }

protected:
    void removeModelFromPlayer(int dataid) override;
};

}  // namespace dvk
