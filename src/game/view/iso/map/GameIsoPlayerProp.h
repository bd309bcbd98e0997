#pragma once
// The view of one of the player's props on the home map: decorations,
// roads, walls, quest-giver figures and raid entrances. A touch opens the
// quest dialog or the raid screens, destroys the prop in destroy mode or
// starts moving it in move mode; the signpost's touch gives the avatar a
// BUILD order that ends at once.

#include <string>

#include "game/model/AvartarWorkOrder.h"
#include "game/model/player/PlayerProp.h"
#include "game/services/TutorialSteps.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoProp.h"

namespace dvk {

struct Raid;

class GameIsoPlayerProp : public GameIsoPlayerView<iso::IsoProp, PlayerProp>,
                          public IWorkOrderTarget {
public:
    static constexpr const char* DECORATION_TYPE = "decoration";
    static constexpr const char* ROAD_TYPE = "road";
    static constexpr const char* WALL_TYPE = "wall";
    static constexpr const char* SIGNPOST_SKIN = "Biaozhi_0_SW";
    static constexpr int NPC_TYPE = 300;
    static constexpr int LAST_TUTORIAL_NPC_STEP = TutorialSteps::NPC_PROP_UNTIL;

    explicit GameIsoPlayerProp(std::shared_ptr<PlayerProp> model);
    Kind kind() const override;
    int type() const override;
    bool isRoad() const override { return type() >= 1000 && type() < 2000; }
    bool isWall() const override { return type() >= 2000; }
    bool canPlacePet() const override { return isRoad(); }
    TileRole tileRole() const override;
    // The quest-giver items.
    bool isNPC() const;
    // A raid's entrance.
    bool isSpecialThing() const { return raid() != nullptr; }
    const Raid* raid() const;
    bool isActiveUserProp() const { return activeUser_; }

    void onClick();
    void onClick(const MouseEvent&) override { onClick(); }
    // Destroys the prop at once (no confirmation) and re-tiles roads or walls.
    void destroy();
    void heroDoJob(AvartarWorkOrder& order) override;
    void setInWorkOrder(bool on) override { IsoMapEntity::setInWorkOrder(on); }
    void highLighted(bool on) override;
    std::string getHoverTipText() const override;
    // Shows frame code - 1 of the skin.
    void changeSkin(int code) override;
    // Forgets this prop as the upper occupant of its tiles.
    void clearUper();

protected:
    void removeModelFromPlayer(int dataid) override;

private:
    void signpostTouch();
    std::string itemType() const;
    std::string nameKey() const;

    bool activeUser_ = false;
};

}  // namespace dvk
