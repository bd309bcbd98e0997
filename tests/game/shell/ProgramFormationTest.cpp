// The formation editor in the running program against its local gateway
// with a state file: the HUD's formation button opens it on the default
// formation, pets dragged from the list onto the grid are saved when it
// closes, another formation enabled after a change sends the placement and
// then the enabling, an upgrade is charged, and after a restart the gateway gives back exactly what
// was saved, which is also what the next fight takes as its troops.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "game/GameRootView.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/petBattleIconPanel.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

bool addPets(const fs::path& state, const std::string& uid) {
    sqlite3* db = nullptr;
    if (sqlite3_open(state.c_str(), &db) != SQLITE_OK) return false;
    // The player starts with the new player's pets on his default formation;
    // this test arranges its own three on an empty one.
    const std::string player = "(SELECT gameuid FROM players WHERE uid = '" + uid + "')";
    std::string sql = "DELETE FROM objects WHERE kind = 'pet' AND gameuid = " + player +
                      ";UPDATE records SET value = '[{\"zhenfaid\":1,\"status\":1,"
                      "\"positioninfo\":\"0,0,0,0,0,0,0,0,0\",\"level\":1}]' WHERE name = "
                      "'zhenfa' AND gameuid = " + player + ";";
    int x = 3;
    for (const char* kind : {"910101", "920101", "930102"})
        sql +=
            "INSERT INTO objects (gameuid, kind, itemid, iso_x, iso_y, direction, level, "
            "construct_step, product_id, updatetime, exp, status) SELECT gameuid, 'pet', '" +
            std::string(kind) + "', " + std::to_string(x++) +
            ", 20, 'SW', 1, 0, '0', 0, 0, 1 FROM players WHERE uid = '" + uid + "';";
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (error) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

Point centre(const DisplayObject& o) {
    const Rect b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void drag(Stage& stage, Point from, Point to) {
    stage.injectMouseMove(from.x, from.y);
    stage.injectMouseDown(from.x, from.y);
    for (int s = 1; s <= 4; ++s)
        stage.injectMouseMove(from.x + (to.x - from.x) * s / 4, from.y + (to.y - from.y) * s / 4);
    stage.injectMouseUp(to.x, to.y);
}

petBattleIconPanel* entryOf(zhenfaPopup& e, const std::string& kind) {
    for (const auto& c : e.petList()->panelItems)
        if (auto* p = dynamic_cast<petBattleIconPanel*>(c.get()))
            if (p->pet() && p->pet()->itemid() == kind) return p;
    return nullptr;
}

class ProgramFormation : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test::freshProgramRoot("dvk-formation");
        state_ = root_ / "formation.state";
    }
    void TearDown() override { fs::remove_all(root_); }

    // One run of the program; `steps` are added once the start-up completed.
    void run(const std::function<void(ProgramParts&, test::ProgramSteps&)>& addSteps) {
        DvkProgram program;
        test::ProgramSteps steps;
        program.onStartupComplete = [&](ProgramParts& parts) {
            addSteps(parts, steps);
            steps.then([] { return true; }, [] { Runtime::loop().quit(DvkProgram::EXIT_OK); });
            steps.start();
        };
        const int status =
            program.run(DVK_EXE_PATH, {"--headless", "--root", root_.string(), "--settings",
                                       (root_ / "assets/deploy/test.settings").string(), "--uid",
                                       kUid, "--state", state_.string(), "--seconds", "60"});
        EXPECT_EQ(status, DvkProgram::EXIT_OK);
        EXPECT_TRUE(steps.finished()) << "stopped before step " << steps.reached();
    }
    static bool idle(ProgramParts& parts) { return !parts.rootView->loadingScreen().visible(); }
    // The formations come with the reply of the start-up's second load.
    static bool formationsLoaded() {
        Player* player = GameObjectManager::getInstance().activePlayer();
        return player && player->zhenfa.isArray();
    }

    static std::int32_t& coinsBefore() {
        static std::int32_t n = 0;
        return n;
    }
    static std::int32_t& pointsBefore() {
        static std::int32_t n = 0;
        return n;
    }
    static constexpr const char* kUid = "formation-player";
    fs::path root_, state_;
};

TEST_F(ProgramFormation, ThePlacementsMadeInTheEditorAreWhatTheGatewayKeeps) {
    run([](ProgramParts&, test::ProgramSteps&) {});  // makes the player
    ASSERT_TRUE(addPets(state_, kUid));

    run([](ProgramParts& parts, test::ProgramSteps& steps) {
        zhenfaPopup& e = zhenfaPopup::instance();
        steps.then(formationsLoaded, [&parts, &e] {
            Player* player = GameObjectManager::getInstance().activePlayer();
            ASSERT_EQ(player->pets().size(), 3u);
            parts.hud->onZhenFaBtnClick();
            ASSERT_EQ(PopupManager::instance().currentPopup().get(), &e);
            EXPECT_EQ(e.tempMapid(), 1);
        });
        steps.then([&e] { return e.petList()->layoutOver() && entryOf(e, "920101"); },
                   [&parts, &e] {
                       Stage& stage = parts.stage;
                       drag(stage, centre(*entryOf(e, "910101")->hitArea()),
                            centre(*e.prePetDictionay()[0]->skin()));
                       drag(stage, centre(*entryOf(e, "920101")->hitArea()),
                            centre(*e.prePetDictionay()[4]->skin()));
                       EXPECT_EQ(e.newPetString().toString(), "910101,0,0,0,920101,0,0,0,0");
                       EXPECT_EQ(e.prePetDictionay()[4]->playerPet()->status(),
                                 PlayerPet::STATUS_IN_FORMATION);
                       e.close();
                       EXPECT_FALSE(idle(parts));  // the busy screen until the reply
                   });
        // Formation 2 is not open at level 1 yet; it can be arranged and
        // made the default all the same.
        steps.then([&parts] { return idle(parts); },
                   [&parts, &e] {
                       for (const auto& p : GameObjectManager::getInstance().activePlayer()->pets())
                           EXPECT_EQ(p->status(), PlayerPet::STATUS_AVAILABLE);
                       parts.hud->onZhenFaBtnClick();
                       e.changeZhenFa(2);
                   });
        steps.then([&e] { return e.petList()->layoutOver() && entryOf(e, "930102"); },
                   [&parts, &e] {
                       drag(parts.stage, centre(*entryOf(e, "930102")->hitArea()),
                            centre(*e.prePetDictionay()[1]->skin()));
                       EXPECT_EQ(e.newPetString().toString(), "0,930102,0,0,0,0,0,0,0");
                       e.slectZhenfa();
                   });
        // Then the upgrade of the new default, for row 2's coins and points.
        steps.then([&parts, &e] { return idle(parts) && !e.enableButton()->visible(); },
                   [&e] {
                       Player* player = GameObjectManager::getInstance().activePlayer();
                       coinsBefore() = player->coin;
                       pointsBefore() = player->points;
                       e.upGrade();
                       EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 2).level, 2);
                   });
        steps.then([&parts] { return idle(parts); }, [&e] { e.close(); });
    });

    // After a restart of the gateway: what was saved, and the next fight's troops.
    run([](ProgramParts&, test::ProgramSteps& steps) {
        steps.then(formationsLoaded, [] {
            Player* player = GameObjectManager::getInstance().activePlayer();
            EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 1).positioninfo.toString(),
                      "910101,0,0,0,920101,0,0,0,0");
            EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 2).positioninfo.toString(),
                      "0,930102,0,0,0,0,0,0,0");
            int defaults = 0;
            for (std::size_t i = 0; i < player->zhenfa.size(); ++i)
                defaults += PlayerZhenFa::read(player->zhenfa[i]).status == 1;
            EXPECT_EQ(defaults, 1);
            EXPECT_EQ(PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid, 2);
            EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 2).level, 2);
            EXPECT_EQ(player->coin, coinsBefore() - 500);
            EXPECT_EQ(player->points, pointsBefore() - 5);
            const auto troops = GameObjectManager::getInstance().getSpecPetInCurrentlyZhenfa();
            ASSERT_EQ(troops.size(), 9u);
            ASSERT_TRUE(troops[1]);
            EXPECT_EQ(troops[1]->itemid(), "930102");
            zhenfaPopup::instance().changeZhenFa();
            EXPECT_EQ(zhenfaPopup::instance().newPetString().toString(), "0,930102,0,0,0,0,0,0,0");
            for (const auto& p : player->pets())
                EXPECT_EQ(p->status(), PlayerPet::STATUS_AVAILABLE);
        });
    });
}

}  // namespace
}  // namespace dvk
