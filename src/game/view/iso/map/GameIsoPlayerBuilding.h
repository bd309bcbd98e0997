#pragma once
// The view of one of the player's buildings on the map. It follows its
// record's state (redraw, animation, the farm's growth overlay, its events),
// answers clicks by a fixed list of gates and then by state, runs its
// construction steps and harvests as avatar work orders under the stage's
// shared bars, pays out harvests and shows its status plate and tips. It
// takes part in friend help on both sides: helped by a visitor on a
// friend's island, and replaying a friend's accepted help on its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/AvartarWorkOrder.h"
#include "game/model/IHelp.h"
#include "game/model/IVisitFriendHelp.h"
#include "game/model/VisitFriendOrder.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerView.h"
#include "game/view/iso/map/HelpConfirmations.h"
#include "iso/IsoBuilding.h"

namespace dvk {

class GameIsoStage;
struct Product;

class GameIsoPlayerBuilding : public GameIsoPlayerView<iso::IsoBuilding, PlayerBuilding>,
                              public IWorkOrderTarget,
                              public IHelp,
                              public IVisitFriendHelp {
public:
    static constexpr const char* EXP_ITEMID = "100022";
    static constexpr const char* HARVEST_PLATE = "harvest";
    static constexpr const char* WAITING_PLATE = "waittingProducing";

    explicit GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model);
    ~GameIsoPlayerBuilding() override;
    Kind kind() const override { return Kind::Building; }

    // --- record and state
    // The bound record (null after dispose or when unbound).
    PlayerBuilding* playerBuilding() const { return bound_.get(); }
    const std::shared_ptr<PlayerBuilding>& boundRecord() const { return bound_; }
    // Moves the state listener to the new record (none: binds nothing).
    void setModel(std::shared_ptr<PlayerBuilding> record);
    void startProduction();
    void startConstruction();
    void pauseProduction();
    void resumeProduction();
    void loadFarmGrowingPerform();
    // The farm's overlay symbol for now; empty: none.
    std::string farmStatusKey() const;
    const std::string& farmStatusCacheKey() const { return farmKey_; }
    const DisplayObjectPtr& farmPerformDisplayObj() const { return farmOverlay_; }
    // The purchase reply brought the server id: show the construction site.
    void onDataIdArrived() override;
    void dispose() override;
    bool isDisposed() const { return disposed_; }

    // --- kinds
    std::string buildingType() const;
    bool isHouse() const { return buildingType() == "house"; }
    bool isIndustry() const { return buildingType() == "industry"; }
    bool isMilitary() const { return buildingType() == "military"; }
    bool isGoverment() const { return buildingType() == "government"; }
    bool isMarket() const { return buildingType() == "market"; }
    bool isHero() const { return buildingType() == "hero"; }
    bool isAcademy() const { return buildingType() == "academy"; }
    bool isFarm() const;
    bool isIndustryEs() const { return isIndustry() && nameHas("Essence"); }
    bool isIndustryGem() const { return isIndustry() && nameHas("Gem"); }
    bool isIndustryWood() const { return isIndustry() && nameHas("Lumber"); }
    int isInOffice() const;
    // The map mode of the game controller.
    static bool atHome();
    static bool visitingFriend();
    static bool invading();

    // --- clicks and construction
    // A click from mouse picking.
    virtual void onClick();
    void onClick(const MouseEvent&) override { onClick(); }
    // The action bar's collect button.
    void harvest() { harvestStart(); }
    void heroDoJob(AvartarWorkOrder& order) override;
    // The reward of a finished step (the step the Build command was made for).
    void buildPlayerBuilding(int step);
    void showScrollingText(const std::string& text);
    // Offered for removal; nothing calls it.
    void removeBuilding();
    // A click in WAITTING_PRODUCING with the cursor's production choice.
    void quickProduce(const ProduceChoice& choice);
    // The key of the construction site of step k, or empty.
    std::string constructionSkinKey(int step) const;
    bool helpStatus() const { return helpStatus_; }
    void setHelpStatus(bool v) { helpStatus_ = v; }

    // --- production, harvest, plate, tips
    void doHarvest();
    void collect();
    void reayDoHarverst() override;
    void upgrade() override;
    void showMoveEffect() override;
    // The plate kind the rules call for now ("harvest", "waittingProducing"
    // or empty); the plate reads it.
    std::string statusPlateKind() const;
    void showBuildingStatusIcon();
    void hideBuildingStatusIcon();
    // While the action bar selects the building its plate stays away, also
    // when the state is shown again (a move puts the view on another layer,
    // which refreshes it); letting go shows the plate the state calls for.
    void holdStatusPlateBack(bool on);
    bool statusPlateHeldBack() const { return plateHeldBack_; }
    const BuildingOverlayPtr& collectIcon() const { return plate_; }
    const std::string& buildingStatusString() const { return plateKind_; }
    void hideHoverGraphic();
    void setInWorkOrder(bool on) override;
    void setHelpAlpha(bool on);
    void setIsBeingMoved(bool on);
    void setIsInVisible(bool on);
    bool isInVisible() const { return inVisible_; }
    void startPlacement();
    void stopPlacement();
    void showDefendedTip(bool show = true, const std::string& text = {},
                         std::uint32_t fontColor = 0xFFFFFF, std::uint32_t filterColor = 0xFF0000);
    void showProtectedTip(bool show = true);
    const BuildingOverlayPtr& textTip() const { return textTip_; }
    std::string getHoverTipText() const override;
    bool isBeHelped() const { return beHelped_; }
    void setBeHelped(bool v) { beHelped_ = v; }
    bool hasBeenHelped() const { return hasBeenHelped_; }
    void setHasBeenHelped(bool v) { hasBeenHelped_ = v; }

    // --- friend help
    // The help kind the building's state offers now ("speedup", "harvest",
    // "revive", "build"), or empty.
    std::string helpKind() const;
    // Applies a help of the kind to the building; with pay-out the owner is
    // credited as for a harvest.
    void applyHelp(const std::string& kind, bool payOut);
    // Visitor: sends Help and runs the friend-help bar; at its end the
    // visitor is paid and the visit order is reported finished.
    void showHelpFriendProgressBar(const std::string& kind);
    // Owner: tells the help walk this building is done.
    void deleteHelpObject();
    void doVisitFriendHelp(const std::string& kind) override;
    void helpAlpha(bool on) override { setHelpAlpha(on); }
    void doHelp() override;
    std::string getHelpImage() const override { return confirmations_.imageUrl(); }
    Value getHelpUser() const override { return confirmations_.firstUser(); }
    void showHelpConfirm() override;
    void hideHelpConfirm() override { confirmations_.hideBubble(); }
    void initHelpConfirmInfo(const Value& user, const Value& helpInfo) override {
        confirmations_.add(user, helpInfo);
    }
    void showConfirmHelpProgressBar(std::function<void()> callback) override;
    std::vector<HelpConfirmation>& helpContentArray() override { return confirmations_.entries(); }
    void showHelpLighted(bool on) override { helpedLighted(on); }
    void setHelpImage(const std::string& url) override { confirmations_.setImageUrl(url); }
    void setHelpStatus() override { helpStatus_ = true; }
    void releaseHelpStatus() override { helpStatus_ = false; }
    const HelpBubblePtr& helpConfirmContext() const { return confirmations_.bubble(); }
    // The visit order being carried out, or null.
    const VisitFriendOrderPtr& visitFriendOrder() const { return visitOrder_; }

    // The view as a work-order target and a map object (shared with itself).
    std::shared_ptr<IWorkOrderTarget> asWorkTarget();
    MapObjectRefPtr asMapObject();
    // A new look whose library is not there yet is fetched (the links).
    void fetchSkinIfMissing();

protected:
    void removeModelFromPlayer(int dataid) override;
    void onAddedToIsoStage() override;
    void onHighLighted(bool) override {}

private:
    void onSkinReady();
    void onStateChange(const std::string& oldState);
    void refreshState();
    void listenToRecord();
    void removeFarmOverlay();
    bool nameHas(const char* part) const;
    std::string nameText() const;
    GameIsoStage* gameStage() const;
    // construction
    void constructionClick();
    void constructionJob(AvartarWorkOrder& order);
    void constructionStepEnd(const AvartarWorkOrderPtr& order);
    // harvest
    void harvestStart();
    void harvestJob(AvartarWorkOrder& order);
    void harvestEnd(const AvartarWorkOrderPtr& order);
    void payOut(const Product& product);
    void addHoverCursor(const char* name) const;
    void dropHoverCursor() const;
    AvartarWorkOrderPtr heldOrder(const AvartarWorkOrder& order) const;
    // friend help
    void payHelpHarvest();
    void payVisitorReward(const std::string& kind);

    std::shared_ptr<PlayerBuilding> bound_;
    ListenerHandle stateListener_, readyListener_, firstReady_;
    bool disposed_ = false;
    bool firstReadySeen_ = false;
    std::string farmKey_;
    DisplayObjectPtr farmOverlay_;
    BuildingOverlayPtr plate_, textTip_;
    std::string plateKind_;
    bool plateHeldBack_ = false;
    bool inVisible_ = false, beHelped_ = false, hasBeenHelped_ = false, helpStatus_ = false;
    mutable std::string hoverCursorId_;
    HelpConfirmations confirmations_;
    VisitFriendOrderPtr visitOrder_;
};

}  // namespace dvk
