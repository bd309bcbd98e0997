// The reward notices: the quest banner (its cells, its one grant, its close
// at 3000 ms or at a click, then the chapter text or the check for a quest
// that opens by itself), the level-up effect with its rewards, and the arena
// rank notice with its bracket.

#include <pugixml.hpp>

#include "QuestStage.h"
#include "game/model/PvpReward.h"
#include "game/model/player/GameObjectManager.h"
#include "game/view/popup/ArenaRankRewardPopup.h"
#include "game/view/popup/LevelUpPopup.h"
#include "game/view/popup/reword/QuestRewardListItem.h"

namespace dvk::test {
namespace {

// Feeds quests, levels and arena answers to the reward notices and compares the player's fields
// before and after. Grants are read as differences from values taken just before the call, because
// one player lives through a whole test while its fields keep rising. Closing times run on the
// virtual clock and on counted frames. The fixture builds small quests of its own instead of using
// the shared quest file.
class QuestRewards : public QuestStage {
protected:
    // A quest of its own, read from the XML.
    Quest& make(const std::string& xml) {
        // A pugi node is only a handle into its document, so the document is kept for the whole
        // test.
        docs.push_back(std::make_unique<pugi::xml_document>());
        docs.back()->load_string(xml.c_str());
        // The quest sits on the heap, so the returned reference stays valid when a later call
        // grows the vector.
        made.push_back(std::make_unique<Quest>(docs.back()->child("quest")));
        return *made.back();
    }
    // Declared before made, so the quests are destroyed first and the documents they were read
    // from last.
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    std::vector<std::unique_ptr<Quest>> made;
};

TEST_F(QuestRewards, TheBannerHasACellPerItemAndGrantsOnlyItems) {
    // Four rewards, three cells: the Prop comes first but gets no cell, so cell 0 is the 70 coins,
    // cell 1 the 4 ore and cell 2 the hidden zero.
    Quest& q = make(R"(<quest id="1"><reward type="Prop" id="241005" count="1"/>
        <reward type="Item" id="100001" count="70"/><reward type="Item" id="100011" count="4"/>
        <reward type="Item" id="100000" count="0"/></quest>)");
    // Read before open(), which grants the items as it shows the banner.
    const int coin = player->coin;
    const int topaz = player->topaz();
    auto banner = QuestFinishedReword::open(q);
    ASSERT_TRUE(banner);
    ASSERT_EQ(banner->cells().size(), 3u);
    EXPECT_EQ(player->coin, coin + 70);
    EXPECT_EQ(player->topaz(), topaz + 4) << "gem1 of a ruby player is topaz";
    EXPECT_EQ(banner->cells()[0]->countText(), "70");
    EXPECT_TRUE(banner->cells()[0]->icon()) << "the coin icon";
    EXPECT_EQ(banner->cells()[1]->countText(), "4");
    EXPECT_FALSE(banner->cells()[1]->icon()) << "an ore has no icon of its own";
    EXPECT_FALSE(banner->cells()[2]->visible()) << "a count of 0 hides its cell";
}

TEST_F(QuestRewards, TheBannerClosesOnceAtTheFirstClickOrAfter3000Ms) {
    struct Case {
        const char* name;
        double clickAt;  // < 0: no click
        bool chapter;
    };
    const Case cases[] = {
        {"a click at 2999 ms", 2999, false},
        {"no click", -1, false},
        {"a click at once, with a chapter", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups, feeds, checks and log entries would otherwise carry over from the previous case.
        PopupManager::instance().closeAll();
        feeds.clear();
        autoChecks = 0;
        log.clear();
        Quest& q = make(std::string("<quest id=\"2\">") +
                        (c.chapter ? "<chapter description=\"ch1_desc\"/>" : "") + "</quest>");
        auto banner = QuestFinishedReword::open(q);
        ASSERT_TRUE(banner);
        ASSERT_TRUE(banner->closeTimerRunning()) << "shown at once, the timer runs";
        // At 2999 ms the timer has not yet acted, so a banner still open there is closed by the
        // click and not by the timer.
        if (c.clickAt >= 0) {
            runtime.advance(c.clickAt);
            EXPECT_FALSE(banner->closed());
            banner->onClick();
            banner->onClick();
        }
        // Carries the clock past 3000 ms in each case: without a click the timer fires here, and
        // after a click a timer left running would add a second feed.
        runtime.advance(5000);
        frames(1);
        EXPECT_TRUE(banner->closed());
        EXPECT_EQ(feeds, std::vector<std::string>{"800064"}) << "the close step ran once";
        // The two endings exclude each other: a chapter shows its text and makes no check, no
        // chapter makes one check and shows nothing.
        EXPECT_EQ(autoChecks, c.chapter ? 0 : 1);
        EXPECT_EQ(log, c.chapter ? std::vector<std::string>{"confirm:Your island grows."}
                                 : std::vector<std::string>{});
        EXPECT_FALSE(shownPopup<QuestFinishedReword>());
    }
}

TEST_F(QuestRewards, RewardDisplaysGiveIconsForKnownRecordsOnly) {
    struct Case {
        const char* name;
        QuestReword reward;
        bool icon;
    };
    const Case cases[] = {
        {"a coin item", {"Item", 100001, 5}, true},
        {"an ore slot item", {"Item", 100012, 5}, false},
        {"a missing item", {"Item", 999999, 5}, false},
        {"a prop", {"Prop", 241005, 1}, true},
        {"a missing prop", {"Prop", 1, 1}, false},
        {"an equipment", {"Equipment", 814001, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestRewardData data = QuestRewardListItem::getRewardData(c.reward);
        EXPECT_EQ(data.icon != nullptr, c.icon);
        // The count is passed on even when no icon is found, so a missing record still has its
        // number.
        EXPECT_EQ(data.num, c.reward.count);
    }
}

TEST_F(QuestRewards, ALevelRewardRaisesTheFieldsItsItemsName) {
    struct Case {
        int level;
        int coin, essence, points, ore;
    };
    // Level 3: 200 coins and 5 of gem0 (ruby); level 4: 300 coins and 10
    // essence; level 5: 400 coins and 2 points.
    const Case cases[] = {{3, 200, 0, 0, 5}, {4, 300, 10, 0, 0}, {5, 400, 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Taken anew in each pass, since the earlier levels have already raised the same player.
        const int coin = player->coin, essence = player->essence, points = player->points,
                  ruby = player->ruby();
        LevelUpPopup::dealLevelUpReward(c.level);
        EXPECT_EQ(player->coin - coin, c.coin);
        EXPECT_EQ(player->essence - essence, c.essence);
        EXPECT_EQ(player->points - points, c.points);
        EXPECT_EQ(player->ruby() - ruby, c.ore);
    }
    const int coin = player->coin;
    LevelUpPopup::dealLevelUpReward(99);  // no such level: logged, nothing granted
    EXPECT_EQ(player->coin, coin);
}

TEST_F(QuestRewards, AJumpOfLevelsGrantsEachLevelPassedAndPlaysOneEffect) {
    manager.setLevelRewards([](std::int32_t level) { LevelUpPopup::dealLevelUpReward(level); });
    manager.setLevelUpEffect(
        [this](std::int32_t level) { cursorLayer->addChildAt(LevelUpPopup::getLevel(level), 0); });
    // Starting at 1 makes levels 2 to 5 the ones passed. The values are read after this line, so
    // only the jump is measured.
    player->setLevel(1);
    const int coin = player->coin, essence = player->essence;
    player->setUserLevelAndMaxEnergy(1100);  // level 5
    ASSERT_EQ(player->level(), 5);
    // Levels 2 to 5: 100 + 200 + 300 + 400 coins, 10 essence.
    EXPECT_EQ(player->coin - coin, 1000);
    EXPECT_EQ(player->essence - essence, 10);
    const auto& effect = LevelUpPopup::instance();
    EXPECT_EQ(effect->playing(), 1u);
    EXPECT_EQ(effect->parent(), cursorLayer.get());
    frames(40);
    EXPECT_EQ(effect->playing(), 0u) << "the clip left when it had played";
    EXPECT_EQ(effect->parent(), nullptr);
}

// Builds the answer for an arena rank: 7 points to grant, with status 0 for a reward still open
// and 1 for one already claimed.
Value arenaReward(int rank, int status = 0) {
    return Value::object(
        {{"data", Value::object({{"rank", rank}, {"gameuid", "7"}, {"status", status}})},
         {"reward_res",
          Value::object({{"Account", Value::object({{"points", 7}, {"coin", 0}})}})}});
}

TEST_F(QuestRewards, TheArenaNoticeTakesTheRanksBracket) {
    // Brackets: ids 1 to 5 up to ranks 1, 3, 10, 100 and 1000.
    struct Case {
        int rank, bracket;
        std::string first, second;
    };
    // A rank takes the first bracket whose bound it does not exceed: 7 is above 1 and 3 but within
    // 10, so bracket 3. 5000 is above the last bound, 1000, and still gets bracket 5.
    const Case cases[] = {
        {1, 1, "50", "1_4"},  {7, 3, "15", ""}, {250, 5, "300", ""},
        {5000, 5, "300", ""}, {2, 2, "30", ""},  // one reward: the second count stays empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        PopupManager::instance().closeAll();
        auto notice = ArenaRankRewardPopup::queue(arenaReward(c.rank));
        ASSERT_TRUE(notice);
        ASSERT_TRUE(notice->bracket());
        EXPECT_EQ(notice->bracket()->id, c.bracket);
        EXPECT_EQ(notice->text("t1"), "Rank " + std::to_string(c.rank));
        EXPECT_EQ(notice->text("t2"), c.first);
        EXPECT_EQ(notice->text("t3"), c.second);
        EXPECT_TRUE(notice->rewardIcon());
    }
}

TEST_F(QuestRewards, TheArenaRewardIsGrantedWhileTheNoticeWaitsAndAClickClosesIt) {
    // This banner takes the screen first, so the arena notice has to wait behind it.
    PopupManager::instance().addPopup(
        Popup::create<QuestFinishedReword>(make("<quest id=\"3\"/>")));
    frames(1);
    const int points = player->points;
    auto notice = ArenaRankRewardPopup::queue(arenaReward(7));
    ASSERT_TRUE(notice);
    EXPECT_EQ(player->points, points + 7) << "granted when built";
    EXPECT_FALSE(ArenaRankRewardPopup::queue(arenaReward(7, 1))) << "a claimed reward";
    PopupManager::instance().closeAll();
    PopupManager::instance().addPopup(notice);
    frames(2);
    ASSERT_TRUE(shownPopup<ArenaRankRewardPopup>());
    stage.injectMouseDown(5, 5);
    stage.injectMouseUp(5, 5);
    frames(2);
    EXPECT_FALSE(shownPopup<ArenaRankRewardPopup>()) << "a click outside closes it";
    // Showing and closing the notice grants nothing more.
    EXPECT_EQ(player->points, points + 7);
}

}  // namespace
}  // namespace dvk::test
