// The activity sequencer: entries run in turn as each reports its finish,
// the lookups by name act on the first entry of a name, the race routine
// opens the race screen only when the server says so and moves on at once,
// the ranking notice shows at most once a calendar day, and the promotion's
// refusal moves the sequence on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "../MemoryStore.h"
#include "game/activity/ActivityManager.h"
#include "game/model/player/Player.h"
#include "so/GameShareObjectStorage.h"
#include "so/IShareObjectManager.h"

namespace dvk::test {
namespace {

constexpr double kDayMs = 86400000;

class ActivityManagerTest : public CommandTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        CommandTest::SetUp();
        auto owned = std::make_unique<MemoryStore>();
        store = owned.get();
        GameShareObjectStorage::installInstance(std::move(owned));
        ActivityManager::destroyInstance();
        ports.finishActivity = [this](const std::string& name) {
            opened.push_back("finish:" + name);
            manager().finish(name);
        };
        ports.queuePromotion = [this](const Value& res) {
            opened.push_back("promotion:" + std::to_string(res["money"].toInt32()));
        };
        manager().setScreens({[this](const Value& reply) {
                                  opened.push_back("race:" +
                                                   std::to_string(reply["loginday"].toInt32()));
                              },
                              [this] { opened.push_back("rank"); }});
    }
    void TearDown() override {
        ActivityManager::destroyInstance();
        GameShareObjectStorage::destroyInstance();
        CommandTest::TearDown();
    }
    static ActivityManager& manager() { return ActivityManager::instance(); }
    // An entry that records its start.
    void record(const std::string& name, const std::string& mark) {
        manager().addEntry(name, [this, mark] { opened.push_back(mark); });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : manager().entries()) out.push_back(e.actName);
        return out;
    }

    MemoryStore* store = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ActivityManagerTest, AnEmptyListStartsNothingAndAnswersNoName) {
    manager().start();
    for (const char* name : {"horseRace", "activityRank", "promotion", "dailyLogin", "other"}) {
        EXPECT_FALSE(manager().doAction(name)) << name;
        manager().finish(name);
    }
    EXPECT_TRUE(manager().entries().empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(proxy->sent.empty());
}

TEST_F(ActivityManagerTest, EntriesRunInTurnAndTheLookupsActOnTheFirstOfAName) {
    record("a", "a1");
    record("b", "b");
    record("a", "a2");
    manager().start();
    EXPECT_EQ(opened, std::vector<std::string>{"a1"});
    // doAction runs the first of the name and leaves the list as it is.
    EXPECT_TRUE(manager().doAction("a"));
    EXPECT_EQ(opened.back(), "a1");
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "a"}));
    // An unknown name changes nothing.
    manager().finish("c");
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "a"}));
    // finish removes the first of the name and starts the new first one.
    manager().finish("a");
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(opened.back(), "b");
    manager().finish("b");
    EXPECT_EQ(opened.back(), "a2");
    // The last entry's finish empties the list and starts nothing.
    opened.clear();
    manager().finish("a");
    EXPECT_TRUE(manager().entries().empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(ActivityManagerTest, TheNamedRoutinesAreListedAndAnUnknownNameIsNot) {
    for (const char* name : {"horseRace", "activityRank", "promotion", "dailyLogin", "gamble"})
        manager().addActivity(name);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"horseRace", "activityRank", "promotion", "dailyLogin"}));
    // "dailyLogin" does nothing: it stays first until its board reports it.
    manager().finish("horseRace");
    manager().finish("activityRank");
    manager().finish("promotion");
    const std::size_t sent = proxy->sent.size();
    manager().start();
    EXPECT_EQ(proxy->sent.size(), sent);
    EXPECT_EQ(names(), std::vector<std::string>{"dailyLogin"});
}

TEST_F(ActivityManagerTest, TheRaceRoutineTakesTheLoginDaysAndOpensTheScreenOnlyWhenTold) {
    Player& player = makePlayer();
    struct Case {
        const char* what;
        Value reply;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"told to pop up (any value)",
         Value::object({{"loginday", 2}, {"lastlogintime", 1767225000}, {"has_popup", 0}}),
         {"race:2"}},
        {"not told", Value::object({{"loginday", 3}, {"lastlogintime", 1767225100}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        manager().addActivity("horseRace");
        record("next", "next");
        manager().start();
        ASSERT_EQ(proxy->names().back(), "HorseRacing");
        EXPECT_EQ(proxy->command(proxy->sent.size() - 1)->params()[0]["act"].toString(), "get");
        proxy->replyLast(c.reply);
        EXPECT_EQ(player.loginday, c.reply["loginday"].toInt32());
        EXPECT_EQ(player.lastlogintime, c.reply["lastlogintime"].toInt32());
        // The next activity starts at once, whether or not the screen opened.
        std::vector<std::string> expected = c.opened;
        expected.push_back("next");
        EXPECT_EQ(opened, expected);
        EXPECT_EQ(names(), std::vector<std::string>{"next"});
        manager().finish("next");
    }
}

TEST_F(ActivityManagerTest, TheRankingNoticeShowsAtMostOnceACalendarDay) {
    // The clock on 5 January 2026, 12:00 in the device's zone (UTC here).
    runtime.advance(4.5 * kDayMs);
    const double now = DateUtil::getDatabaseMillisForRightNow();
    const double fifthOfDecember = now - 31 * kDayMs;
    struct Case {
        const char* what;
        Value stored;
        bool shown;
    };
    const Case cases[] = {
        {"never shown", Value(), true},
        {"stored 0", Value(0), true},
        {"earlier the same day", Value(now - 3600000), false},
        {"the same day of the month before", Value(fifthOfDecember), true},
        {"the day before", Value(now - kDayMs), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        store->values.clear();
        if (!c.stored.isUndefined()) store->values[ActivityManager::RANK_SHOWN_KEY] = c.stored;
        manager().addActivity("activityRank");
        record("next", "next");
        manager().start();
        if (c.shown) {
            EXPECT_EQ(opened, std::vector<std::string>{"rank"});
            EXPECT_EQ(store->values[ActivityManager::RANK_SHOWN_KEY].toNumber(), now);
            // The notice's closing reports it and the next one starts.
            manager().finish("activityRank");
            EXPECT_EQ(opened.back(), "next");
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{"next"});
            EXPECT_EQ(store->values[ActivityManager::RANK_SHOWN_KEY].toNumber(),
                      c.stored.toNumber());
        }
        EXPECT_EQ(names(), std::vector<std::string>{"next"});
        manager().finish("next");
    }
}

TEST_F(ActivityManagerTest, APromotionRefusedMovesOnAndOneGrantedQueuesItsScreen) {
    manager().addActivity("promotion");
    record("next", "next");
    manager().start();
    ASSERT_EQ(proxy->names().back(), "PromotionAPI");
    proxy->replyLast(Value::object({{"res", Value::object({{"error", 1}})}}));
    EXPECT_EQ(opened, (std::vector<std::string>{"finish:promotion", "next"}));

    opened.clear();
    manager().finish("next");
    manager().addActivity("promotion");
    manager().start();
    proxy->replyLast(Value::object({{"res", Value::object({{"error", "0"}, {"money", 30}})}}));
    // The screen is queued; the sequence waits for its closing.
    EXPECT_EQ(opened, std::vector<std::string>{"promotion:30"});
    EXPECT_EQ(names(), std::vector<std::string>{"promotion"});
}

}  // namespace
}  // namespace dvk::test
