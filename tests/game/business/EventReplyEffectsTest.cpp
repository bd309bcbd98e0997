// What the replies of the economy, event and battle commands change.

#include <cstdlib>
#include <ctime>

#include "CommandTestSupport.h"
#include "game/business/ActivityCommands.h"
#include "game/business/BattleCommands.h"
#include "game/business/BuySouceByCashCommand.h"
#include "game/business/GambleCommand.h"
#include "game/business/HarvestBuildingCommand.h"
#include "game/business/TrainingPetCommand.h"
#include "game/business/UpdateEquipmentCommand.h"
#include "game/model/player/PlayerTimeQueue.h"

namespace dvk::test {
namespace {

// Sends each command through the recording proxy, answers it with a hand-built reply and checks
// what changed in the model and which screen ports ran. The sequence is the same throughout:
// execute() puts the command on the proxy, then replyLast() plays the server and runs the
// command's result handling. State lands in the Player, in the GameObjectManager singleton or in a
// callback, while the ports are lambdas set by a test before the reply, so that their calls can be
// counted. Coin checks build on the 1000 coins that makePlayer() gives.
class EventReplyEffectsTest : public CommandTest {};

// Builds a queue record as the server sends it. The typeid decides which of the player's queues
// the record belongs to, and times is the value the tests read back; the two time fields are fixed
// because no test here checks them.
Value queue(int type, int times) {
    return Value::object(
        {{"typeid", type}, {"times", times}, {"activatetime", 30}, {"updatetime", 10}});
}

// The account fields stand at the top level of this reply, without the "Account" wrapper that
// rewards use. The callback takes no argument, so a caller has to read the new amounts from the
// player.
TEST_F(EventReplyEffectsTest, AResourcePurchaseCopiesTheAccountOntoThePlayer) {
    Player& p = makePlayer();
    bool called = false;
    std::make_shared<BuySouceByCashCommand>(Value::array(), [&] { called = true; })->execute();
    proxy->replyLast(Value::object({{"points", 12}, {"wood", 340}}));
    EXPECT_EQ(p.points, 12);
    EXPECT_EQ(p.wood, 340);
    EXPECT_TRUE(called);
}

// Two places can receive the record: a gift bag's "activity" member goes into activityRecord under
// the command's name, while the "loginactivity" reply goes to the player's own loginActivity().
TEST_F(EventReplyEffectsTest, GiftBagsAndActivitiesKeepTheirRecords) {
    Player& p = makePlayer();
    int closedIcon = 0, giftBagClosed = 0;
    ports.closeActive = [&](int id) { closedIcon = id; };
    ports.closeGiftBag = [&] { ++giftBagClosed; };
    std::make_shared<ActivityGiftBagCommand>("xinshoulibao", 100)->execute();
    proxy->replyLast(
        Value::object({{"reward", Value::object({{"Account", Value::object({{"coin", 25}})}})},
                       {"activity", Value::object({{"got", 1}})}}));
    // The id handed to closeActive is the command's second constructor argument, not something
    // from the reply.
    EXPECT_EQ(closedIcon, 100);
    EXPECT_EQ(giftBagClosed, 1);
    EXPECT_EQ(GameObjectManager::getInstance().activityRecord["xinshoulibao"]["got"].toInt32(), 1);
    // The reward is added to the balance: 1000 + 25 = 1025.
    EXPECT_EQ(p.coin, 1025);
    std::make_shared<ActivityGiftBagCommand>("loginactivity", 2)->execute();
    proxy->replyLast(
        Value::object({{"loginactivity", Value::object({{"loginday", 2}, {"step", "1:1,2:0"}})}}));
    EXPECT_EQ(p.loginActivity()["loginday"].toInt32(), 2);
    // The "activity" member is stored as it comes, so a plain string is kept just as an object is.
    std::make_shared<ActivityCommand>("rank")->execute();
    proxy->replyLast(Value::object({{"activity", "state"}}));
    EXPECT_EQ(GameObjectManager::getInstance().activityRecord["rank"].toString(), "state");
}

// One reply may carry two rewards, and both are paid: 1000 + 10 + 1 = 1011. The icons are
// nevertheless redrawn once per reply, not once per reward.
TEST_F(EventReplyEffectsTest, DailyLoginAppliesBothRewardsAndRedrawsTheIcons) {
    Player& p = makePlayer();
    int redraws = 0;
    ports.refreshActivityIcon = [&] { ++redraws; };
    std::make_shared<DailyLoginCommand>("daily")->execute();
    proxy->replyLast(Value::object(
        {{"daily_record", Value::object({{"updatetime", 5}, {"day", 3}})},
         {"daily_reward", Value::object({{"Account", Value::object({{"coin", 10}})}})},
         {"reward", Value::object({{"Account", Value::object({{"coin", 1}})}})}}));
    EXPECT_EQ(GameObjectManager::getInstance().dailyReward["day"].toInt32(), 3);
    EXPECT_EQ(p.coin, 1011);
    EXPECT_EQ(redraws, 1);
}

// The VIP icon turns to its claimed look only when the last daily claim
// falls on today's whole calendar date in the device's zone.
TEST_F(EventReplyEffectsTest, TheDailyLoginVipIconComparesTheWholeDate) {
    // POSIX zone strings count the offset westwards, so "XYZ-10" is ten hours ahead of UTC, and
    // without a rule for summer time. tzset() makes the C library take up the new value before the
    // first local time is computed.
    setenv("TZ", "XYZ-10", 1);
    tzset();
    GameSession::setActiveSession(std::make_shared<GameSession>(
        Value::object({{"uid", "device-1"}, {"openvip", "open"}, {"language", "en"}})));
    makePlayer();
    // Turns a local date and hour of 2027 into wall-clock milliseconds. tm counts years from 1900
    // and months from 0, hence the two subtractions, and tm_isdst = -1 leaves the question of
    // summer time to mktime.
    auto localMs = [](int month, int day, int hour) {
        std::tm tm{};
        tm.tm_year = 2027 - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000;
    };
    // The reply gives the claim time in seconds while the test clock runs in milliseconds, so the
    // value is divided back by 1000.
    const double claimed = localMs(3, 3, 23) / 1000;
    struct Case {
        const char* when;
        double now;
        int skins;
    };
    // The first case is one minute after the claim, 23:01 on the same day, and expects the claimed
    // look. The 3 April case has the same day of the month and the same hour as the claim, so
    // comparing the day number alone would wrongly change the icon.
    for (const Case& c : {Case{"3 March", localMs(3, 3, 23) + 60000, 1},
                          Case{"4 March", localMs(4, 4, 0) + 60000, 0},
                          Case{"3 April", localMs(4, 3, 23), 0}}) {
        SCOPED_TRACE(c.when);
        int skins = 0;
        // The port is set again in each round because it captures that round's own counter by
        // reference.
        ports.changeActivityIconSkin = [&](const std::string& skin, const std::string& icon) {
            EXPECT_EQ(skin, "dvk.gameUI.ActivityVIPR");
            EXPECT_EQ(icon, "ActivityVIP");
            ++skins;
        };
        // The clock is set before the command runs, so that "today" is the case's date when the
        // reply is handled.
        runtime.clock().setWall(c.now);
        std::make_shared<DailyLoginCommand>("vipdaily")->execute();
        proxy->replyLast(Value::object({{"daily_record", Value::object({{"updatetime", claimed}})}}));
        EXPECT_EQ(skins, c.skins);
    }
    // The zone belongs to the whole process; left in place, it would shift the local dates of
    // tests that run later.
    unsetenv("TZ");
    tzset();
}

// The "user_horse_race" member is unwrapped: horseRaceInfo holds its content directly.
TEST_F(EventReplyEffectsTest, TheRaceStateIsKept) {
    std::make_shared<HorseRacingCommand>("get")->execute();
    proxy->replyLast(Value::object({{"user_horse_race", Value::object({{"horse_tickets", 2}})}}));
    EXPECT_EQ(GameObjectManager::getInstance().horseRaceInfo["horse_tickets"].toInt32(), 2);
}

TEST_F(EventReplyEffectsTest, TimeQueuesOfTrainingAndGear) {
    Player& p = makePlayer();
    Value got;
    std::make_shared<TrainingPetCommand>(Value::object({{"act", "racing"}, {"petid", "910101"}}),
                                         [&](const Value& r) { got = r; })
        ->execute();
    proxy->replyLast(Value::object({{"usertimequeueone", queue(3, 4)}}));
    // Stops the test if the queue was not created, since the next line dereferences it. The
    // player's queue is found by the record's typeid, here 3.
    ASSERT_TRUE(p.getPlayerTimeQueueById(3));
    EXPECT_EQ(p.getPlayerTimeQueueById(3)->times, 4);
    // The callback receives the whole reply, not just the queue record.
    EXPECT_TRUE(got.has("usertimequeueone"));

    std::make_shared<TrainingPetCommand>(Value::object({{"act", "racing"}}), nullptr)->execute();
    proxy->replyLast(Value::object());
    EXPECT_EQ(p.getPlayerTimeQueueById(3)->times, 4)
        << "a reply without the record leaves the queue";

    // The three ports write into one list, so their order is checked as well as their number.
    std::vector<std::string> calls;
    auto& s = ports;
    s.strengthenUpdatetime = [&] { calls.push_back("updatetime"); };
    s.strengthenIsSuccess = [&](bool ok) { calls.push_back(ok ? "success" : "failure"); };
    s.showStrengthenPopup = [&] { calls.push_back("popup"); };
    auto strengthen = std::make_shared<UpdateEquipmentCommand>("strengthen", Value::array(),
                                                               Value::array(), Value("9"));
    EXPECT_EQ(strengthen->updateQuest().size(), 1u)
        << "the strengthening's record is sent by the manager and rides with the command too";
    strengthen->execute();
    // Checked between execute() and the reply: the strengthening is reported when it is sent,
    // whatever the server answers. The "9" is the command's last constructor argument.
    EXPECT_EQ(quests.back(), "QiangHuaZhuanBei|9|1|report");
    proxy->replyLast(Value::object({{"usertimequeueone", queue(1, 2)}, {"suc", "1"}}));
    EXPECT_EQ(p.getPlayerTimeQueueById(1)->times, 2);
    std::make_shared<UpdateEquipmentCommand>("gettimequeue", Value::array(), Value::array())
        ->execute();
    proxy->replyLast(Value::object({{"usertimequeueone", queue(1, 3)}}));
    // The strengthening refreshes the time, tells the outcome and then opens the popup;
    // "gettimequeue" adds nothing but the last "updatetime".
    EXPECT_EQ(calls, (std::vector<std::string>{"updatetime", "success", "popup", "updatetime"}));
    EXPECT_EQ(p.getPlayerTimeQueueById(1)->times, 3);
    // A reply without the queue takes the loading mask down and opens nothing.
    log.clear();
    std::make_shared<UpdateEquipmentCommand>("gettimequeue", Value::array(), Value::array())
        ->execute();
    proxy->replyLast(Value::object({{"other", 1}}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "hideLoading"), 1);
    // Still the four calls from before, so the reply without a queue reached none of the three
    // ports.
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(p.getPlayerTimeQueueById(1)->times, 3);
}

// The same reply is given to an arena fight and to a pillage. The arena takes the winner from it
// and leaves the pet alone, whereas the pillage also applies the pet's experience.
TEST_F(EventReplyEffectsTest, FightsApplyWhatTheirKindReads) {
    Player& p = makePlayer();
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    p.addPets(pet);
    // This variable stands in for the scene's battle type: one port reads it and the other writes
    // it, so a change made by a command is seen by later reads.
    int type = 3;
    Value winner;
    auto& s = ports;
    s.battleType = [&] { return type; };
    s.setBattleType = [&](int t) { type = t; };
    s.setBattleWinner = [&](const Value& w) { winner = w; };
    Value fight = Value::object(
        {{"userPet", Value::array({Value::object({{"itemid", "910101"}, {"exp", 70}})})},
         {"winer", Value::object({{"winer", "defenser"}})}});
    std::make_shared<LoadPVPCommand>("5", nullptr, Value::array())->execute();
    proxy->replyLast(fight);
    EXPECT_EQ(pet->exp, 0) << "the arena applies no pet experience";
    EXPECT_EQ(winner["winer"].toString(), "defenser");
    Value reply;
    std::make_shared<PillageCommand>(5, Value::array(), [&](const Value& r) {
        reply = r;
    })->execute();
    // The pillage has switched the battle type from 3 to 11 by itself, before the reply arrives.
    EXPECT_EQ(type, 11);
    proxy->replyLast(fight);
    EXPECT_EQ(pet->exp, 70);
    EXPECT_TRUE(reply.has("winer"));
}

// An empty reply counts as success here: the callback runs, and hiding the busy screen is the last
// thing logged.
TEST_F(EventReplyEffectsTest, FormationSavesHideTheBusyScreen) {
    bool called = false;
    std::make_shared<UpdateZhenFaCommand>(1, "upgrade", [&] { called = true; })->execute();
    proxy->replyLast(Value::object());
    EXPECT_TRUE(called);
    EXPECT_EQ(log.back(), "hideLoading");
}

TEST_F(EventReplyEffectsTest, AHarvestTellsWhetherItWasPerfect) {
    makePlayer();
    auto farm = std::make_shared<PlayerBuilding>();
    farm->setItemid("220001");
    // Starts as false, so the true checked at the end can only have come through the callback.
    bool perfect = false;
    std::make_shared<HarvestBuildingCommand>(viewOf(MapObjectRef::Kind::Building, farm),
                                             [&](PlayerBuilding&, bool p) { perfect = p; })
        ->execute();
    proxy->replyLast(Value::object({{"perfect", true}}));
    EXPECT_TRUE(perfect);
}

// The reward comes on top of the balance, 1000 + 5 = 1005, and the exchange screen is rebuilt once
// for the reply.
TEST_F(EventReplyEffectsTest, AnExchangeAppliesItsRewardAndRedraws) {
    Player& p = makePlayer();
    p.assignGamble(
        Value::array({Value::object({{"gambleid", 2}, {"reward_num", 5}, {"times", 1}})}));
    int redraws = 0;
    ports.initGambleExchange = [&] { ++redraws; };
    std::make_shared<GambleCommand>("exchange", Value::array(), 3)->execute();
    proxy->replyLast(Value::object(
        {{"gamble",
          Value::array({Value::object({{"gambleid", 2}, {"reward_num", 1}, {"times", 1}})})},
         {"reward", Value::object({{"Account", Value::object({{"coin", 5}})}})}}));
    EXPECT_EQ(p.coin, 1005);
    EXPECT_EQ(redraws, 1);
}

}  // namespace
}  // namespace dvk::test
