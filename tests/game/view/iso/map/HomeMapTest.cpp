/*
 * Lays out the built-in home on a 1024 by 768 stage and checks the background and view position,
 * the tile under the mouse, how little is redrawn, camera input and two reference pictures.
 * HomeMapLayout fills the stage's map from the layout text and reports through a callback before
 * it returns. Tests that need ticks, damage or injected input put the same stage under a display
 * Stage and drive the frames by hand. The expected positions rest on the layout having centred the
 * view.
 */
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/control/area/CameraController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/HomeMapLayout.h"
#include "game/view/iso/MapPointer.h"
#include "game/model/InitialGameArea.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

using iso::IsoStageConstants;

class HomeMapTest : public ::testing::Test {
protected:
    // Declared before home, whose initialiser dereferences it; members are built in declaration
    // order. It is a shared pointer because a display Stage takes it as a child.
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(1024, 768);
    HomeMapLayout home{*iso};
};

TEST_F(HomeMapTest, TheBuiltInHomeIsLaidOutWithItsBackgroundAndCentred) {
    std::vector<std::string> order;
    // Between the stage's handler (10) and the controller's (5).
    auto probe = iso->gameMap().listen(
        iso::kMapReadyEvent,
        [&](Event&) {
            order.push_back("between");
            // At priority 7 the floor picture is not there yet; it is added later in the same
            // layout call, since one child is found after it.
            EXPECT_TRUE(iso->floorBackGroundScene()->children().empty());
        },
        7);
    bool ok = false;
    home.layout(InitialGameArea::layoutText(), [&](bool r) {
        ok = r;
        order.push_back("done");
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(order, (std::vector<std::string>{"between", "done"}));
    EXPECT_EQ(iso->gameMap().size(), 576);
    ASSERT_EQ(iso->floorBackGroundScene()->children().size(), 1u);
    EXPECT_EQ(iso->floorBackGroundScene()->children()[0], iso->gameMap().worldBackGround());
    EXPECT_EQ(iso->mainContainer()->x(), 0);
    EXPECT_EQ(iso->mainContainer()->y(), -256);
    EXPECT_TRUE(iso->areaRendererRunning());
    EXPECT_EQ(
        iso->gameMap().toXML(),
        R"(<Map title="QOV" width="24" height="24" tileset=""><Camera x="0" y="0" zoom="1"/></Map>)");
}

TEST_F(HomeMapTest, ARefusedLayoutReportsFailureAndClearingEmptiesTheMap) {
    // Starts true, so a callback that never ran would fail the check as well.
    bool ok = true;
    home.layout(R"(<Map width="500" height="24"/>)", [&](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(iso->gameMap().size(), 0);
    home.layout(InitialGameArea::layoutText());
    // The test's own pointer keeps the entity alive after the map lets go of it, so disposed() can
    // still be read.
    auto entity = std::make_shared<iso::IsoMapEntity>();
    iso->gameMap().addObject(entity);
    iso->gameMap().addObject(entity);  // a second add is ignored
    EXPECT_EQ(iso->gameMap().objects().size(), 1u);
    home.clearManagersAndMap();
    EXPECT_FALSE(iso->areaRendererRunning());
    EXPECT_TRUE(iso->gameMap().objects().empty());
    EXPECT_TRUE(entity->disposed());
    EXPECT_EQ(iso->gameMap().size(), 0);
    EXPECT_FALSE(iso->scene()->contains(entity.get()));
    // The background stays for the next map.
    EXPECT_EQ(iso->floorBackGroundScene()->children().size(), 1u);
}

TEST_F(HomeMapTest, TheTileUnderTheMouse) {
    home.layout(InitialGameArea::layoutText());
    Stage stage(1024, 768);
    stage.addChild(iso);
    struct Case {
        double x, y;
        GridPoint tile;
    };
    // The view's centre (512, 384) shows screen point (0, 256): tile (8, 8).
    const Case cases[] = {
        {512, 384, {8, 8}}, {512, 128 + 1, {0, 0}}, {512, 127, {-1, -1}}, {512 + 64, 384, {9, 7}}};
    // For the point 64 right of the centre, screen (64, 256) means x - y = 64 and (x + y) / 2 =
    // 256, so x is 288 and y is 224; at 32 units a tile that is (9, 7). A pixel above the top
    // corner gives (-1, -1), so the division rounds down, not towards zero.
    for (const auto& c : cases) {
        MouseEvent e(MouseEvent::CLICK, {c.x, c.y});
        EXPECT_EQ(getGridPointFromMouseEvent(e, *iso), c.tile) << c.x << ", " << c.y;
    }
    iso->zoom(0.5);
    // The zoom keeps the same point in the view's centre, so screen (256, 256) gives x 384 and y
    // 128, tile (12, 4).
    MouseEvent far(MouseEvent::CLICK, {512 + 128, 384});  // 256 screen pixels right of the centre
    EXPECT_EQ(getGridPointFromMouseEvent(far, *iso), GridPoint(12, 4));
}

TEST_F(HomeMapTest, AnUnchangedMapDrawsNothingAndSortsNothing) {
    Stage stage(1024, 768);
    stage.addChild(iso);
    home.layout(InitialGameArea::layoutText());
    // The first frames draw and sort the new map; the counter is read after them, so later growth
    // can come only from idle frames.
    for (int i = 0; i < 3; ++i) {
        stage.tick();
        stage.render();
    }
    const long sorts = iso->scene()->layoutRuns();
    for (int i = 0; i < 10; ++i) {
        stage.tick();
        EXPECT_FALSE(stage.renderChanges()) << i;
    }
    EXPECT_EQ(iso->scene()->layoutRuns(), sorts);
}

TEST_F(HomeMapTest, AMovedEntityRedrawsOnlyItsDamagedArea) {
    Stage stage(1024, 768);
    stage.addChild(iso);
    home.layout(InitialGameArea::layoutText());
    auto entity = std::make_shared<iso::IsoMapEntity>();
    auto pic = std::make_shared<DisplayContainer>();
    pic->graphics().beginFill(0xFF0000);
    pic->graphics().drawRect(-16, -24, 32, 24);
    entity->setSprites({pic});
    entity->setSize(32, 32, 24);
    iso->gameMap().addObject(entity);
    stage.tick();
    stage.render();
    entity->moveTo(64, 64, 0);
    iso->sceneDirty = true;
    stage.tick();
    ASSERT_TRUE(stage.renderChanges());
    // One picture covers 32 * 24 = 768 square pixels, so its two places come to 1536, while a full
    // frame is 786432.
    double area = 0;
    for (const Rect& r : stage.lastDamage()) area += r.width * r.height;
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 10000);  // the old and new place of a 32 by 24 picture, not the frame
}

TEST_F(HomeMapTest, PointerDragsPanToTheClampAndTheWheelZooms) {
    Stage stage(1024, 768);
    stage.addChild(iso);
    home.layout(InitialGameArea::layoutText());
    CameraController camera(*iso, {0.5, 0.75, 1});
    stage.injectMouseMove(500, 400);
    stage.injectMouseDown(500, 400);
    stage.injectMouseMove(600, 450);
    EXPECT_TRUE(camera.isDragging());
    EXPECT_EQ(iso->mainContainer()->x(), 100);
    EXPECT_EQ(iso->mainContainer()->y(), -206);
    // The pointer is now 500 right and 300 down from the press, which would put the container at
    // (500, 44); it stops at (320, -128).
    stage.injectMouseMove(1000, 700);  // past the clamp
    EXPECT_EQ(iso->mainContainer()->x(), 320);
    EXPECT_EQ(iso->mainContainer()->y(), -128);
    stage.injectMouseUp(1000, 700);
    EXPECT_FALSE(camera.isDragging());
    stage.injectMouseWheel(500, 400, -1);
    EXPECT_EQ(iso->currentZoom(), 0.75);
    stage.injectMouseWheel(500, 400, 1);
    EXPECT_EQ(iso->currentZoom(), 1);
}

TEST_F(HomeMapTest, ScreenshotsOfTheHomeAtZoomOneAndHalf) {
    home.layout(InitialGameArea::layoutText());
    iso->update(true);
    EXPECT_TRUE(testing::matchesScreenshot(*iso, "iso/home_zoom_1", {1024, 768, 0xFF000000}));
    iso->zoom(0.5);
    EXPECT_TRUE(testing::matchesScreenshot(*iso, "iso/home_zoom_0_5", {1024, 768, 0xFF000000}));
}

}  // namespace
}  // namespace dvk
