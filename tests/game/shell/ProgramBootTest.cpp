// The running program against its own gateway (port 0, a state file):
// the start-up completes before the island's entities exist, then the game
// controller has laid out a new player's island with every object of his
// start; a visit to the NPC neighbour tears it down in the managers' order
// and shows his island, the way home brings the own one back, and a visit's
// reply that comes after a return home is dropped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "game/Game.h"
#include "game/control/GameController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

using Steps = test::ProgramSteps;

// The steps are queued in onStartupComplete and carried out while program.run is still going. Each
// pairs a condition to wait for with an action that checks the present island and sets off the
// next move: own island, neighbour, home, then a visit cut short.
TEST(ProgramBoot, TheIslandThroughTheControllerThenTheNeighbourAndHome) {
    fs::path root = test::freshProgramRoot("dvk-boot");

    DvkProgram program;
    Steps steps;
    std::vector<std::string> log;
    // Starts away from the expected 0, so the check at the end fails if the start-up callback
    // never ran.
    std::size_t entitiesAtStartup = 99;
    int mapsBegun = 0;
    // Lives outside the callback because the listener is needed through all the steps, long after
    // the callback has returned.
    ListenerHandle begun;
    std::string ownUid;
    const Value npc = Value::object({{"gameuid", "1"}, {"uid", ""}});
    ProgramParts* running = nullptr;
    // The player's island shows, with its skins, and nothing loads.
    auto shownAndSettled = [&](const std::string& uid) {
        // The player is tested for null before his id is read. His id alone would not do, since
        // the loading screen may still cover the island or its skins may still be loading.
        GameController& c = running->controller;
        return c.targetPlayer() && c.targetPlayer()->gameuid == uid &&
               !running->game->areaLoadingScreen().visible() && !c.objects().loading();
    };
    program.onStartupComplete = [&](ProgramParts& partsNow) {
        // Steps can run after this callback has returned, so they reach the parts through this
        // pointer, which belongs to the test, and not through the callback's own names.
        running = &partsNow;
        ProgramParts& parts = *running;
        GameController& c = parts.controller;
        GameMap& map = c.map();
        // Taken here and compared after the run, as the steps below wait until the island has been
        // filled.
        entitiesAtStartup = map.buildings().size() + map.props().size() + map.garbages().size();
        begun = c.events().listen(GameController::AREA_SERVER_LOAD_COMPLETE,
                                  [&](Event&) { ++mapsBegun; });
        using P = MapManagers::Place;
        // Registered as camera, buildings, queues, but expected later as buildings, camera,
        // queues. The order must thus come from the places and not from the order of adding.
        for (auto [place, name] : std::vector<std::pair<P, const char*>>{
                 {P::Camera, "camera"}, {P::BuildingStates, "buildings"}, {P::MapQueues, "queues"}})
            c.managers().add(place, MapManagers::Phase::TearDown,
                             [&log, n = std::string(name)] { log.push_back(n); });

        // The own island of a new player.
        steps.then(
            [&] {
                return running->controller.targetPlayer() &&
                       !running->controller.objects().loading();
            },
            [&] {
                ProgramParts& parts = *running;
                GameController& c = parts.controller;
                GameMap& map = c.map();
                Player& own = *GameObjectManager::getInstance().activePlayer();
                // Kept for the later steps, which wait for the way home by this id while another
                // player is the target.
                ownUid = own.gameuid;
                EXPECT_TRUE(parts.game->isStartupComplete());
                EXPECT_EQ(c.state(), GameController::HOME);
                // Compares pointers: at home the shown player is the active player object itself,
                // not a copy of him.
                EXPECT_EQ(c.targetPlayer(), &own);
                EXPECT_FALSE(parts.game->areaLoadingScreen().visible());
                EXPECT_EQ(map.roadProps().size(), 3u);
                EXPECT_EQ(map.wallProps().size(), 2u);
                EXPECT_EQ(map.buildings().size(), 1u) << "the main building";
                // Each object in the player's five lists must have one view, so an object left out
                // or laid out twice upsets the sum.
                EXPECT_EQ(c.objects().views().size(),
                          own.buildings().size() + own.road_walls().size() + own.props().size() +
                              own.garbages().size() + own.pets().size());
                EXPECT_EQ(own.pets().size(), 2u) << "the pets a new player starts with";
                EXPECT_FALSE(own.garbages().empty());
                EXPECT_EQ(map.covers().extendCovers().size(), 6u) << "the unopened blocks";
                EXPECT_EQ(c.isoStage().mainContainer()->x(), 0);
                EXPECT_EQ(c.isoStage().mainContainer()->y(), -256);
                EXPECT_TRUE(c.isoStage().areaRendererRunning());
                // The area controller follows the mode and the shown player.
                ASSERT_TRUE(parts.area);
                EXPECT_EQ(services().area().areaState(), "HOME");
                EXPECT_EQ(services().area().targetPlayer(), &own);
                // Drops what the first layout may have logged, so that whatever appears from here
                // on belongs to the visit.
                log.clear();
                c.visitNeighbor(npc);
                // Checked straight after the call: asking for the visit shows the loading screen
                // at once, but the old island stays whole until the reply is there.
                EXPECT_EQ(log, (std::vector<std::string>{}))
                    << "nothing torn down before the reply";
                EXPECT_TRUE(parts.game->areaLoadingScreen().visible());
            });
        // The neighbour's island.
        steps.then([&] { return shownAndSettled("1"); },
                   [&] {
                       GameController& c = running->controller;
                       GameMap& map = c.map();
                       // Also shows that each manager was torn down once, since a second round
                       // would lengthen the list.
                       EXPECT_EQ(log, (std::vector<std::string>{"buildings", "camera", "queues"}));
                       EXPECT_EQ(c.state(), GameController::NEIGHBOR);
                       EXPECT_EQ(services().area().areaState(), "NEIGHBOR");
                       EXPECT_EQ(services().area().targetPlayer(), c.targetPlayer());
                       EXPECT_GT(map.buildings().size(), 1u) << "a building of each shop kind";
                       const Player& npcPlayer = *c.targetPlayer();
                       // The same sum as at home, now over the neighbour's lists; views left over
                       // from the own island would make it too large.
                       EXPECT_EQ(c.objects().views().size(),
                                 npcPlayer.buildings().size() + npcPlayer.road_walls().size() +
                                     npcPlayer.props().size() + npcPlayer.garbages().size() +
                                     npcPlayer.pets().size());
                       EXPECT_EQ(npcPlayer.pets().size(), 3u) << "the neighbour's defence";
                       EXPECT_TRUE(map.covers().extendCovers().empty())
                           << "no covers on a friend's island";
                       c.goHome();
                   });
        // Home again; then a visit whose reply comes after the return home.
        steps.then([&] { return shownAndSettled(ownUid); },
                   [&] {
                       GameController& c = running->controller;
                       GameMap& map = c.map();
                       EXPECT_EQ(c.state(), GameController::HOME);
                       EXPECT_EQ(map.covers().extendCovers().size(), 6u);
                       // The maps laid out so far have been counted as well, so the count starts
                       // again for the last move.
                       mapsBegun = 0;
                       c.visitNeighbor(npc);
                       // Called in the same step as the visit, with no turn of the loop between
                       // them, so the visit's reply finds the player already on his way home.
                       c.goHome();
                   });
        steps.then([&] { return shownAndSettled(ownUid); },
                   [&] {
                       GameController& c = running->controller;
                       // Seeing the own island is not enough, as the neighbour's could have been
                       // laid out first and then replaced. That would make the count 2.
                       EXPECT_EQ(mapsBegun, 1) << "the visit's reply laid nothing out";
                       EXPECT_EQ(c.state(), GameController::HOME);
                       // Ends program.run below, which gives back this status.
                       Runtime::loop().quit(DvkProgram::EXIT_OK);
                   });
        // Comes last, when all the steps are queued.
        steps.start();
    };
    // Does not return until the program has ended, so the checks after it use only the test's own
    // variables and no longer the parts. The state file lies in the fresh root, which is why the
    // player is a new one and the counts above hold.
    int status =
        program.run(DVK_EXE_PATH, {"--headless", "--root", root.string(), "--settings",
                                   (root / "assets/deploy/test.settings").string(), "--state",
                                   (root / "state.sqlite").string(), "--seconds", "60"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    // Checked apart from the status, which does not tell whether the last step was reached.
    EXPECT_TRUE(steps.finished());
    EXPECT_EQ(entitiesAtStartup, 0u) << "the start-up completes before the entities exist";
    fs::remove_all(root);
}

// A run that ends with an error after its start-up says so, not that the
// start-up did not complete.
TEST(ProgramBoot, AnErrorEndAfterTheStartUpIsNotCalledAFailedStartUp) {
    fs::path root = test::freshProgramRoot("dvk-boot-end");

    DvkProgram program;
    bool reached = false;
    program.onStartupComplete = [&](ProgramParts&) {
        reached = true;
        // Quits from within the start-up callback, the earliest moment at which the start-up
        // counts as complete. The status must come out of run unchanged.
        Runtime::loop().quit(5);
    };
    ::testing::internal::CaptureStderr();
    const int status =
        program.run(DVK_EXE_PATH, {"--headless", "--root", root.string(), "--settings",
                                   (root / "assets/deploy/test.settings").string(), "--state",
                                   (root / "state.sqlite").string(), "--seconds", "60"});
    // Ends the capture, so it has to follow the run; the text is added to the checks below to
    // explain a failure.
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Without this, a start-up that really failed could be taken for the case under test.
    EXPECT_TRUE(reached) << said;
    EXPECT_EQ(status, 5);
    // Both checks are needed: the wrong message must be absent and the right one, with its status,
    // present.
    EXPECT_EQ(said.find("did not complete"), std::string::npos) << said;
    EXPECT_NE(said.find("dvk: the program ended with status 5 after its start-up"),
              std::string::npos)
        << said;
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
