// The gateway's quests: the player's records in GetUserQuest, progress for
// offered quests only (capped at the target), completion only with every
// task done, its rewards and the quests it opens, and damaged parameters.
#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Sends quest commands for one player and reads progress back through GetUserQuest, so the tests
// see what a client would be told, while coins and essence are read from the store. Progress
// reaches the service in two ways, by quest/Update or as records attached to some other command,
// and both are tried. Completion then depends on that progress, so the order of calls inside a
// test matters.
class GameQuestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        // Quests come from a file of their own, loaded into the same rules before the service is
        // built.
        ASSERT_TRUE(rules.loadQuests(std::string(DVK_SOURCE_DIR) + "/assets/quest/quest.xml"));
        GameSettings settings;
        settings.now = [] { return std::int64_t{1767225600}; };
        // The first test expects this step back from GetUserQuest for a player who has saved none.
        settings.newPlayerTutorialStep = 90107;
        service = std::make_unique<GameService>(store, rules, settings);
        auto r = call("Login", Value::object({{"snsname", "Anna"}}));
        ASSERT_TRUE(r.ok);
        gameuid = r.data["gameuid"].toString();
    }
    // Undefined parameters send an empty list and anything else a list of one, so a command
    // without parameters differs from one given an empty object. The quest records travel beside
    // the parameters, in the request itself.
    GameResult call(const std::string& name, Value params = Value(), Value updateQuest = {}) {
        Value list = params.isUndefined() ? Value::array() : Value::array({params});
        GameRequest request{"device-9", gameuid, name, list};
        request.updateQuest = updateQuest;
        return service->handle(request);
    }
    // The progress of a quest's task as GetUserQuest answers it (-1: no record).
    std::int64_t progress(const std::string& quest, const std::string& task) {
        // Each call sends a GetUserQuest request of its own, so the answer reflects the state at
        // that moment.
        Value list = call("GetUserQuest").data["quest"];
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]["questId"].toString() == quest)
                for (std::size_t t = 0; t < list[i]["tasks"].size(); ++t)
                    if (list[i]["tasks"][t]["taskId"].toString() == task)
                        return list[i]["tasks"][t]["is_complete"].toInt32();
        // Also reached when the quest has a record but not this task. Being negative, it cannot be
        // mistaken for a record with no progress yet.
        return -1;
    }
    PlayerRecord player() { return *store.playerByUid("device-9"); }
    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string gameuid;
};

TEST_F(GameQuestTest, ANewPlayerHasTheSavedStepAndNoQuestRecords) {
    auto r = call("GetUserQuest");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.data["tutorial"]["stepid"].toInt32(), 90107);
    EXPECT_EQ(r.data["quest"].size(), 0u);
    EXPECT_TRUE(call("UpdateUserTutorial", Value::object({{"stepid", 90103}})).ok);
    // The step moves to a lower number than the one before, and the saved value is still answered
    // as sent.
    EXPECT_EQ(call("GetUserQuest").data["tutorial"]["stepid"].toInt32(), 90103);
}

TEST_F(GameQuestTest, ProgressCountsForOfferedQuestsOnlyAndStopsAtTheTarget) {
    auto update = [&](const char* quest, int complete) {
        return call("quest/Update", Value::object({{"questId", quest},
                                                   {"taskId", "1"},
                                                   {"complete", complete},
                                                   {"itemId", ""},
                                                   {"isbycash", false}}));
    };
    // Sends 5 for a task whose target is 1; the stored progress must be 1, not 5.
    EXPECT_TRUE(update("10002", 5).ok);
    EXPECT_EQ(progress("10002", "1"), 1) << "capped at complete";
    auto refused = update("10020", 1);
    EXPECT_FALSE(refused.ok) << "10020 needs 10002 closed";
    EXPECT_EQ(refused.errorCode, kErrInvalidState);
    // The refused update must not leave a record behind, not even one at 0.
    EXPECT_EQ(progress("10020", "1"), -1);
    // Records carried in a command's metadata count the same way.
    call("LoadWallRoad", Value(),
         Value::array({Value::object({{"questId", "10020"}, {"taskId", "1"}, {"is_complete", 1}}),
                       Value::object({{"questId", "nope"}, {"taskId", "1"}, {"is_complete", 1}}),
                       Value("junk")}));
    // The attached records named a quest not yet offered, an unknown quest and a plain text; the
    // first must still have no record.
    EXPECT_EQ(progress("10020", "1"), -1);
}

TEST_F(GameQuestTest, CompletionNeedsEveryTaskAndPaysOnce) {
    // No progress has been made yet, so a known and offered quest is refused for its state, not as
    // unknown.
    auto refused = call("quest/Complete", Value::object({{"questId", "10002"}}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.errorCode, kErrInvalidState);
    // The progress arrives attached to an unrelated command, which shows that this way really
    // counts when the quest is offered.
    call(
        "LoadWallRoad", Value(),
        Value::array({Value::object({{"questId", "10002"}, {"taskId", "1"}, {"is_complete", 1}})}));
    // Taken after the progress and just before completion, so the differences below are the reward
    // alone: 500 coins and 50 essence.
    const auto before = player();
    auto done = call("quest/Complete", Value::object({{"questId", "10002"}}));
    ASSERT_TRUE(done.ok) << done.errorMsg;
    EXPECT_EQ(player().coin, before.coin + 500);
    EXPECT_EQ(player().essence, before.essence + 50);
    EXPECT_EQ(done.data["questId"].toString(), "10002");
    // The closed quest comes first in the reply; the size is a lower bound because quests it opens
    // may follow.
    ASSERT_GE(done.data["quest"].size(), 1u);
    EXPECT_EQ(done.data["quest"][0]["finished"].toInt32(), 1);
    // The same request again must be refused and leave the coins at one reward, 500 above the
    // start.
    auto again = call("quest/Complete", Value::object({{"questId", "10002"}}));
    EXPECT_FALSE(again.ok) << "a closed quest is not offered";
    EXPECT_EQ(player().coin, before.coin + 500);
}

TEST_F(GameQuestTest, DamagedParametersGetACodeAndChangeNothing) {
    struct Case {
        const char* name;
        const char* command;
        Value params;
        int code;
    };
    // The codes tell the cases apart: a missing or non-numeric field is a bad request, a quest
    // without a row is an unknown object, and an unknown task of a known quest is an invalid
    // state.
    const std::vector<Case> cases = {
        {"no quest id", "quest/Complete", Value::object(), kErrBadRequest},
        {"an unknown quest", "quest/Complete", Value::object({{"questId", "4242"}}),
         kErrUnknownObject},
        {"no task", "quest/Update", Value::object({{"questId", "10002"}, {"complete", 1}}),
         kErrBadRequest},
        {"a text count", "quest/Update",
         Value::object({{"questId", "10002"}, {"taskId", "1"}, {"complete", "lots"}}),
         kErrBadRequest},
        {"an unknown task", "quest/Update",
         Value::object({{"questId", "10002"}, {"taskId", "9"}, {"complete", 1}}), kErrInvalidState},
        {"an unknown quest update", "quest/Update",
         Value::object({{"questId", "4242"}, {"taskId", "1"}, {"complete", 1}}), kErrUnknownObject},
    };
    const auto before = player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = call(c.command, c.params);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_FALSE(r.errorMsg.empty());
    }
    // Checked once after all cases: a new player has no records, so a single one here means that a
    // refused request stored something.
    EXPECT_EQ(call("GetUserQuest").data["quest"].size(), 0u);
    EXPECT_EQ(player().coin, before.coin);
}

}  // namespace
}  // namespace dvk::gateway
