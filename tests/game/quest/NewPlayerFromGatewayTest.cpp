// The quests and the tutorial of a player's start, through the running
// program against dvk-gateway: a new player sees the first tutorial step's
// speech along the bottom of the island, and the steps he reaches are saved
// in the gateway's state; a player past the tutorial gets his quests at
// once, the farm quest first.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/GatewayProcess.h"
#include "../../support/ProgramRoot.h"
#include "../road/RepliesWithinTheTurn.h"
#include "../road/RoadSteps.h"
#include "game/Game.h"
#include "game/business/AbstractAmfCommand.h"
#include "game/control/GameController.h"
#include "game/control/proxy/CommandController.h"
#include "game/model/battle/BattleReply.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/util/AppConfig.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/popup/NpcDialogPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/error/ServerErrorPopup.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/net/CurlHttpTransport.h"
#include "so/GameShareObjectStorage.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;
using testing::RoadSteps;

// Runs the whole program headless against a real gateway process and checks a player's first
// minutes from both sides. A test queues its steps in road_, each with a name, a condition to wait
// for and an action, and then calls run(), which starts them once the program is up. The actions
// look at the running program through parts_ and at the gateway's database through savedStep().
// Both sides work in one fresh directory, which the destructor removes.
class NewPlayerFromGatewayTest : public ::testing::Test {
protected:
    static constexpr const char* kUid = "quest-start-player";

    // The derived fixture passes extra gateway options here, and they are appended to the common
    // ones. The lambda uses root_ and statePath() while the object is still being built, which
    // works because root_ is declared, and so initialised, before gateway_.
    explicit NewPlayerFromGatewayTest(std::vector<std::string> gatewayArgs = {})
        : root_(test::freshProgramRoot("dvk-quest-start")), gateway_([&] {
              std::vector<std::string> args = {
                  "--assets", (root_ / "assets").string() + ":" + DVK_ART_DIR,
                  "--clock",  "requests",
                  "--state",  statePath()};
              args.insert(args.end(), gatewayArgs.begin(), gatewayArgs.end());
              return args;
          }()) {}
    ~NewPlayerFromGatewayTest() override {
        // With an error code, remove_all reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string statePath() const { return (root_ / "state.sqlite").string(); }
    // Copies the test settings and adds the gateway's own address as asset host, which is known
    // only at run time. The leading line break keeps the added entry off the last line of the
    // copied text. The temporary output stream closes at the end of its statement, so the file is
    // complete when its path is returned.
    std::string settingsFile() const {
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings");
        std::stringstream text;
        text << in.rdbuf() << "\nasset_host = " << gateway_.url("") << "\n";
        const fs::path path = root_ / "start.settings";
        std::ofstream(path) << text.str();
        return path.string();
    }
    // The tutorial step the gateway keeps for the player (-1: none).
    int savedStep() const {
        sqlite3* db = nullptr;
        int step = -1;
        // A second, read-only connection beside the running gateway. If the open, the query or the
        // row is missing, step keeps its -1.
        if (sqlite3_open_v2(statePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT tutorial_stepid FROM players WHERE uid = ?1", -1,
                                   &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, kUid, -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) step = sqlite3_column_int(st, 0);
            }
            // Finalizing a null statement does nothing, so this also holds when the prepare
            // failed. The connection is closed even after a failed open, since SQLite may hand out
            // a handle then too.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return step;
    }
    // True when no command is waiting or queued, no request is active in the proxy and no transfer
    // is running in curl_. A request passes through these places in turn, so all are asked. A
    // proxy of another type gives a null cast, and its test is skipped.
    bool idle() const {
        auto& commands = CommandController::getInstance();
        auto* proxy = dynamic_cast<SpecialGameServerProxy*>(commands.proxy());
        return commands.waitingCount() == 0 && commands.requestQueueSize() == 0 &&
               (!proxy || !proxy->hasActiveRequest()) && curl_.running() == 0;
    }
    // Includes idle(), so a step waiting for the home also waits for the replies. It reads parts_,
    // so it may be called only from steps, after run() has set the pointer.
    bool homeShown() const {
        GameController& c = parts_->controller;
        return c.targetPlayer() && !parts_->game->areaLoadingScreen().visible() &&
               !c.objects().loading() && idle();
    }
    // The effects are checked directly after the call in the same action, so the handlers have to
    // run inside the injected events.
    void clickStage() {
        parts_->stage.injectMouseMove(500, 300);
        parts_->stage.injectMouseDown(500, 300);
        parts_->stage.injectMouseUp(500, 300);
    }
    // Call it last in a test, after the steps are queued, because it returns only when the program
    // has ended. The program is local to this method, so parts_ must not be used after it returns.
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
                                       "--uid", kUid, "--seconds", "3600"});
        EXPECT_EQ(status, DvkProgram::EXIT_OK);
        // A good exit status alone would not show that the steps ran; a step whose condition never
        // came true leaves the road unfinished.
        EXPECT_TRUE(road_.finished()) << road_.done().size() << " steps done";
    }

    // The order of these members matters: the runtime comes before curl_, which takes its loop,
    // curl_ before the two members built on it, and root_ before gateway_, whose arguments contain
    // its paths.
    fs::path root_;
    ScopedVirtualRuntime runtime_;
    net::CurlHttpTransport curl_{Runtime::loop()};
    net::HttpTransport::Scoped transport_{curl_};
    testing::RepliesWithinTheTurn answers_{curl_};
    GatewayProcess gateway_;
    RoadSteps road_;
    ProgramParts* parts_ = nullptr;
};

TEST_F(NewPlayerFromGatewayTest, ANewPlayerSeesTheFirstSpeechAndHisStepsAreSaved) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    road_.step(
        "the first step's speech shows along the bottom",
        [&] {
            return homeShown() && parts_->tutorial.currentStepId() == 90101 && parts_->npcDialog &&
                   DialogManager::getInstance().holds(parts_->npcDialog.get());
        },
        [&] {
            EXPECT_TRUE(parts_->tutorial.inHelpingForNewUser());
            const auto& dialog = *parts_->npcDialog;
            ASSERT_TRUE(dialog.stage()) << "the speech is on the stage";
            ASSERT_TRUE(dialog.speechField());
            EXPECT_EQ(dialog.speechField()->htmlText(), AppConfig::text.getText("tut901_01"));
            // Placed by the height its art had when it was built.
            const Rect r = dialog.getBounds(nullptr);
            // The bottom is taken from dialogHeight() and not from the height of the bounds. The
            // expected values follow from the 1024x768 stage: 768 is its lower edge and 512 half
            // its width.
            EXPECT_NEAR(r.y + dialog.dialogHeight(), 768, 1) << "its bottom on the stage's";
            EXPECT_NEAR(r.x + r.width / 2, 512, 2) << "centred";
            EXPECT_TRUE(parts_->quests.showingQuestIds().empty())
                << "no quest is offered during the tutorial";
            // The step is saved on being reached, not on being finished: 90101 is already stored
            // while its speech still shows.
            EXPECT_EQ(savedStep(), 90101);
            EXPECT_EQ(GameShareObjectStorage::getInstance().get("tutorial_stepid").toInt32(),
                      90101);
            // Two pages: the first click turns the page, the second moves on.
            clickStage();
            EXPECT_EQ(dialog.speechField()->htmlText(), AppConfig::text.getText("tut901_02"));
            EXPECT_EQ(parts_->tutorial.currentStepId(), 90101);
            clickStage();
            EXPECT_EQ(parts_->tutorial.currentStepId(), 90102);
            EXPECT_FALSE(DialogManager::getInstance().holds(parts_->npcDialog.get()));
        });
    // The second click moved the client to 90102 at once, but the save still has to travel.
    // Waiting for idle() keeps savedStep() from reading the old 90101.
    road_.step(
        "the next step reaches the gateway", [&] { return idle(); },
        [&] {
            EXPECT_EQ(savedStep(), 90102);
            EXPECT_EQ(GameShareObjectStorage::getInstance().get("tutorial_stepid").toInt32(),
                      90102);
        });
    run();
}

// Here the gateway starts new players at step 90107, so the program finds the tutorial done and
// goes straight to the quests.
class PastTheTutorialFromGatewayTest : public NewPlayerFromGatewayTest {
protected:
    PastTheTutorialFromGatewayTest() : NewPlayerFromGatewayTest({"--new-player-step", "90107"}) {}
};

TEST_F(PastTheTutorialFromGatewayTest, APlayerPastTheTutorialIsOfferedTheFarmQuest) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    road_.step(
        "the quests start with the farm quest", [&] { return homeShown(); },
        [&] {
            EXPECT_FALSE(parts_->tutorial.inHelpingForNewUser());
            // The client has no current step although the gateway still stores 90107; the stored
            // number marks the end and is not resumed.
            EXPECT_EQ(parts_->tutorial.currentStepId(), std::nullopt);
            EXPECT_EQ(savedStep(), 90107);
            EXPECT_EQ(parts_->quests.showingQuestIds(), std::vector<std::string>{"10002"});
            EXPECT_FALSE(parts_->npcDialog &&
                         DialogManager::getInstance().holds(parts_->npcDialog.get()));
        });
    run();
}

// A command fault without an error code, as from a reply whose status is
// false: the loading overlay goes, and the server-error popup's button
// loads the home again from the server, local changes dropped, as the
// error-code path does.
TEST_F(PastTheTutorialFromGatewayTest, AFaultWithoutAnErrorCodeHidesTheOverlayAndReloadsTheHome) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    std::int64_t coins = 0;
    std::shared_ptr<Player> before;  // held, so that a new player is never at its address
    road_.step(
        "a fault while the overlay shows", [&] { return homeShown(); },
        [&] {
            before = GameObjectManager::getInstance().activePlayerShared();
            ASSERT_TRUE(before);
            coins = before->coin;
            // Makes the client differ from the server, so that a real reload can be told from a
            // mere redraw: with 500 coins the client now shows 400, and only data from the server
            // brings back 500.
            before->coin -= 100;  // charged before sending, as commands do
            ILoadingScreen& overlay = parts_->game->areaLoadingScreen();
            // The overlay is shown by hand, so that its disappearance after the fault can be
            // observed. The fault itself is handed straight to the default handler, without a
            // request to the gateway.
            overlay.show("");
            AbstractAmfCommand::defaultFailure(Value::object({{"status", false}}));
            EXPECT_FALSE(overlay.visible());
            auto error = std::dynamic_pointer_cast<ServerErrorPopup>(
                PopupManager::instance().currentPopup());
            ASSERT_TRUE(error) << "the server-error popup shows";
            error->accept();
            EXPECT_TRUE(overlay.visible()) << "while the home loads again";
        });
    road_.step(
        "the home is loaded again from the server",
        [&] {
            // The home was already shown before the fault, so homeShown() alone would not prove a
            // reload. A different player object does.
            return homeShown() && GameObjectManager::getInstance().activePlayerShared() != before;
        },
        [&] {
            EXPECT_EQ(GameObjectManager::getInstance().activePlayer()->coin, coins);
            EXPECT_FALSE(parts_->game->areaLoadingScreen().visible());
            EXPECT_EQ(parts_->quests.showingQuestIds(), std::vector<std::string>{"10002"});
        });
    run();
}

}  // namespace
}  // namespace dvk

namespace dvk {
namespace {

// The tutorial's first scripted battle, started from its step 90105: the
// battle scene plays the stored script without a battle command, goes home
// without a result box, and the tutorial goes on with the speech of 90106,
// whose quest trigger saves 90107 on the gateway.
TEST_F(NewPlayerFromGatewayTest, BattleOnePlaysFromItsStepAndTheTutorialResumesAfterIt) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    road_.step(
        "step 90105 starts battle 1",
        [&] { return homeShown() && parts_->tutorial.currentStepId() == 90101; },
        [&] {
            parts_->tutorial.showStepHelp(90105);
            EXPECT_EQ(parts_->tutorial.currentStepId(), 90105) << "the step stays while it plays";
            ASSERT_TRUE(parts_->battleWorld);
            EXPECT_EQ(parts_->battleWorld->battleType(), BattleWorldOption::TUTORIAL_BATTLE1);
        });
    road_.step(
        "the script plays to the enemy's fall",
        [&] { return !parts_->battleWorld->resultInfo().empty(); },
        [&] {
            EXPECT_EQ(parts_->battleWorld->resultInfo(), "win");
            const BattleReply* reply = parts_->battleWorld->battleBackObject();
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->battleInfo.size(), 3u) << "the stored script";
            // The reply holds the stored script and no winner from a server, so the "win" above
            // comes from playing it on the client.
            EXPECT_FALSE(reply->winer) << "no server outcome";
            for (const auto& f : parts_->battleWorld->enemyBattleCharacters())
                EXPECT_LE(f->battleObject()->health(), 0);
        });
    road_.step(
        "home again with the speech of 90106",
        [&] {
            return homeShown() && parts_->tutorial.currentStepId() == 90106 && parts_->npcDialog &&
                   DialogManager::getInstance().holds(parts_->npcDialog.get());
        },
        [&] {
            EXPECT_TRUE(parts_->tutorial.inHelpingForNewUser());
            EXPECT_EQ(parts_->npcDialog->speechField()->htmlText(),
                      AppConfig::text.getText("tut901_03"));
            EXPECT_FALSE(PopupManager::instance().currentPopup()) << "no result box";
        });
    // The speech showing belongs to 90106, yet 90107 is stored, since the trigger of 90106 saves
    // the step after it. The save is a request of its own, hence the wait for idle().
    road_.step(
        "the gateway keeps the step after the trigger", [&] { return idle(); },
        [&] { EXPECT_EQ(savedStep(), 90107); });
    run();
}

}  // namespace
}  // namespace dvk
