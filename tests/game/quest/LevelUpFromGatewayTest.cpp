// A level rise in the running program against dvk-gateway: the main
// building's harvest lifts a player past two levels at once (the game
// database of this run ends levels 1 and 2 at 2 and 4 experience), the
// program grants both levels' rewards and plays one level-up effect, and
// the gateway pays the same rows, so that both sides keep the same coins,
// experience and level; a level the client learns from a load is taken as
// paid. Beside it, the program's quest screens opening a quest by
// themselves after a banner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/GatewayProcess.h"
#include "../../support/ProgramRoot.h"
#include "../road/GatewayStateFile.h"
#include "../road/RepliesWithinTheTurn.h"
#include "../road/RoadSteps.h"
#include "game/GameRootView.h"
#include "game/control/GameController.h"
#include "game/control/proxy/CommandController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/quest/Quest.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/LevelUpPopup.h"
#include "game/view/popup/QuestPopup.h"
#include "game/view/popup/QuestScreenHost.h"
#include "iso/Map.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;
using testing::RoadSteps;

// The sample database with levels 1 and 2 ending at 2 and 4 experience.
std::string shortLevels(const fs::path& database) {
    std::ifstream in(database);
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"<Level id=\"1\" levelupexp=\"100\"",
                                              "<Level id=\"1\" levelupexp=\"2\""},
          {"<Level id=\"2\" levelupexp=\"300\"", "<Level id=\"2\" levelupexp=\"4\""}}) {
        const auto at = xml.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no " << from << " in " << database;
            continue;
        }
        xml.replace(at, from.size(), to);
    }
    std::ofstream(database) << xml;
    return database.string();
}

class LevelUpFromGatewayTest : public ::testing::Test {
protected:
    static constexpr const char* kUid = "level-up-player";

    LevelUpFromGatewayTest()
        : root_(test::freshProgramRoot("dvk-level-up")),
          // The client reads the same changed database from the gateway's assets.
          gateway_({"--assets", (root_ / "assets").string() + ":" + DVK_ART_DIR, "--clock",
                    "requests", "--state", (root_ / "state.sqlite").string(), "--database",
                    shortLevels(root_ / "assets/database.local.xml"), "--new-player-step",
                    "90107"}),
          state_((root_ / "state.sqlite").string()) {}
    ~LevelUpFromGatewayTest() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string settingsFile() const {
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings");
        std::stringstream text;
        text << in.rdbuf() << "\nasset_host = " << gateway_.url("") << "\n";
        const fs::path path = root_ / "start.settings";
        std::ofstream(path) << text.str();
        return path.string();
    }
    bool idle() const {
        auto& commands = CommandController::getInstance();
        auto* proxy = dynamic_cast<SpecialGameServerProxy*>(commands.proxy());
        return commands.waitingCount() == 0 && commands.requestQueueSize() == 0 &&
               (!proxy || !proxy->hasActiveRequest()) && curl_.running() == 0;
    }
    bool homeShown() const {
        GameController& c = parts_->controller;
        return c.targetPlayer() && !parts_->game->areaLoadingScreen().visible() &&
               !c.objects().loading() && !c.map().buildings().empty() && idle();
    }
    static Player& player() { return *GameObjectManager::getInstance().activePlayer(); }
    GameIsoPlayerBuilding* mainBuilding() const {
        for (const auto& b : parts_->controller.map().buildings())
            if (auto* v = static_cast<GameIsoPlayerBuilding*>(b.get());
                v->modelPtr()->itemid() == "200001")
                return v;
        return nullptr;
    }
    // A press and a release over the middle of the building's footprint.
    void touch(const iso::IsoMapEntity& e) {
        const GridPoint g = e.gridPoint();
        const iso::Pt3 a = iso::Map::gridToScreen(g);
        const iso::Pt3 b = iso::Map::gridToScreen({g.x + e.gridWidth(), g.y + e.gridLength()});
        const Point p = parts_->homeMap.stage()->scene()->container()->localToGlobal(
            {(a.x + b.x) / 2, (a.y + b.y) / 2});
        parts_->stage.injectMouseMove(p.x, p.y);
        parts_->stage.injectMouseDown(p.x, p.y);
        parts_->stage.injectMouseUp(p.x + 2, p.y + 1);
    }
    void run() {
        DvkProgram program;
        program.onStartupComplete = [this](ProgramParts& running) {
            parts_ = &running;
            road_.start();
        };
        const int status =
            program.run(DVK_EXE_PATH, {"--headless", "--size", "1024x768", "--root", root_.string(),
                                       "--settings", settingsFile(), "--gateway",
                                       gateway_.url("/dvk/ipad_server/www/amf/gateway.php"),
                                       "--uid", kUid, "--seconds", "7200"});
        EXPECT_EQ(status, DvkProgram::EXIT_OK);
        EXPECT_TRUE(road_.finished()) << road_.done().size() << " steps done";
    }

    fs::path root_;
    ScopedVirtualRuntime runtime_;
    net::CurlHttpTransport curl_{Runtime::loop()};
    net::HttpTransport::Scoped transport_{curl_};
    testing::RepliesWithinTheTurn answers_{curl_};
    GatewayProcess gateway_;
    testing::GatewayStateFile state_;
    RoadSteps road_;
    ProgramParts* parts_ = nullptr;
};

TEST_F(LevelUpFromGatewayTest, AHarvestPastTwoLevelsGrantsBothOnBothSidesWithOneEffect) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    struct Before {
        std::int32_t coin = 0, ruby = 0;
    };
    auto before = std::make_shared<Before>();
    auto effects = std::make_shared<std::size_t>(0);
    road_.step(
        "home with the main building producing", [&] { return homeShown() && mainBuilding(); },
        [&] {
            EXPECT_EQ(player().level(), 1);
            EXPECT_EQ(player().exp, 0);
            // The main building's product takes an hour.
            runtime_.clock().advance(3600 * 1000 + 1000);
        });
    road_.step(
        "the main building is ready and harvested",
        [&] {
            GameIsoPlayerBuilding* b = mainBuilding();
            return b && b->modelPtr()->state() == PlayerBuilding::HARVESTABLE &&
                   b->buildingStatusString() == GameIsoPlayerBuilding::HARVEST_PLATE && idle();
        },
        [&] {
            *before = {player().coin, player().ruby()};
            touch(*mainBuilding());
        });
    road_.step(
        "the harvest's experience lifts the player to level 3",
        [&] {
            // The effect is counted while it plays, right after the rise.
            if (player().level() == 3 && *effects == 0)
                *effects = LevelUpPopup::instance()->playing();
            // Done once the reply is in and the harvest's drops have landed.
            return player().level() == 3 && idle() && LootManager::getInstance().drops().empty();
        },
        [&] {
            EXPECT_EQ(*effects, 1u) << "one effect for the two levels";
            EXPECT_EQ(LevelUpPopup::instance()->parent(), parts_->rootView->cursorContainer.get())
                << "in the top-most layer";
            EXPECT_EQ(player().exp, 5);
            // 100 coins of the harvest, 100 of level 2 and 200 of level 3.
            EXPECT_EQ(player().coin, before->coin + 400);
            EXPECT_EQ(player().ruby(), before->ruby + 5) << "level 3's ore of slot gem0";
            const auto kept = state_.player(kUid);
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->level, 3);
            EXPECT_EQ(kept->exp, player().exp);
            EXPECT_EQ(kept->coin, player().coin) << "the gateway paid the same rows";
            EXPECT_NE(state_.ores(kept->gameuid).find("\"ruby\":" + std::to_string(player().ruby())),
                      std::string::npos)
                << "the gateway paid the ore too: " << state_.ores(kept->gameuid);
            // Raised in the gateway's state, as an operator would, then loaded.
            state_.setExperience(kUid, 1600, 6);
            parts_->controller.goHome();
        });
    road_.step(
        "a level learned from a load is taken as paid",
        [&] { return homeShown() && player().level() == 6; },
        [&] {
            const auto kept = state_.player(kUid);
            ASSERT_TRUE(kept);
            EXPECT_EQ(player().exp, 1600);
            EXPECT_EQ(kept->coin, player().coin) << "no level reward on the client alone";
            EXPECT_EQ(kept->points, player().points);
            EXPECT_EQ(kept->essence, player().essence);
        });
    run();
}

// The program's wiring of the quest screens' host: after the banner of a
// quest without chapter, a quest that opens by itself opens its NPC's quest
// screen; the HUD has no population display, so quest 10008's accept
// points at nothing.
TEST_F(LevelUpFromGatewayTest, AfterABannerAQuestThatOpensByItselfOpensItsScreen) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    road_.step(
        "home with the farm quest offered",
        [&] { return homeShown() && parts_->quests.inShowingQuest("10002"); },
        [&] {
            QuestScreenHost& host = QuestScreenHost::get();
            ASSERT_TRUE(host.populationText);
            EXPECT_FALSE(host.populationText());
            Quest* farm = parts_->quests.getQuestById("10002");
            ASSERT_TRUE(farm);
            EXPECT_FALSE(farm->autoOpen) << "offered from the start";
            ASSERT_TRUE(host.checkAuto);
            host.checkAuto();
            EXPECT_FALSE(QuestPopup::built() &&
                         DialogManager::getInstance().holds(&QuestPopup::instance()));
            farm->autoOpen = true;  // as for a quest offered later
            host.checkAuto();
            ASSERT_TRUE(QuestPopup::built());
            EXPECT_TRUE(DialogManager::getInstance().holds(&QuestPopup::instance()));
            ASSERT_TRUE(QuestPopup::instance().quest());
            EXPECT_EQ(QuestPopup::instance().quest()->id(), "10002");
            EXPECT_FALSE(farm->autoOpen) << "it opens once";
        });
    run();
}

}  // namespace
}  // namespace dvk
