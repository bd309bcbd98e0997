// The arena screen on a stage: filled from a "getPVPInfo" reply, its
// opponents, reward row, entries left by calendar day, challenges, the extra
// fight and its refusal, and the countdown's rewrites.

#include <cstdlib>
#include <ctime>

#include "ArenaReplyFixture.h"
#include "FormationEditorStage.h"
#include "game/business/BattleCommands.h"
#include "game/util/DateUtil.h"
#include "game/view/popup/battle/ArenaPopup.h"

namespace dvk::test {
namespace {

// One call of the start-fight callback, copied by value so that a test can still inspect it after
// the popup has closed.
struct Challenge {
    std::string opponent;
    std::vector<Value> troops;
    bool uprank = false;
};

// Stands in for the player at a confirm box. The text is kept in order, and the OK callback is
// stored without being run, so a test decides when OK is pressed by calling `confirm()`. A newer
// box replaces the stored callback, and the cancel callback is dropped.
struct ConfirmBoxes : RecordedBoxes {
    void showConfirm(const std::string& text, std::function<void()> ok, std::function<void()>,
                     const std::string&, const std::string&) override {
        confirms.push_back(text);
        confirm = std::move(ok);
    }
    std::vector<std::string> confirms;
    std::function<void()> confirm;
};

class ArenaPopupTest : public FormationEditorStage {
protected:
    void SetUp() override {
        // Fixes the local time zone so that day boundaries fall at the same instant on each
        // machine. `tzset` makes the C library read the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        FormationEditorStage::SetUp();
        // The expected strings in the tests are built from these lines. The `{0}` takes the price
        // of the extra fight, so a price of 5 gives "Fight again for 5 gems?".
        AppConfig::text.populate(
            "Arena=Arena\nArenaTop=Rank\nLevel=Level\nCurrentRank=Your rank\n"
            "TheArenaRewards=Reward\nArenaTime=Settles in\nChallengingTimes=Fights left\n"
            "pvp_more_count=One more\nraidUseMoneyToFight=Fight again for {0} gems?\n"
            "moneyNotEnoughTips=Not enough gems\nclose=Close\nserver_error=Server error\n"
            "errorMsg=Message:\n");
        context.setMessages(&confirmBoxes);
        // Takes the place of starting a real battle, so a challenge ends as a record in
        // `challenges`.
        ArenaPopup::setStartFight(
            [this](const std::string& o, const std::vector<Value>& troops, bool uprank) {
                challenges.push_back({o, troops, uprank});
            });
    }
    // The base fixture is torn down first, while the zone is still UTC.
    void TearDown() override {
        FormationEditorStage::TearDown();
        unsetenv("TZ");
        tzset();
    }
    // The clock gives milliseconds, while the reply's times are whole seconds: 1700000000999 ms
    // becomes 1700000000.
    double nowSeconds() { return std::floor(DateUtil::getDatabaseMillisForRightNow() / 1000); }
    // Opens the arena (closing what is shown) and answers its request with
    // `reply`.
    ArenaPopup& openWith(const Value& reply) {
        PopupManager::instance().closeAll();
        frames(1);
        ArenaPopup::open();
        frames(1);
        EXPECT_FALSE(PopupManager::instance().activePopups().empty());
        // The function returns a reference, so gtest's ASSERT macros, which return nothing, can't
        // be used; it reports the failure and returns by hand. An empty `sent` proves a missing
        // request only if the list held nothing before, which is why tests that open the arena
        // again clear it first.
        if (proxy->sent.empty()) {
            ADD_FAILURE() << "no request";
            return *ArenaPopup::instance();
        }
        EXPECT_EQ(proxy->names().back(), "getPVPInfo");
        proxy->replyLast(reply);
        frames(1);
        return *ArenaPopup::instance();
    }
    // Builds the `pvpInfo` part of a reply, with `last` in seconds. With 5 allowed and 2 used, 3
    // are left if `last` falls on today's date; on an earlier date the used count is ignored and 5
    // are left.
    Value entries(int allowed, int used, double last) {
        return Value::object({{"allow_enter_count", allowed},
                              {"today_enter_count", used},
                              {"last_enter_time", last}});
    }
    // The named child must exist and be a text field, since the result is dereferenced unchecked.
    static std::string text(const ClipPtr& panel, const char* name) {
        return panel->getChild<TextField>(name)->text();
    }
    // Pending changes are rendered before the centre is measured, so the press lands where the
    // object is now. Press and release share one point, which makes them a click.
    void click(const DisplayObjectPtr& o) {
        stage.renderChanges();
        const Point p = centre(*o);
        press(p);
        release(p);
    }

    ConfirmBoxes confirmBoxes;
    std::vector<Challenge> challenges;
};

// The player is 5th with two opponents, so the fixture starts at rank 5 - 2 = 3 and lists ranks 3
// and 4; panel 1 therefore shows 4. Two of five entries were used today, which leaves 3.
TEST_F(ArenaPopupTest, AReplyFillsTheLadderOpponentsRewardAndCount) {
    ArenaPopup& arena =
        openWith(sampleArenaReply(10, 2, 5, entries(5, 2, nowSeconds()), nowSeconds() + 3600));
    // Fatal on a mismatch, because the lines below index up to row 9.
    ASSERT_EQ(arena.topRows().size(), 10u);
    EXPECT_EQ(arena.topRows()[0][0]->text(), "Rank:1");
    EXPECT_EQ(arena.topRows()[0][1]->text(), "ID:1");
    EXPECT_EQ(arena.topRows()[9][2]->text(), "Level:10");
    // Two opponents: panels 0 and 1 shown, 2 and 3 hidden.
    const auto& panels = arena.opponentPanels();
    EXPECT_TRUE(panels[0]->visible());
    EXPECT_TRUE(panels[1]->visible());
    EXPECT_FALSE(panels[2]->visible());
    EXPECT_FALSE(panels[3]->visible());
    EXPECT_EQ(text(panels[1], "t1"), "Rank:4");
    EXPECT_EQ(text(panels[1], "t2"), "ID:4");
    EXPECT_EQ(text(arena.rewardPanel(), "t1"), "Your rank:5");
    EXPECT_EQ(text(arena.rewardPanel(), "t2"), "Reward:");
    EXPECT_EQ(text(arena.countPanel(), "t1"), "Fights left");
    EXPECT_EQ(text(arena.countPanel(), "t2"), "3");
    // The clip `b` belongs to the extra fight: it is hidden while fights remain and appears once
    // the count reaches 0.
    EXPECT_FALSE(arena.countPanel()->getChild<Clip>("b")->visible());
    EXPECT_TRUE(arena.pvpInfodata().has_value());
    // A shorter list later reuses the rows; those beyond it keep their text.
    proxy->sent.clear();
    // Four opponents for rank 5 are ranks 1 to 4, so the fourth panel now shows. The `arena` and
    // `panels` references from the first opening are read again below, so the test relies on the
    // popup being one reused instance.
    openWith(sampleArenaReply(3, 4, 5, entries(5, 0, 0), nowSeconds() + 3600));
    EXPECT_EQ(arena.topRows().size(), 10u);
    EXPECT_EQ(arena.topRows()[9][2]->text(), "Level:10");
    EXPECT_TRUE(panels[3]->visible());
}

// The reward rows of the sample database, scanned in ascending id: the first
// whose rank limit is at least the player's rank, else the last row.
TEST_F(ArenaPopupTest, TheRewardRowFollowsTheRank) {
    std::vector<const PvpReward*> rows;
    for (const auto& e : GameObjectManager::getInstance().pvpRewardMap()) rows.push_back(e.second);
    ASSERT_FALSE(rows.empty());
    // Sorted here so that the first and last rows are those with the lowest and highest id,
    // whatever order the map iterates in.
    std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->id < b->id; });
    // The two ends of the scan: rank 1 should stop at the first row, and a rank 1000 beyond the
    // last row's limit should fall back to that last row.
    struct Case {
        int rank;
        const PvpReward* row;
    } cases[] = {{1, rows.front()}, {rows.back()->rank + 1000, rows.back()}};
    for (const auto& c : cases) {
        ArenaPopup& arena =
            openWith(sampleArenaReply(1, 1, c.rank, entries(5, 0, 0), nowSeconds() + 60));
        // The expected counts are cut from the row's own reward text, so the test holds whatever
        // amounts the database has. An entry "a:b:10" gives "10", while "a:10", with a single
        // colon, gives an empty string.
        auto parts = rewardCounts(c.row->reward);
        EXPECT_EQ(text(arena.rewardPanel(), "t3"), parts.first) << c.rank;
        EXPECT_EQ(text(arena.rewardPanel(), "t4"), parts.second) << c.rank;
        // Otherwise the next `openWith` would find this round's request in the list and could not
        // tell that a new one was missing.
        proxy->sent.clear();
    }
}

// Calls the static counting function directly, so no popup or reply is needed.
TEST_F(ArenaPopupTest, EntriesCountOnlyOnTheLastEntrysCalendarDay) {
    const double now = nowSeconds();
    // The used count matters only when the last entry is from today: 5 of 5 used today leaves 0,
    // and the same count a day earlier leaves 5. The entry 31 days back guards against comparing
    // the day of the month alone. A last entry of 0 lies at the epoch, so its 3 used entries don't
    // count.
    struct Case {
        const char* label;
        double last;
        int used, left;
    } cases[] = {
        {"same day", now, 5, 0},
        {"earlier day, full count", now - 86400, 5, 5},
        {"same day of the month, a month earlier", now - 31 * 86400, 5, 5},
        {"never", 0, 3, 5},
    };
    for (const auto& c : cases) {
        const Value info = entries(5, c.used, c.last);
        // The current time is passed in milliseconds, although the entry's own time is in seconds.
        EXPECT_EQ(ArenaPopup::fightsLeft(info, now * 1000), c.left) << c.label;
    }
}

// A smaller rank number is a better place, so beating rank 3 from rank 5 is a rise, while beating
// rank 8 is not.
TEST_F(ArenaPopupTest, AChallengeStartsTheFightWithTheFormationAndCloses) {
    struct Case {
        int myRank, theirRank;
        bool uprank;
    } cases[] = {{5, 3, true}, {5, 8, false}};
    for (const auto& c : cases) {
        challenges.clear();
        proxy->sent.clear();
        Value reply = sampleArenaReply(3, 1, c.myRank, entries(5, 0, 0), nowSeconds() + 60);
        // Only the rank is changed. The fixture built this opponent as rank 4 with game uid "4",
        // and he keeps that uid, so the uid check below shows that the challenge passes the uid
        // and not the rank.
        reply["rank"].asArray()[0].set("rank", c.theirRank);
        ArenaPopup& arena = openWith(reply);
        click(arena.opponentPanels()[0]);
        ASSERT_EQ(challenges.size(), 1u);
        EXPECT_EQ(challenges[0].uprank, c.uprank);
        EXPECT_EQ(challenges[0].opponent, reply["rank"][0]["gameuid"].toString());
        // The formation is passed as nine positions. Empty ones stay in the list as 0, so an index
        // still tells where a pet stands: entries 0 and 4 are filled and entry 1 is not.
        ASSERT_EQ(challenges[0].troops.size(), 9u);
        EXPECT_EQ(challenges[0].troops[0].toString(), "910101");
        EXPECT_EQ(challenges[0].troops[4].toString(), "920101");
        EXPECT_EQ(challenges[0].troops[1].toInt32(), 0);
        EXPECT_TRUE(PopupManager::instance().activePopups().empty());
    }
}

// With 5 of 5 entries used today, a click on an opponent asks about buying a fight instead of
// starting one. OK then spends the points and sends the purchase, and the reply's new counts open
// the way to a challenge.
TEST_F(ArenaPopupTest, NoFightsLeftOffersAnExtraFightForPoints) {
    ArenaPopup& arena =
        openWith(sampleArenaReply(3, 2, 5, entries(5, 5, nowSeconds()), nowSeconds() + 60));
    EXPECT_TRUE(arena.countPanel()->getChild<Clip>("b")->visible());
    click(arena.opponentPanels()[0]);
    EXPECT_TRUE(challenges.empty());
    ASSERT_EQ(confirmBoxes.confirms.size(), 1u);
    EXPECT_EQ(confirmBoxes.confirms[0], "Fight again for 5 gems?");
    // Taken after the question but before OK, so the later check proves that OK sends exactly one
    // request.
    const std::size_t before = proxy->sent.size();
    confirmBoxes.confirm();
    // The 5 points are taken at once, before the server has answered.
    EXPECT_EQ(player->points, 45);
    ASSERT_EQ(proxy->names().back(), "FightByCash");
    Value p = proxy->command(proxy->sent.size() - 1)->params()[0];
    EXPECT_EQ(p["act"].toString(), "morecount");
    EXPECT_EQ(p["mod"].toString(), "pvp");
    EXPECT_EQ(proxy->sent.size(), before + 1);
    // The purchase raises the allowance rather than lowering the used count: 6 allowed less 5 used
    // leaves 1, so the clip hides and the next click starts a fight without asking.
    proxy->replyLast(Value::object({{"pvpInfo", entries(6, 5, nowSeconds())}}));
    EXPECT_EQ(text(arena.countPanel(), "t2"), "1");
    EXPECT_FALSE(arena.countPanel()->getChild<Clip>("b")->visible());
    click(arena.opponentPanels()[1]);
    EXPECT_EQ(challenges.size(), 1u);
}

// Drives `fightNow` directly instead of clicking, and covers the two ways a purchase can fail:
// before the request is sent and after the server has answered.
TEST_F(ArenaPopupTest, AnExtraFightWithoutPointsOrRefusedTakesNothing) {
    ArenaPopup& arena =
        openWith(sampleArenaReply(3, 2, 5, entries(5, 5, nowSeconds()), nowSeconds() + 60));
    // Fewer than 5 points: told so, nothing spent or sent.
    player->points = 4;
    const std::size_t before = proxy->sent.size();
    arena.fightNow();
    // The question appears even with 4 points; the balance is checked when OK is pressed, so the
    // callback has to run to reach the refusal.
    confirmBoxes.confirm();
    EXPECT_EQ(player->points, 4);
    EXPECT_EQ(proxy->sent.size(), before);
    EXPECT_EQ(confirmBoxes.shown.back(), "Not enough gems");
    // A refused purchase gives the points back; the count stays.
    player->points = 20;
    arena.fightNow();
    confirmBoxes.confirm();
    EXPECT_EQ(player->points, 15);
    // Points go from 20 to 15 on OK and must return to 20 when the request fails, since they were
    // spent ahead of the answer.
    proxy->fail(proxy->sent.size() - 1, Value::object({{"code", 201}, {"message", "no"}}));
    EXPECT_EQ(player->points, 20);
    EXPECT_EQ(text(arena.countPanel(), "t2"), "0");
}

TEST_F(ArenaPopupTest, TheCountdownRewritesOncePerSecond) {
    ArenaPopup& arena = openWith(sampleArenaReply(3, 2, 5, entries(5, 0, 0), nowSeconds() + 3600));
    // The popup has already written its countdown while opening, so the test measures the
    // difference from here.
    const int start = arena.countdownRewrites();
    // 100 frames over 3 seconds: one rewrite per second shown.
    for (int i = 0; i < 100; ++i) {
        runtime.advance(30);
        stage.tick();
    }
    // Steps of 30 ms add up to 3000 ms. Three rewrites are the minimum, and a fourth is allowed
    // for a second boundary at the edge of the span; rewriting on each frame would give about 100.
    EXPECT_GE(arena.countdownRewrites() - start, 3);
    EXPECT_LE(arena.countdownRewrites() - start, 4);
    EXPECT_FALSE(text(arena.rewardPanel(), "t6").empty());
    // A settlement in the past shows 00:00:00 at the first frame and stops.
    proxy->sent.clear();
    openWith(sampleArenaReply(3, 2, 5, entries(5, 0, 0), nowSeconds() - 10));
    EXPECT_EQ(text(arena.rewardPanel(), "t6"), "00:00:00");
    // Read after the frame that wrote the zeros, so ten more frames must leave the number
    // unchanged.
    const int stopped = arena.countdownRewrites();
    frames(10);
    EXPECT_EQ(arena.countdownRewrites(), stopped);
}

}  // namespace
}  // namespace dvk::test
