#pragma once
// The arena screen of the player-against-player ladder: the top of the
// ladder, up to four opponents to challenge, the player's rank with its
// reward and the time to the next settlement, and the fights left today.
// Each showing asks the server again ("getPVPInfo"); a click on an opponent
// starts the arena fight and closes the screen. One screen per run; the
// battle scene reads its last reply for the opponent's picture.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/util/TimePeriod.h"
#include "game/view/popup/GeneralPopup.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class VBox;

class ArenaPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr double WIDTH = 612, HEIGHT = 540;
    static constexpr int EXTRA_FIGHT_PRICE = 5;
    static constexpr const char* BACKGROUND = "dvk.gameUI.background";
    static constexpr const char* TITLE = "dvk.gameUI.title";
    static constexpr const char* CLOSE = "dvk.gameUI.closeSkin";
    static constexpr const char* TOP_LIST = "dvk.gameUI.ArenaTopListPanel";
    static constexpr const char* RANK_PANEL = "dvk.gameUI.ArenaRankPanel";
    static constexpr const char* REWARD_PANEL = "dvk.gameUI.ArenaRewardPanel";
    static constexpr const char* COUNT_PANEL = "dvk.gameUI.ArenaCountPanel";

    // What the screen starts: the arena fight with the opponent's game uid,
    // the nine troop cells and whether the opponent ranks better.
    using StartFight = std::function<void(const std::string& opponent,
                                          const std::vector<Value>& troops, bool uprank)>;
    static void setStartFight(StartFight start);

    // The run's one screen, made on first use; `hasInstance` asks without
    // making it.
    static std::shared_ptr<ArenaPopup> instance();
    static bool hasInstance();
    // Queues the screen (it asks for the arena state as it shows).
    static void open();

    void activate() override;
    void dispose() override;

    // The last "getPVPInfo" reply, or none before the first.
    const std::optional<Value>& pvpInfodata() const { return data_; }
    // The `photourl` of the last reply's opponent with this game uid; empty
    // when none (or no screen yet).
    static std::string photoOf(const std::string& gameuid);
    // Fills the screen from a reply.
    void updateInfo(const Value& reply);

    // Fights used and left by the entry rule: the count applies only while
    // server now falls on the calendar date of the last entry (device zone).
    static int usedFights(const Value& pvpInfo, double serverNowMillis);
    static int fightsLeft(const Value& pvpInfo, double serverNowMillis);

    void fight(int index);
    void fight0() { fight(0); }
    void fight1() { fight(1); }
    void fight2() { fight(2); }
    void fight3() { fight(3); }
    // Offers one more fight for 5 points.
    void fightNow();

    // For the screen's tests.
    const ClipPtr& topListPanel() const { return topList_; }
    const std::vector<std::array<std::shared_ptr<TextField>, 3>>& topRows() const { return rows_; }
    const std::array<ClipPtr, 4>& opponentPanels() const { return opponents_; }
    const ClipPtr& rewardPanel() const { return reward_; }
    const ClipPtr& countPanel() const { return count_; }
    const DisplayObjectPtr& rewardIcon() const { return rewardIcon_; }
    const ClipPtr& closeSkin() const { return close_; }
    int countdownRewrites() const { return countdownRewrites_; }
    void countdownFrame();

protected:
    ArenaPopup();
    void init() override;
    void finishConstruction() override;

private:
    void refreshTopList();
    void refreshFightList();
    void refreshReward();
    void refreshPvpInfo(const Value& pvpInfo);
    void startCountdown(double endMillis);
    void stopCountdown();
    TextField& panelText(const ClipPtr& panel, const std::string& name) const;

    std::optional<Value> data_;
    ClipPtr title_, close_, topList_, reward_, count_;
    std::shared_ptr<VBox> opponentBox_;
    std::array<ClipPtr, 4> opponents_{};
    std::vector<std::array<std::shared_ptr<TextField>, 3>> rows_;
    DisplayObjectPtr rewardIcon_;
    std::optional<TimePeriod> countdown_;
    std::int64_t shownSeconds_ = -1;
    int countdownRewrites_ = 0;
    ListenerHandle frame_;
};

}  // namespace dvk
