#pragma once
// The view of one of the player's props on the home map.

#include "game/model/player/PlayerProp.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoProp.h"

namespace dvk {

class GameIsoPlayerProp : public GameIsoPlayerView<iso::IsoProp, PlayerProp> {
public:
    explicit GameIsoPlayerProp(std::shared_ptr<PlayerProp> model);
    Kind kind() const override;
    int type() const override;
    bool isRoad() const override { return type() >= 1000 && type() < 2000; }
    bool isWall() const override { return type() >= 2000; }
    bool canPlacePet() const override { return isRoad(); }
    TileRole tileRole() const override;
    // Shows frame code - 1 of the skin.
    void changeSkin(int code) override;

protected:
    void removeModelFromPlayer(int dataid) override;
};

}  // namespace dvk
