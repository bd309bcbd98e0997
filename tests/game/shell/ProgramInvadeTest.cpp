// An invasion of the neighbour in the running program: the friend's island
// is loaded for the invasion, the area choice follows the pointer with its
// 5 x 5 cover, and the whole screen is compared with its stored picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/PetSkins.h"
#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "Screenshot.h"
#include "game/control/GameController.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/InvadeController.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoInvadeCover.h"
#include "iso/Map.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// The island of `gameuid` is shown with every skin and building state.
bool shown(ProgramParts& parts, const std::string& gameuid) {
    GameController& c = parts.controller;
    // The player is tested for null before his gameuid is read. An empty building list counts as
    // not shown yet, because the loop below would otherwise pass without having looked at
    // anything.
    if (!c.targetPlayer() || c.targetPlayer()->gameuid != gameuid || c.objects().loading() ||
        c.map().buildings().empty())
        return false;
    for (const auto& b : c.map().buildings()) {
        auto& v = static_cast<GameIsoPlayerBuilding&>(*b);
        if (!v.hasSkin() || v.modelPtr()->state() == PlayerBuilding::NOT_PLACED) return false;
    }
    return true;
}

TEST(ProgramInvade, TheNeighboursIslandShowsTheInvasionAreaUnderThePointer) {
    fs::path root = test::freshProgramRoot("dvk-invade");
    DvkProgram program;
    test::ProgramSteps steps;
    ProgramParts* running = nullptr;
    std::string ownUid;
    double pointedAt = -1;
    program.onStartupComplete = [&](ProgramParts& partsNow) {
        // The steps reach the parts through this pointer, declared outside the callback, so they
        // can still use it after the callback has returned.
        running = &partsNow;
        steps.then(
            [&] {
                return running->area && running->controller.targetPlayer() &&
                       shown(*running, running->controller.targetPlayer()->gameuid);
            },
            [&] {
                ownUid = running->controller.targetPlayer()->gameuid;
                // The next step waits for island "1". If the player's own island had that id, the
                // wait would be over before the invasion had loaded anything.
                ASSERT_NE(ownUid, "1");
                running->controller.invadeNeighbor(Value::object({{"gameuid", "1"}, {"uid", ""}}));
            });
        steps.then([&] { return shown(*running, "1"); },
                   [&] {
                       ProgramParts& parts = *running;
                       EXPECT_EQ(parts.controller.state(), GameController::INVADE);
                       ASSERT_EQ(parts.area->areaState(), "INVADE");
                       GameIsoStage& iso = *parts.homeMap.stage();
                       auto chooser = InvadeController::instance(iso, parts.stage);
                       // Compares addresses: the area's current controller must be the very object
                       // that instance() returns, since the checks below read their results from
                       // it.
                       ASSERT_EQ(parts.area->currentController(), chooser.get())
                           << "the invasion area choice runs";
                       // The pointer over the tile (11, 11), on the friend's
                       // bought land: the area from (9, 9) may be invaded.
                       const iso::Pt3 a = iso::Map::gridToScreen({11, 11});
                       // The 16 is added in the container's own coordinates, before localToGlobal,
                       // so whatever scale and offset the container has apply to it too.
                       const Point at = iso.scene()->container()->localToGlobal({a.x, a.y + 16});
                       parts.stage.injectMouseMove(at.x, at.y);
                       ASSERT_TRUE(chooser->corner());
                       // The 5 x 5 area has the pointed tile in its middle: corner 9 covers tiles
                       // 9 to 13 on each axis, and 11 is the third of them.
                       EXPECT_EQ(*chooser->corner(), (invade::Corner{9, 9}));
                       EXPECT_TRUE(chooser->isOkToInvade());
                       EXPECT_FALSE(chooser->invadedIsoMapObjects().empty())
                           << "the friend's objects in the area are lit";
                       EXPECT_TRUE(iso.invadeCoverScene()->contains(chooser->areaCover().get()));
                       EXPECT_TRUE(chooser->areaCover()->container()->visible());
                       // Taken after the pointer has moved, as the start of the next step's wait.
                       pointedAt = Runtime::scheduler().now();
                   });
        // Lets more than 100 units of the scheduler's clock pass before the picture is taken: with
        // pointedAt at 5000, the step runs once now() is above 5100.
        steps.then([&] { return Runtime::scheduler().now() > pointedAt + 100; },
                   [&] {
                       ProgramParts& parts = *running;
                       // The pets are set before the update and the render, so that their
                       // animation does not make the picture differ from run to run.
                       testing::showPetsOnTheirFirstFrame();
                       parts.homeMap.stage()->update(true);
                       parts.stage.render();
                       testing::ScreenshotOptions screen;
                       screen.width = 1024;
                       screen.height = 768;
                       EXPECT_TRUE(testing::matchesScreenshot(
                           parts.stage, "program/invade_area_choice", screen));
                       // Ends program.run below with the OK status; without it the run would go on
                       // towards its limit of 120 seconds.
                       Runtime::loop().quit(DvkProgram::EXIT_OK);
                   });
        // Started only after every step has been added.
        steps.start();
    };
    // The size given here has to agree with the 1024 by 768 of the screenshot options, or the
    // stored picture would not fit the stage.
    const int status = program.run(
        DVK_EXE_PATH, {"--headless", "--size", "1024x768", "--root", root.string(), "--settings",
                       (root / "assets/deploy/test.settings").string(), "--seconds", "120"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    // The exit status alone does not tell whether the steps ran to the end, so this is checked
    // separately.
    EXPECT_TRUE(steps.finished()) << "stopped before step " << steps.reached();
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
