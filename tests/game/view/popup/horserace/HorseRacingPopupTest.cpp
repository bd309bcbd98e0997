// The horse race screen on a stage over the generated "horse_race_1" and
// "horse_race" art, with commands recorded: opening, selecting, a race played
// frame by frame to the server's result, the result box and the reset, a
// ticket bought when none is held, and the reward kept when the screen
// closes before the finish.

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "Screenshot.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/horserace/HorseRacingPopup.h"
#include "game/view/popup/horserace/HorseRewardPopup.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {
namespace {

using horserace::kFinishX;

// Puts the popup manager on a real stage with the generated art, while the base fixture records
// commands, quests and confirmations. Nothing answers by itself: a test replies through the proxy
// or calls the popup's handler.
class HorseRacingPopupTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        AppConfig::text.populate(
            "HorseRaceTitle=Horse race\nHorseRace4=Horse {0}\nAHorseRace=Pick a horse and "
            "race.\nHorseRace6=Tickets:\nHorseRace7=Login days:\nHorseRace8=Rewards by rank\n"
            "HorseRace3=Buy {1} ticket for {0} gems?\nHorseRace1=Your horse came in {0}.\n"
            "HorseRace2=OK\nreward=Reward\nclose=Close\nHorseTicket=A ticket runs one race.\n");
        // The registry is global, so the art loaded here is cleared again in TearDown.
        auto& art = SymbolRegistry::global();
        art.load(std::string(DVK_ART_DIR) + "/ui.json");
        art.load(std::string(DVK_ART_DIR) + "/icons.json");
        art.load(std::string(DVK_ART_DIR) + "/horse_race_1.anim");
        art.load(std::string(DVK_ART_DIR) + "/horse_race.anim");
        layer = std::make_shared<Sprite>();
        stage.addChild(layer);
        PopupHost host;
        host.layer = layer;
        host.stageWidth = 1024;
        host.stageHeight = 768;
        host.stage = &stage;
        PopupManager::instance().attach(host);
        player = &makePlayer();
        player->loginday = 2;
        // The ids stand for ranks 1 to 4 in order. raceReply sends them reversed, so a test can
        // tell the rewards shown at opening from the ones that came with the reply.
        race() = Value::object({{"horse_tickets", 2}, {"reward_ids", "1,2,3,4"}});
    }
    void TearDown() override {
        // The popups close first, while the art and the race info still exist: a race that was cut
        // short can still write its kept reward into race().
        PopupManager::instance().closeAll();
        Tween::killAll();
        SymbolRegistry::global().clear();
        race() = Value();
        CommandTest::TearDown();
    }
    // Returns a reference to the global race info, so what a test sets here is what the screen
    // reads.
    static Value& race() { return GameObjectManager::getInstance().horseRaceInfo; }
    std::shared_ptr<HorseRacingPopup> open() {
        auto p = Popup::create<HorseRacingPopup>(Value());
        PopupManager::instance().addPopup(p);
        return p;
    }
    // The reply of a race: the player's rank in `time`, the four ranks'
    // digits in `need_num`, the speed table and a reward of one ticket.
    static Value raceReply(int rank, int table, Value reward = Value()) {
        // Rank 1 makes the time 1767225500, whose eighth digit 5 is read back as 5 - 4 = 1. The
        // rank must lie between -4 and 5, since anything else would carry into the seventh digit.
        // The ticket count of 1 does not yet include the rewarded ticket.
        return Value::object(
            {{"time", Value(1767225000.0 + (rank + 4) * 100)},
             {"need_num",
              Value::array({Value(10000002), Value(10000003), Value(10000004), Value(10000005)})},
             {"random", table},
             {"reward",
              reward.isUndefined()
                  ? Value::object({{"user_horse_race", Value::object({{"horse_tickets", 1}})}})
                  : reward},
             {"user_horse_race",
              Value::object({{"horse_tickets", 1}, {"reward_ids", "4,3,2,1"}})}});
    }
    // Gives null when the popup on top is of another kind, so callers assert on the box before
    // using it.
    std::shared_ptr<HorseRewardPopup> resultBox() {
        return std::dynamic_pointer_cast<HorseRewardPopup>(PopupManager::instance().currentPopup());
    }
    static std::string text(const ClipPtr& art, const char* name) {
        auto t = art->getChild<TextField>(name);
        return t ? t->text() : "<none>";
    }

    Stage stage{1024, 768};
    SpritePtr layer;
    Player* player = nullptr;
};

TEST_F(HorseRacingPopupTest, OpeningShowsTicketsDaysRewardsAndSelectsHorseThree) {
    auto p = open();
    EXPECT_EQ(text(p->art(), "TitleText"), "Horse race");
    EXPECT_EQ(p->countText(), "2");
    EXPECT_EQ(text(p->art(), "t1"), "Tickets:");
    EXPECT_EQ(p->selectedHorse(), 3);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // The picked horse shows its mark and its button takes no mouse, so it cannot be picked a
        // second time.
        EXPECT_EQ(p->horseClip(n)->getChildByName("selected")->visible(), n == 3);
        EXPECT_EQ(p->horseButton(n)->mouseEnabled(), n != 3);
    }
    // With loginday 2 the first two day clips are on frame 1 and the third on frame 2.
    EXPECT_EQ(p->art()->getChild<Clip>("l1")->currentFrame(), 1);
    EXPECT_EQ(p->art()->getChild<Clip>("l2")->currentFrame(), 1);
    EXPECT_EQ(p->art()->getChild<Clip>("l3")->currentFrame(), 2);
    // Rows 1 to 4: a ticket, 500 coins, 10 of item 100000, 100 coins.
    EXPECT_EQ(text(p->art()->getChild<Clip>("reward1"), "count"), "1");
    EXPECT_EQ(text(p->art()->getChild<Clip>("reward2"), "count"), "500");
    EXPECT_EQ(text(p->art()->getChild<Clip>("reward4"), "count"), "100");
    // The reward strip explains the ticket while the pointer is over it.
    MouseEvent over(MouseEvent::ROLL_OVER, {});
    p->art()->getChildByName("reward")->dispatchEvent(over);
    EXPECT_EQ(HoverTooltip::getInstance().label().text(), "A ticket runs one race.");
    EXPECT_TRUE(HoverTooltip::getInstance().visible());
    MouseEvent out(MouseEvent::ROLL_OUT, {});
    p->art()->getChildByName("reward")->dispatchEvent(out);
    EXPECT_FALSE(HoverTooltip::getInstance().visible());
    p->selectHorse(1);
    EXPECT_TRUE(p->horseClip(1)->getChildByName("selected")->visible());
    EXPECT_FALSE(p->horseClip(3)->getChildByName("selected")->visible());
    EXPECT_FALSE(p->horseButton(1)->mouseEnabled());
    testing::ScreenshotOptions o;
    o.width = 1024;
    o.height = 768;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "popup/horse_race", o));
}

// Covers the whole round: a ticket is used at the start, the reply starts the race, the last
// horse's finish brings up the result box, and its OK button resets the screen.
TEST_F(HorseRacingPopupTest, ARaceRunsFrameByFrameToTheResultAndResets) {
    auto p = open();
    p->selectHorse(2);
    // The ticket is taken and the quest reported as soon as the command goes out, before any
    // reply: the count drops from 2 to 1 and the start button disappears.
    p->onStart();
    ASSERT_EQ(proxy->names(), std::vector<std::string>{"HorseRacing"});
    EXPECT_EQ(p->countText(), "1");
    EXPECT_FALSE(p->startButton()->visible());
    EXPECT_EQ(quests, std::vector<std::string>{"RaceHorse||1|report"});
    proxy->replyLast(raceReply(1, 2));
    ASSERT_TRUE(p->racing());
    EXPECT_EQ(p->playerRank(), 1);
    // Other ranks 2, 3, 4 go to horses 1, 4 and 3 when horse 2 is picked.
    const char letters[] = {'b', 'a', 'd', 'c'};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->track().horse(i).letter, letters[i]);
    // Read before the first frame, so the distance run can be checked without knowing where the
    // art places the horse.
    const double startX = p->horseClip(2)->x();
    int frames = 0;
    while (p->racing() && frames < 1000) {
        // Sends the frame event to the popup itself, so one turn of the loop is exactly one step
        // of the race. The limit of 1000 keeps a race that never ends from hanging the test.
        Event frame(display_event::ENTER_FRAME);
        p->dispatchEvent(frame);
        ++frames;
        if (frames == 100) {
            EXPECT_GT(p->horseClip(2)->x(), startX);
            // The body is on frame 2 or later while the horse runs and goes back to frame 1 at the
            // finish.
            EXPECT_GE(p->horseClip(2)->getChild<Clip>("body")->currentFrame(), 2);
        }
    }
    EXPECT_EQ(frames, 263);  // table 2: letter "d" is set on the finish at frame 263
    // The track counts in twentieths of a pixel, hence the division before comparing with the
    // clip.
    EXPECT_NEAR(p->horseClip(2)->x() - startX, (kFinishX - horserace::kInitX) / 20.0, 1e-9);
    EXPECT_EQ(p->horseClip(2)->getChild<Clip>("body")->currentFrame(), 1);
    // The reward's ticket is added to the reply's count.
    EXPECT_EQ(race()["horse_tickets"].toInt32(), 2);
    EXPECT_EQ(p->countText(), "2");
    auto box = resultBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->rank(), 1);
    // Taken from the ids "1,2,3,4" that the screen showed during the race. The reply's "4,3,2,1"
    // would give "4" for rank 1; those ids are shown only after OK.
    EXPECT_EQ(box->rewardId(), "1");
    EXPECT_EQ(text(box->art(), "descText"), "Your horse came in 1.");
    EXPECT_FALSE(p->startButton()->visible());
    MouseEvent click(MouseEvent::CLICK, {});
    box->okButton()->dispatchEvent(click);
    EXPECT_TRUE(p->startButton()->visible());
    EXPECT_EQ(p->selectedHorse(), 3);
    EXPECT_EQ(p->shownRewardIds(), "4,3,2,1");
    // The first place now holds id 4, the 100 coins that were in the last place at opening.
    EXPECT_EQ(text(p->art()->getChild<Clip>("reward1"), "count"), "100");
    EXPECT_EQ(p->track().horse(1).x, horserace::kInitX);
}

// Rank 5 is brought down to 4 and takes the fourth id, and -4 is brought up to 1 and takes the
// first. The letter does not follow this: both run as 'd'.
TEST_F(HorseRacingPopupTest, ARankOutsideOneToFourRunsAsDAndTakesTheNearestRewardId) {
    struct Case {
        int rank;
        const char* id;
    } cases[] = {{5, "4"}, {-4, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        auto p = open();
        p->onRaceReply(raceReply(c.rank, 9));  // table 9 is table 0, logged
        EXPECT_EQ(p->track().table(), 0);
        // Index 2 is horse 3, the one picked at opening and therefore the player's.
        EXPECT_EQ(p->track().horse(2).letter, 'd');
        while (p->racing()) p->raceFrame();
        auto box = resultBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->rewardId(), c.id);
        PopupManager::instance().closeAll();
    }
}

TEST_F(HorseRacingPopupTest, ClosingBeforeTheFinishAppliesTheKeptReward) {
    auto p = open();
    // Hands the reply to the popup without the command, so the reply's own ticket count of 1 is
    // not taken over. The count stays at the 2 from SetUp until the reward is applied.
    p->onRaceReply(raceReply(2, 0));
    for (int i = 0; i < 10; ++i) p->raceFrame();
    EXPECT_EQ(race()["horse_tickets"].toInt32(), 2);
    PopupManager::instance().closeAll();
    // Ends the race before its finish. The ticket kept as a reward is added now, 2 + 1 = 3, and
    // the second dispose below must not add it again.
    p->dispose();
    EXPECT_FALSE(p->racing());
    EXPECT_EQ(race()["horse_tickets"].toInt32(), 3);
    p->dispose();  // applied once only
    EXPECT_EQ(race()["horse_tickets"].toInt32(), 3);
}

// With 5 points for a price of 5, the purchase is just affordable.
TEST_F(HorseRacingPopupTest, WithoutATicketItOffersOneForFivePoints) {
    race().set("horse_tickets", 0);
    player->points = 5;
    auto p = open();
    // Without a ticket the start button asks first, and nothing is sent until the confirmation's
    // callback runs.
    p->onStart();
    EXPECT_TRUE(proxy->sent.empty());
    ASSERT_EQ(log, std::vector<std::string>{"confirm:Buy 1 ticket for 5 gems?"});
    ASSERT_TRUE(confirmOk);
    confirmOk();
    // Disabled while the purchase is under way, so a second press cannot buy another ticket. The
    // reply enables it again.
    EXPECT_FALSE(p->startButton()->mouseEnabled());
    ASSERT_EQ(proxy->names(), std::vector<std::string>{"HorseRacing"});
    // Has the ticket count but no time, ranks or table, so it is taken as a purchase and no race
    // starts.
    proxy->replyLast(Value::object(
        {{"user_horse_race", Value::object({{"horse_tickets", 1}, {"reward_ids", "1,2,3,4"}})}}));
    EXPECT_TRUE(p->startButton()->mouseEnabled());
    EXPECT_EQ(p->countText(), "1");
    // The reply names no points, so the price of 5 is taken on this side.
    EXPECT_EQ(player->points, 0);
    EXPECT_FALSE(p->racing());
}

}  // namespace
}  // namespace dvk::test
