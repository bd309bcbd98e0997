// The login activity's gift panel and the login board over the sample
// database: which days and rows can be claimed, what a claim sends and
// shows, the tutorial steps and the finished start-up activity, and the
// pictures a player sees.

#include "LoginBoardsStage.h"
#include "Screenshot.h"
#include "game/business/ActivityCommands.h"
#include "game/model/player/GameObjectManager.h"

namespace dvk::test {
namespace {

using loginrules::DayState;

// The two empty subclasses give the gift panel and the board their own suite names over the same
// fixture.
class LoginGiftPanel : public LoginBoardsStage {};
class LoginBoard : public LoginBoardsStage {};

// Both pictures in this file are taken with these options, so a change here affects both reference
// images.
testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

// With loginday 3, days 1 to 3 have been reached and the step list decides between claimed and
// claimable: day 1 has state 1, days 2 and 3 have state 0. Days 4 and 5 lie beyond loginday and
// are ahead whatever the list says.
TEST_F(LoginGiftPanel, DayThreeWithDayOneClaimed) {
    loginActivity(3, "1:1,2:0,3:0");
    DailyLoginReward& panel = openGifts();
    struct Day {
        DayState state;
        const char* received;  // the day panel's "ButtonText"
        bool gotIcon, button;
        const char* points;
        const char* picture;  // "" for none
    };
    // A claimed day swaps its button for the got icon. A day ahead keeps its button on view, but
    // darkened and without mouse input, so visibility alone does not tell it from a claimable one.
    const std::vector<Day> days = {
        {DayState::Claimed, "Received", true, false, "x100", "/assets/gift/coin2.png"},
        {DayState::Claimable, "", false, true, "x50", "/assets/gift/essence2.png"},
        {DayState::Claimable, "", false, true, "x5", "/assets/gift/points.png"},
        {DayState::Ahead, "", false, true, "x300", "/assets/gift/coin2.png"},
        {DayState::Ahead, "", false, true, "x10", "/assets/gift/points.png"},
    };
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("day " + std::to_string(n));
        // Days are numbered from 1 and the table from 0.
        const Day& d = days[n - 1];
        const ClipPtr dayPanel = panel.dayPanel(n), button = panel.claimButton(n);
        EXPECT_EQ(panel.state(n), d.state);
        EXPECT_EQ(text(dayPanel, "ButtonText"), d.received);
        EXPECT_EQ(dayPanel->getChildByName("rewardGotIcon")->visible(), d.gotIcon);
        EXPECT_EQ(button->visible(), d.button);
        EXPECT_EQ(text(dayPanel, "tfDay"), "Day " + std::to_string(n));
        EXPECT_EQ(text(button, "ButtonText"), "Claim");
        EXPECT_EQ(text(dayPanel, "tfPoints"), d.points);
        EXPECT_EQ(panel.picture(n) ? panel.picture(n)->currentUrl() : "", d.picture);
        // Darkening is read from the colour transform: a red multiplier below 1 dims the button,
        // while an untouched button has 1.
        const bool darkened = button->colorTransform().redMultiplier < 1;
        EXPECT_EQ(darkened, d.state == DayState::Ahead);
        EXPECT_EQ(button->mouseEnabled(), d.state == DayState::Claimable);
        EXPECT_FALSE(dayPanel->mouseEnabled());
    }
    // Comparing the whole vector also checks order and number: one name per day button, in day
    // order, with no repeats from the frames that have run since opening.
    EXPECT_EQ(published, (std::vector<std::string>{
                             "ui_main_dailyReward_accept1", "ui_main_dailyReward_accept2",
                             "ui_main_dailyReward_accept3", "ui_main_dailyReward_accept4",
                             "ui_main_dailyReward_accept5"}));
    EXPECT_EQ(text(panel.art(), "TitleText"), "Daily login gift");
    EXPECT_EQ(text(panel.art(), "tfTip"), "Log in every day for a gift");
    frames(3);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "activity/login_gift_day3", wholeStage()));
}

TEST_F(LoginGiftPanel, AClaimSendsTheDayMarksItAndCloses_TheSamePanelOpensAgain) {
    loginActivity(3, "1:1,2:0,3:0");
    DailyLoginReward& panel = openGifts();
    // Opening may already have sent commands, so the claims are counted from this baseline.
    const std::size_t before = proxy->sent.size();
    // A darkened day does nothing.
    click(panel.claimButton(4));
    EXPECT_EQ(proxy->sent.size(), before);
    EXPECT_TRUE(PopupManager::instance().holds(&panel));
    // Day 2 is claimed while loginday is 3, which shows that a missed day stays open after its
    // date.
    click(panel.claimButton(2));
    ASSERT_EQ(proxy->sent.size(), before + 1);
    EXPECT_EQ(lastCommand(), "ActivityGiftBag");
    EXPECT_EQ(lastParams()["act"].toString(), "loginactivity");
    EXPECT_EQ(lastParams()["activityid"].toInt32(), 2);
    // No reply has been given yet, so the panel closes on the click itself and does not wait for
    // the server.
    frames(2);
    EXPECT_FALSE(PopupManager::instance().holds(&panel));
    // The reply replaces the activity; the panel keeps what it showed.
    proxy->replyLast(Value::object(
        {{"reward", Value::object({{"Account", Value::object({{"essence", 50}})}})},
         {"loginactivity", Value::object({{"loginday", 3}, {"step", "1:1,2:1,3:0"}})}}));
    // The reply carries a complete loginactivity object, and its step string is now the player's.
    // The essence in the reward part reaches the player's own balance.
    EXPECT_EQ(player->loginActivity()["step"].toString(), "1:1,2:1,3:0");
    EXPECT_EQ(player->essence, 50);

    DailyLoginReward& again = openGifts();
    // Equal addresses prove that the panel is reused, so opening has to refresh every day from the
    // player's current activity. Day 2 now reads "2:1" and turns to claimed, while day 3 remains
    // claimable.
    EXPECT_EQ(&again, &panel);
    EXPECT_EQ(again.state(2), DayState::Claimed);
    EXPECT_EQ(text(again.dayPanel(2), "ButtonText"), "Received");
    EXPECT_TRUE(again.dayPanel(2)->getChildByName("rewardGotIcon")->visible());
    EXPECT_FALSE(again.claimButton(2)->visible());
    EXPECT_EQ(again.state(3), DayState::Claimable);
    EXPECT_TRUE(again.claimButton(3)->mouseEnabled());
}

// Inside the tutorial a full visit counts two steps, one when the panel shows and one when it
// closes, and claiming closes it just as the close button does. Outside the tutorial the count
// stays at 0.
TEST_F(LoginGiftPanel, TheNewPlayersTutorialMovesOnWhenItShowsAndWhenItCloses) {
    struct Case {
        const char* what;
        bool newPlayer, claim;
        int steps;
    };
    const std::vector<Case> cases = {
        {"close in the tutorial", true, false, 2},
        {"claim in the tutorial", true, true, 2},
        {"close outside it", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would reopen the panel left by the first one.
        DailyLoginReward::reset();
        loginActivity(1, "1:0");
        // Set before opening, because the first step is already counted when the panel shows.
        newPlayer = c.newPlayer;
        tutorialSteps = 0;
        DailyLoginReward& panel = openGifts();
        // The explicit conversion gives both branches of the conditional a common pointer type.
        click(c.claim ? DisplayObjectPtr(panel.claimButton(1)) : panel.closeButton());
        frames(2);
        EXPECT_FALSE(PopupManager::instance().holds(&panel));
        EXPECT_EQ(tutorialSteps, c.steps);
    }
}

// A null activity must not break opening: each day falls back to ahead, and the gift picture is
// absent instead of being a blank one.
TEST_F(LoginGiftPanel, WithoutALoginActivityTheDaysShowAheadWithoutGifts) {
    player->setLoginActivity(Value());
    DailyLoginReward& panel = openGifts();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(panel.state(n), DayState::Ahead) << n;
        EXPECT_FALSE(panel.picture(n)) << n;
        EXPECT_EQ(text(panel.dayPanel(n), "tfPoints"), "") << n;
    }
}

// The first input value is the number of days logged in, the second says whether an activity runs,
// and the third is the claim record. The flag switches the source of the rows, so both the number
// of rows and the first count change (3 rows starting at 300, or 7 starting at 100).
TEST_F(LoginBoard, TheLoginRowsComeFromTheActivityWhileOneRuns) {
    struct Case {
        bool activity;
        int rows;
        const char* firstCount;
    };
    for (const Case& c : {Case{true, 3, "300"}, Case{false, 7, "100"}}) {
        SCOPED_TRACE(c.activity ? "activity" : "no activity");
        DailyLoginPopup& board = openBoard({2, c.activity, Value()});
        for (int k = 1; k <= 7; ++k) {
            const ClipPtr row = board.loginPanel(k);
            ASSERT_TRUE(row);
            // All seven row clips exist in either case; those past the last row are hidden, not
            // removed.
            EXPECT_EQ(row->visible(), k <= c.rows) << k;
            if (k > c.rows) continue;
            // Two days logged in put rows 1 and 2 on frame 2, and later rows stay on frame 1.
            EXPECT_EQ(row->currentFrame(), k <= 2 ? 2 : 1) << k;
            EXPECT_EQ(text(row, "titleText"), "Day " + std::to_string(k));
        }
        EXPECT_EQ(text(board.loginPanel(1), "count"), c.firstCount);
        EXPECT_EQ(text(board.art(), "descText"),
                  "Come back every day.\nYou have logged in 2 days in a row");
    }
}

// A row's button is enabled when the player's level has reached the row's level and that level is
// missing from activity_reward. At level 12 with "5" taken, the first row is shut and the second
// is open.
TEST_F(LoginBoard, LevelRowsOpenAtTheirLevelAndOnce) {
    // The sample's level rows: id 1 at level 5, id 2 at level 10.
    struct Case {
        int level;
        const char* taken;
        bool enabled5, enabled10;
        const char* label10;
    };
    // The label follows the taken list, not the button's state: at level 9 the level 10 button is
    // disabled yet still says "Receive".
    const std::vector<Case> cases = {
        {9, "", true, false, "Receive"},
        {10, "", true, true, "Receive"},
        {10, "5,10", false, false, "Received"},
        {12, "5", false, true, "Receive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " taken " + c.taken);
        player->setLevel(c.level);
        DailyLoginPopup& board =
            openBoard({1, false, Value::object({{"activity_reward", c.taken}})});
        const ClipPtr ok5 = board.levelPanel(1)->getChild<Clip>("okBtn");
        const ClipPtr ok10 = board.levelPanel(2)->getChild<Clip>("okBtn");
        EXPECT_EQ(ok5->mouseEnabled(), c.enabled5);
        EXPECT_EQ(ok10->mouseEnabled(), c.enabled10);
        EXPECT_EQ(text(ok10, "ButtonText"), c.label10);
        EXPECT_EQ(text(board.levelPanel(2), "titleText"), "Level 10");
        // The sample has two level rows, so the third panel has nothing to show.
        EXPECT_FALSE(board.levelPanel(3)->visible());
    }
}

// The record keeps updatetime in seconds while the clock runs in milliseconds, hence the division.
TEST_F(LoginBoard, TheDailyButtonWaitsForTheNextCalendarDate) {
    const double claimed = localMs(2027, 3, 3, 23, 30) / 1000;
    struct Case {
        const char* when;
        Value record;
        double now;
        bool enabled;
    };
    // 23:50 is 20 minutes after the claim and still the same date. 00:10 is only 40 minutes after
    // it but a new date, so the rule is no 24-hour wait. 3 April guards against comparing the day
    // of the month alone.
    const std::vector<Case> cases = {
        {"3 March", Value::object({{"updatetime", claimed}}), localMs(2027, 3, 3, 23, 50), false},
        {"4 March", Value::object({{"updatetime", claimed}}), localMs(2027, 3, 4, 0, 10), true},
        {"3 April", Value::object({{"updatetime", claimed}}), localMs(2027, 4, 3, 23, 40), true},
        {"never claimed", Value::object(), localMs(2027, 3, 3, 23, 50), true},
        {"updatetime 0", Value::object({{"updatetime", 0}}), localMs(2027, 3, 3, 23, 50), true},
        {"no record", Value(), localMs(2027, 3, 3, 23, 50), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        setNow(c.now);
        DailyLoginPopup& board = openBoard({1, false, c.record});
        const ClipPtr ok = board.dailyPanel()->getChild<Clip>("okBtn");
        EXPECT_EQ(ok->mouseEnabled(), c.enabled);
        EXPECT_EQ(text(ok, "ButtonText"), c.enabled ? "Receive" : "Received");
        EXPECT_EQ(text(board.dailyPanel(), "count"), "50");
    }
}

// Level claims send the row's id, so the level 10 row sends rewardId 2; the daily claim sends
// rewardId 0.
TEST_F(LoginBoard, ClaimsSendTheirActsAndClosingFinishesTheStartUpActivity) {
    player->setLevel(10);
    DailyLoginPopup& board = openBoard({3, false, Value()});
    const ClipPtr level = board.levelPanel(2);
    // The level was set to 10 before opening, otherwise this button would be disabled and the
    // click would send nothing.
    click(level->getChild<Clip>("okBtn"));
    EXPECT_EQ(lastCommand(), "DailyLogin");
    EXPECT_EQ(lastParams()["act"].toString(), "level");
    EXPECT_EQ(lastParams()["rewardId"].toInt32(), 2);
    // The server has not replied at this point, so the row is marked as received by the click
    // alone, which also blocks a second claim.
    EXPECT_FALSE(level->getChild<Clip>("okBtn")->mouseEnabled());
    EXPECT_EQ(text(level->getChild<Clip>("okBtn"), "ButtonText"), "Received");
    auto scroll = level->getChild<TextField>("scrollText");
    EXPECT_TRUE(scroll->visible());
    EXPECT_EQ(scroll->text(), "Received!");
    click(board.dailyPanel()->getChild<Clip>("okBtn"));
    EXPECT_EQ(lastParams()["act"].toString(), "daily");
    EXPECT_EQ(lastParams()["rewardId"].toInt32(), 0);
    // The success line rises to -20 and fades over 4 s.
    frames(140);
    EXPECT_NEAR(scroll->y(), -20, 0.01);
    EXPECT_NEAR(scroll->alpha(), 0, 0.01);
    // Two claims have been made and the activity is still unfinished; only closing the board
    // reports it.
    EXPECT_TRUE(finished.empty());
    click(board.closeButton());
    frames(2);
    EXPECT_EQ(finished, std::vector<std::string>{"dailyLogin"});
    EXPECT_FALSE(PopupManager::instance().holds(&board));
}

// The events are dispatched straight to the slot, so this covers the slot's handlers and not where
// the pointer is on the stage.
TEST_F(LoginBoard, TheRewardTipFollowsThePointer) {
    DailyLoginPopup& board = openBoard({1, false, Value()});
    ASSERT_TRUE(board.tip());
    EXPECT_FALSE(board.tip()->visible());
    auto slot = board.loginPanel(3)->getChildByName("reward");
    MouseEvent over(MouseEvent::ROLL_OVER, {});
    slot->dispatchEvent(over);
    EXPECT_TRUE(board.tip()->visible());
    // The tip joins the ActivityTips text and the item id of row 3.
    EXPECT_EQ(text(board.tip(), "Text_tips"), "Reward 100005");
    MouseEvent out(MouseEvent::ROLL_OUT, {});
    slot->dispatchEvent(out);
    EXPECT_FALSE(board.tip()->visible());
}

// Level, clock and record are fixed so that the picture is the same on each run. Level 6 with "5"
// taken puts a received row and a still locked one side by side.
TEST_F(LoginBoard, ThePicture) {
    player->setLevel(6);
    setNow(localMs(2027, 3, 3, 12, 0));
    openBoard({3, false, Value::object({{"activity_reward", "5"}})});
    frames(3);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "activity/login_board", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
