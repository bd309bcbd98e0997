#pragma once
// The area state of choosing a block of land to buy: the 8 x 8 block under
// the pointer is marked when it touches land the player owns, and a click
// buys it from the server and opens it. The invasion area choice reuses its
// pointer handling.

#include <memory>

#include "game/control/area/ControllerBase.h"
#include "game/control/area/ExpansionChoice.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class GameIsoStage;
class GameMap;
class MouseEvent;
class Stage;
namespace iso {
class IsoExpansionCover;
}

class ExpansionMapController : public ControllerBase {
public:
    static constexpr const char* MARKER_SYMBOL = "dvk.gameUI.ExpansionUI";
    // The bag item whose count pays the bond price.
    static constexpr const char* BOND_ITEM_ID = "100020";

    ExpansionMapController(GameIsoStage& stage, Stage& displayStage, int coinCost,
                           int bondCost = 0);
    ~ExpansionMapController() override;

    // Tracks the pointer over the home stage and hears presses.
    void enter(Event* trigger) override;

    bool isOkToExpansion() const { return okToExpansion_; }
    const std::shared_ptr<iso::IsoExpansionCover>& chosenCover() const { return chosen_; }
    const std::shared_ptr<iso::IsoExpansionCover>& marker() const { return marker_; }
    int coinCost() const { return coinCost_; }
    bool tracking() const { return moves_.active(); }

protected:
    // Drops every listener and the stage; the covers stay as they are.
    void dispose() override;

    // One pointer move over the home stage; the tile under it.
    virtual void onTrack(const MouseEvent& e);
    // A press and release that moved less than the drag distance.
    virtual void onClick(const MouseEvent& e);

    void startTracking();
    void stopTracking();
    GridPoint tileUnder(const MouseEvent& e) const;
    GameIsoStage* stage() const { return stage_; }
    GameMap* map() const;
    Stage& displayStage() const { return display_; }
    // Lets a dispose leave the stage for the next entry (the single
    // invasion choice is entered again).
    void retakeStage(GameIsoStage& stage) { stage_ = &stage; }

private:
    void onMouseDown(const MouseEvent& e);
    void onMouseUp(const MouseEvent& e);
    void onMouseLeave();
    void listenRelease(bool on);
    void completePurchase();

    GameIsoStage* stage_;
    Stage& display_;
    int coinCost_, bondCost_;
    std::shared_ptr<iso::IsoExpansionCover> marker_, chosen_;
    bool okToExpansion_ = false;
    expansion::PressTracker press_;
    ListenerHandle moves_, presses_, release_, leave_;
    // Lets a reply that comes after the exit know it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
