#pragma once
// The view of one of the player's garbages on the home map. A click queues
// its clearing as an avatar work order (or hands it to the area controller
// in move mode); the clearing takes its energy, runs the stage's clear bar,
// credits the kind's output with loot drops, tells the server with
// building/Destroy and leaves the map. The order ends when the server
// answers, also when it refuses, so the queue always goes on.

#include <cstdint>
#include <string>

#include "game/model/AvartarWorkOrder.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "iso/IsoProp.h"

namespace dvk {

class GameIsoPlayerGarbage : public GameIsoPlayerView<iso::IsoGarbage, PlayerGarbage>,
                             public IWorkOrderTarget {
public:
    explicit GameIsoPlayerGarbage(std::shared_ptr<PlayerGarbage> model);
    Kind kind() const override { return Kind::Garbage; }

    void onClick();
    void onClick(const MouseEvent&) override { onClick(); }
    void heroDoJob(AvartarWorkOrder& order) override;
    void setInWorkOrder(bool on) override { IsoMapEntity::setInWorkOrder(on); }
    std::string getHoverTipText() const override;
    void showDefendedTip(bool show = true, const std::string& text = "defended",
                         std::uint32_t fontColor = 16777215, std::uint32_t filterColor = 16711680);
    const BuildingOverlayPtr& defendedTip() const { return defendedTip_; }
    bool isWorking() const { return working_; }
    bool helpStatus() const { return helpStatus_; }
    void setHelpStatus() { helpStatus_ = true; }
    void releaseHelpStatus() { helpStatus_ = false; }
    // Whether the view takes the mouse (only the active player's garbage).
    bool isActiveUserGarbage() const { return activeUser_; }

    // Credits a "key:amount" list to the active player with a loot drop per
    // key; "gem0" stands for the ore kind given. Keys the player lacks and
    // pairs that do not parse are skipped (the latter logged with `where`).
    static void creditOutput(const std::string& output, const std::string& oreKind,
                             const iso::IsoMapEntity* dropAt, const std::string& where);

protected:
    void removeModelFromPlayer(int dataid) override;
    void onHighLighted(bool on) override;
    void collect();

private:
    void clearingEnd(const AvartarWorkOrderPtr& order);
    std::string place() const;

    bool working_ = false, helpStatus_ = false, activeUser_ = false;
    BuildingOverlayPtr defendedTip_;
};

}  // namespace dvk
