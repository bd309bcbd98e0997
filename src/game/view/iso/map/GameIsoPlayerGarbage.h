#pragma once
// The view of one of the player's garbages on the home map. A click queues
// its clearing as an avatar work order (or hands it to the area controller
// in move mode); the clearing takes its energy, runs the stage's clear bar,
// credits the kind's output with loot drops, tells the server with
// building/Destroy and leaves the map. The order ends when the server
// answers, also when it refuses, so the queue always goes on. It takes part
// in friend help: cleaned by a visitor on a friend's island, and carrying a
// friend's confirmation and replaying an accepted clean on its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/model/AvartarWorkOrder.h"
#include "game/model/IHelp.h"
#include "game/model/IVisitFriendHelp.h"
#include "game/model/VisitFriendOrder.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "game/view/iso/map/HelpConfirmations.h"
#include "iso/IsoProp.h"

namespace dvk {

class GameIsoPlayerGarbage : public GameIsoPlayerView<iso::IsoGarbage, PlayerGarbage>,
                             public IWorkOrderTarget,
                             public IHelp,
                             public IVisitFriendHelp {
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
    void setHelpStatus() override { helpStatus_ = true; }
    void releaseHelpStatus() override { helpStatus_ = false; }
    // Whether the view takes the mouse (only the active player's garbage).
    bool isActiveUserGarbage() const { return activeUser_; }

    // Credits a "key:amount" list to the active player with a loot drop per
    // key; "gem0" stands for the ore kind given. Keys the player lacks and
    // pairs that do not parse are skipped (the latter logged with `where`).
    static void creditOutput(const std::string& output, const std::string& oreKind,
                             const iso::IsoMapEntity* dropAt, const std::string& where);

    // --- friend help (a garbage takes only "clean")
    void doVisitFriendHelp(const std::string& helpType) override;
    void helpAlpha(bool on) override;
    // Visitor: sends Help and runs the friend-help bar; at its end a clean
    // with a reward takes the garbage off the friend's map and pays the
    // visitor, and the visit order is reported finished.
    void showHelpFriendProgressBar(const std::string& helpType);
    void doHelp() override;
    std::string getHelpImage() const override { return confirmations_.imageUrl(); }
    Value getHelpUser() const override { return confirmations_.firstUser(); }
    void showHelpConfirm() override { confirmations_.showBubble(*this, *this); }
    void hideHelpConfirm() override { confirmations_.hideBubble(); }
    void initHelpConfirmInfo(const Value& user, const Value& helpInfo) override {
        confirmations_.add(user, helpInfo);
    }
    void showConfirmHelpProgressBar(std::function<void()> callback) override;
    std::vector<HelpConfirmation>& helpContentArray() override { return confirmations_.entries(); }
    void showHelpLighted(bool on) override { helpedLighted(on); }
    void setHelpImage(const std::string& url) override { confirmations_.setImageUrl(url); }
    // Clears the help status and tells the help walk this garbage is done.
    void deleteHelpObject();
    const HelpBubblePtr& helpConfirmContext() const { return confirmations_.bubble(); }
    const VisitFriendOrderPtr& visitFriendOrder() const { return visitOrder_; }
    void dispose() override;

protected:
    void removeModelFromPlayer(int dataid) override;
    void onHighLighted(bool on) override;
    void collect();

private:
    void clearingEnd(const AvartarWorkOrderPtr& order);
    std::string place() const;
    void payVisitorClean(const std::string& helpType);
    void handOnConfirmations();

    bool working_ = false, helpStatus_ = false, activeUser_ = false;
    BuildingOverlayPtr defendedTip_;
    HelpConfirmations confirmations_;
    VisitFriendOrderPtr visitOrder_;
};

}  // namespace dvk
