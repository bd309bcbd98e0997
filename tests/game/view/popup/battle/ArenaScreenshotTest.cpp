// The arena filled from the gateway's own answer: a ladder of eight players
// and the NPC neighbour, the four opponents just above the last player, his
// reward row and countdown, and one fight used today.

#include "ArenaReplyFixture.h"
#include "FormationEditorStage.h"
#include "GameContext.h"
#include "GameService.h"
#include "Screenshot.h"
#include "game/view/popup/battle/ArenaPopup.h"

namespace dvk::test {
namespace {

// Joins the popup to a real gateway service inside the test process: the service computes the
// reply, and the recording proxy hands it to the popup. The picture thus depends on both sides
// agreeing on the reply's fields.
class ArenaPicture : public FormationEditorStage {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        FormationEditorStage::SetUp();
        AppConfig::text.populate(
            "Arena=Arena\nArenaTop=Rank\nLevel=Level\nCurrentRank=Your rank\n"
            "TheArenaRewards=Reward\nArenaTime=Settles in\nChallengingTimes=Fights left\n"
            "pvp_more_count=One more\nclose=Close\ntimeDay=day\ntimeHour=h\ntimeMinute=min\n"
            "timeSencond=s\n");
        // A fatal failure in SetUp makes gtest skip the test body, so nothing runs on rules that
        // did not load.
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        gateway::GameSettings settings;
        // The gateway reads the same clock as the popup, turned from milliseconds into seconds, so
        // today's entries and the settlement time mean the same to both.
        settings.now = [] {
            return static_cast<std::int64_t>(DateUtil::getDatabaseMillisForRightNow() / 1000);
        };
        service = std::make_unique<gateway::GameService>(store, rules, settings);
    }
    void TearDown() override {
        FormationEditorStage::TearDown();
        unsetenv("TZ");
        tzset();
    }
    // A new player on the gateway; his game uid.
    std::string logIn(const std::string& uid) {
        // The game uid is left blank because the player has none yet; the login reply supplies it.
        auto r = service->handle({uid, "", "Login", Value::array()});
        EXPECT_TRUE(r.ok) << r.errorMsg;
        return r.data["gameuid"].toString();
    }

    // Declared before the service, so they are destroyed after it.
    gateway::RuleData rules;
    gateway::GameStore store{""};
    std::unique_ptr<gateway::GameService> service;
};

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(ArenaPicture, TheArenaFilledFromTheGateway) {
    std::string me;
    // Each login overwrites `me`, so it ends as the game uid of "arena-picture-7", the last to
    // join. The request below must name that same login.
    for (int i = 0; i < 8; ++i) me = logIn("arena-picture-" + std::to_string(i));
    const double now = std::floor(DateUtil::getDatabaseMillisForRightNow() / 1000);
    // Written straight into the store to avoid playing a fight. The entry is stamped with the
    // current time, so it counts as today's and leaves 5 - 1 = 4.
    store.saveRecord(
        std::stoll(me), "pvpInfo",
        Value::object(
            {{"allow_enter_count", 5}, {"today_enter_count", 1}, {"last_enter_time", now}}));
    // The answer is computed before the popup opens and handed over once the popup has sent its
    // own request.
    auto reply =
        service->handle({"arena-picture-7", me, "getPVPInfo",
                         Value::array({Value::object({{"act", ""}, {"pet_dataids", ""}})})});
    ASSERT_TRUE(reply.ok) << reply.errorMsg;

    ArenaPopup::open();
    frames(1);
    ASSERT_EQ(proxy->names().back(), "getPVPInfo");
    proxy->replyLast(reply.data);
    frames(3);
    ArenaPopup& arena = *ArenaPopup::instance();
    // Eight logins and the NPC make nine rows.
    EXPECT_EQ(arena.topRows().size(), 9u);
    EXPECT_FALSE(arena.opponentPanels()[3]->getChild<TextField>("t1")->text().empty());
    EXPECT_EQ(arena.countPanel()->getChild<TextField>("t2")->text(), "4");
    EXPECT_TRUE(testing::matchesScreenshot(stage, "arena/filled", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
