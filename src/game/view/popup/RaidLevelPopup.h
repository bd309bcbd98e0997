#pragma once
// The raid's own screen once the player holds its entry record: a guide
// picture, the raid's three levels, the entries left today, the cooldown
// after each entry (paid away with "fight now") and the raid's rewards.
// One more entry costs 5 points; Attack on an open level hands over to the
// raid battle start. Each click on the raid gate makes a new popup that
// works everything out afresh from the record and the player.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/Raid.h"
#include "game/util/TimePeriod.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class RaidLevelPanel;

class RaidLevelPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.RaidLevelPopup";
    static constexpr double WIDTH = 740, HEIGHT = 470;
    static constexpr int GUIDE_WIDTH = 185, GUIDE_HEIGHT = 285;
    static constexpr int REWARD_SIZE = 85;
    static constexpr const char* GUIDE = "Quest_npc1";

    // What an Attack starts: the raid battle with the raid's and the level's
    // ids.
    using StartBattle = std::function<void(int raidId, int raidLevelId)>;
    static void setStartBattle(StartBattle start);

    // Queues a new levels popup for the raid (logged when its art is
    // missing).
    static void open(const Raid& raid);

    ~RaidLevelPopup() override;
    void dispose() override;

    // Asks to end the cooldown for its current price.
    void fightNow();
    // Asks for one more entry for 5 points.
    void moreCount();
    void close() { clickToClose(); }
    void clickToClose() override;
    // Closes the popup and starts the battle.
    void startBattle(int raidId, int raidLevelId);

    const std::optional<TimePeriod>& progressTime() const { return progressTime_; }
    bool cooldownRunning() const;
    int leaveCount() const { return leaveCount_; }
    int price() const { return price_; }
    static int getFinishByCash(std::int64_t seconds);

    void fightNowCallBack(const Value& reply);
    void moreCallBack(const Value& reply);

    // For the panels' handlers: the popup while it exists.
    std::weak_ptr<DisplayObject> weakSelf() { return ptr(); }
    // For the screen's tests.
    const Value& raidInfo() const { return raidInfo_; }
    const std::vector<std::unique_ptr<RaidLevelPanel>>& panels() const { return panels_; }
    const std::vector<std::shared_ptr<Image>>& rewardPictures() const { return rewards_; }
    const std::shared_ptr<Image>& guide() const { return guide_; }
    int timeRewrites() const { return timeRewrites_; }
    void countdownFrame();

protected:
    explicit RaidLevelPopup(const Raid& raid);
    void init() override;
    void finishConstruction() override;

private:
    void setText(const char* child, const std::string& text);
    void showCount();
    void stopCountdown();
    void addRewards();

    Raid raid_;
    Value raidInfo_;
    int leaveCount_ = 0;
    int price_ = 0;
    std::optional<TimePeriod> progressTime_;
    std::int64_t shownSeconds_ = -1;
    int timeRewrites_ = 0;
    ClipPtr fightNowBtn_, moreCountBtn_;
    std::shared_ptr<Image> guide_;
    std::vector<std::unique_ptr<RaidLevelPanel>> panels_;
    std::vector<std::shared_ptr<Image>> rewards_;
    ListenerHandle frame_;
};

}  // namespace dvk
