// The running program's home map panned to each corner of its window at
// each end of the zoom: the grass reaches every edge of the screen (no
// black), and the unbought blocks are shaded and covered on the whole map,
// not only where the first screen showed them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../support/PetSkins.h"
#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "Screenshot.h"
#include "game/control/GameController.h"
#include "game/control/area/CameraController.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameMapCovers.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoExtendCover.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// Pixels of the frame the window's clear colour shows through.
int blackPixels(const BitmapData& frame) {
    int black = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.getPixel32(x, y) & 0xFFFFFF) == 0) ++black;
    return black;
}

TEST(ProgramMapEdges, EveryCornerAtEveryZoomEndShowsGrassAndWholeShading) {
    fs::path root = test::freshProgramRoot("dvk-map-edges");
    DvkProgram program;
    test::ProgramSteps steps;
    ProgramParts* running = nullptr;
    int shots = 0;
    program.onStartupComplete = [&](ProgramParts& partsNow) {
        running = &partsNow;
        steps.then(
            [&] {
                GameController& c = running->controller;
                return c.targetPlayer() && !c.objects().loading() && !c.map().buildings().empty();
            },
            [&] {
                ProgramParts& parts = *running;
                HomeMapView& home = parts.homeMap;
                ASSERT_TRUE(home.camera());
                CameraController& camera = *home.camera();
                GameIsoStage& iso = *home.stage();
                auto& main = *iso.mainContainer();
                // Every unbought block has its cover and its shade.
                const GameMapCovers& covers = iso.gameMap().covers();
                ASSERT_FALSE(covers.extendCovers().empty());
                for (const auto& cover : covers.extendCovers()) {
                    ASSERT_TRUE(cover->relationExpansinoCover);
                    EXPECT_TRUE(cover->container()->parent())
                        << cover->gridPoint.x << "," << cover->gridPoint.y;
                    EXPECT_TRUE(cover->relationExpansinoCover->container()->parent())
                        << cover->gridPoint.x << "," << cover->gridPoint.y;
                }
                // The map alone: the HUD is not what is looked at here.
                parts.hud->setVisible(false);
                struct Corner {
                    const char* name;
                    double dx, dy;  // a pan far past the window's corner
                };
                const Corner corners[] = {{"top_left", -4000, -4000},
                                          {"top_right", 4000, -4000},
                                          {"bottom_left", -4000, 4000},
                                          {"bottom_right", 4000, 4000}};
                // The wheel's smallest zoom first, then back to 1.
                for (int notch = 0; notch < 4; ++notch) parts.hud->onMouseWheel(-1);
                for (double zoom : {0.5, 1.0}) {
                    while (iso.currentZoom() < zoom) parts.hud->onMouseWheel(1);
                    ASSERT_EQ(iso.currentZoom(), zoom);
                    for (const Corner& c : corners) {
                        SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
                        camera.doPanto(c.dx, c.dy);
                        EXPECT_TRUE(main.x() == CameraController::kMinX ||
                                    main.x() == CameraController::kMaxX);
                        EXPECT_TRUE(main.y() == CameraController::kMinY ||
                                    main.y() == CameraController::kMaxY);
                        testing::showPetsOnTheirFirstFrame();
                        iso.update(true);
                        parts.stage.render();
                        const BitmapDataPtr frame = parts.stage.frameBuffer();
                        ASSERT_TRUE(frame);
                        EXPECT_EQ(blackPixels(*frame), 0) << "the window shows through";
                        // Half size is enough to see a cut or an edge.
                        auto picture = std::make_shared<Bitmap>(frame, true);
                        picture->setScale(0.5);
                        auto holder = std::make_shared<DisplayContainer>();
                        holder->addChild(picture);
                        const int z = static_cast<int>(zoom * 100);
                        EXPECT_TRUE(testing::matchesScreenshot(
                            *holder, "map_edges/zoom_" + std::to_string(z) + "_" + c.name,
                            {.width = static_cast<int>(frame->width() / 2),
                             .height = static_cast<int>(frame->height() / 2)}));
                        ++shots;
                    }
                }
                parts.hud->setVisible(true);
                Runtime::loop().quit(DvkProgram::EXIT_OK);
            });
        steps.start();
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--seconds", "60"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_EQ(shots, 8);
    EXPECT_TRUE(steps.finished());
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
