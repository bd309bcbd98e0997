#pragma once
// The view of one of the player's pets on the home map: its look follows
// the record's status, a touch starts moving it, and the invasion choice
// can show a "defender" label over it.

#include <string>

#include "game/model/player/PlayerPet.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoPet.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoPlayerPet : public GameIsoPlayerView<iso::IsoPet, PlayerPet> {
public:
    static constexpr const char* PET_TYPE = "pet";

    explicit GameIsoPlayerPet(std::shared_ptr<PlayerPet> model);
    Kind kind() const override { return Kind::Pet; }
    TileRole tileRole() const override { return TileRole::PlayerPet; }

    void onClick();
    void onClick(const MouseEvent&) override { onClick(); }
    std::string getHoverTipText() const override;
    void showDefendedTip(bool show = true);
    const BuildingOverlayPtr& defenderLabel() const { return label_; }
    // Ending a move restores the status look; starting one changes nothing.
    void setIsBeingMoved(bool on);
    // Sells the pet after the player's OK (nothing offers it).
    void sellPet();
    bool isActiveUserPet() const { return activeUser_; }

protected:
    void onHighLighted(bool on) override;

private:
    void applyStatusLook();

    ListenerHandle statusListener_;
    BuildingOverlayPtr label_;
    bool activeUser_ = false;
};

}  // namespace dvk
