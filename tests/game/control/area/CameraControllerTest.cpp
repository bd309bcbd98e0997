// The camera through a real stage: drags pan inside the window of offsets,
// the screen edge ends a drag, the tutorial and the HUD hold the view, and
// the enabling rule follows the area state and the popups.
#include <gtest/gtest.h>

#include "RealTutorial.h"
#include "game/control/area/CameraController.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageEvent.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.addChild(hud);
        stage.addChildAt(iso, 0);
        // Presses on the map land on its ground.
        auto ground = std::make_shared<Shape>();
        ground->graphics().beginFill(0x205020);
        ground->graphics().drawRect(0, 0, 1024, 768);
        iso->addChildAt(ground, 0);
        iso->centerOnPt({0, 256, 0}, false);
        camera.gates.popupActive = [this] { return popups > 0; };
        camera.gates.currentPopupModal = [this] { return modal; };
        camera.gates.areaState = [this] { return state; };
        camera.gates.inHelpingForNewUser = [this] { return tutorial; };
        camera.start();
    }
    void drag(Point from, Point to, bool release = true) {
        stage.injectMouseMove(from.x, from.y);
        stage.injectMouseDown(from.x, from.y);
        stage.injectMouseMove(to.x, to.y);
        if (release) stage.injectMouseUp(to.x, to.y);
    }
    double mainX() const { return iso->mainContainer()->x(); }
    double mainY() const { return iso->mainContainer()->y(); }

    Stage stage{1024, 768};
    std::shared_ptr<iso::IsoStage> iso = std::make_shared<iso::IsoStage>(1024, 768);
    SpritePtr hud = std::make_shared<DisplayContainer>();
    CameraController camera{*iso};
    int popups = 0;
    bool modal = true, tutorial = false;
    std::string state = "HOME";
};

TEST_F(CameraTest, DragsPanAndStopAtTheWindow) {
    struct Case {
        const char* name;
        Point from, to;
        double mainX, mainY;
    };
    const Case cases[] = {
        {"inside", {500, 400}, {540, 380}, 40, -276},
        {"far right", {500, 400}, {1000, 400}, 320, -256},
        {"far left", {900, 400}, {100, 400}, -256, -256},
        {"far down", {500, 50}, {500, 700}, 0, -128},
        {"far up", {500, 700}, {500, 50}, 0, -512},
        {"corner", {900, 700}, {50, 50}, -256, -512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        iso->centerOnPt({0, 256, 0}, false);
        drag(c.from, c.to, false);
        EXPECT_TRUE(camera.isDragging());
        EXPECT_EQ(mainX(), c.mainX);
        EXPECT_EQ(mainY(), c.mainY);
        stage.injectMouseUp(c.to.x, c.to.y);
        EXPECT_FALSE(camera.isDragging());
    }
    // Past the window, dragging back moves at once.
    drag({900, 700}, {910, 710});
    EXPECT_EQ(mainX(), -246);
    EXPECT_EQ(mainY(), -502);
    // A one-pixel move already drags; at zoom 0.5 a stage pixel is two.
    iso->zoom(0.5);
    drag({100, 100}, {101, 100}, false);
    EXPECT_TRUE(camera.isDragging());
    EXPECT_EQ(mainX(), -244);
    stage.injectMouseUp(101, 100);
}

TEST_F(CameraTest, TheEdgeEndsADragAndSetZoomBringsTheViewBack) {
    int ended = 0;
    auto l = camera.listen(CameraController::ON_DRAGED, [&](Event&) { ++ended; });
    drag({500, 400}, {520, 400}, false);
    EXPECT_EQ(mainX(), 20);
    stage.injectMouseMove(0, 300);  // the left edge
    EXPECT_FALSE(camera.isDragging());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mainX(), 20);
    stage.injectMouseMove(600, 300);  // the drag is over: no pan
    EXPECT_EQ(mainX(), 20);
    stage.injectMouseUp(600, 300);

    // Outside the window after a full-screen switch: setZoom clamps.
    iso->panBy(-400, -300);
    ASSERT_GT(mainX(), 320);
    camera.setZoom();
    EXPECT_EQ(mainX(), 320);
    EXPECT_EQ(mainY(), -128);
}

TEST_F(CameraTest, TheTutorialAndTheHudHoldTheView) {
    tutorial = true;
    drag({500, 400}, {560, 400}, false);
    EXPECT_TRUE(camera.isDragging());
    EXPECT_EQ(mainX(), 0);
    stage.injectMouseUp(560, 400);
    tutorial = false;

    // A press on the HUD, then a move over the map: dragging, no pan.
    auto panel = std::make_shared<Shape>();
    panel->graphics().beginFill(0);
    panel->graphics().drawRect(0, 0, 100, 100);
    hud->addChild(panel);
    stage.injectMouseMove(50, 50);
    stage.injectMouseDown(50, 50);
    stage.injectMouseMove(400, 400);
    EXPECT_TRUE(camera.isDragging());
    EXPECT_EQ(mainX(), 0);
    stage.injectMouseUp(400, 400);

    // The pointer over the HUD holds the drag.
    camera.setOverHud(true);
    drag({500, 400}, {560, 400}, false);
    EXPECT_FALSE(camera.isDragging());
    EXPECT_EQ(mainX(), 0);
    stage.injectMouseUp(560, 400);
}

// The same hold through the real step engine: only the new-player mode
// holds the view, not a step of another help.
TEST_F(CameraTest, TheNewPlayersTutorialHoldsTheViewThroughTheRealStepEngine) {
    camera.gates.inHelpingForNewUser = nullptr;
    testing::RealTutorial tutorial({{90101, "onclick", "ui_main_button_pve"},
                                    {90102, "onclick", "ui_main_button_build"}});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool pans;
    };
    const std::vector<Case> cases = {
        {"the new player's first step", [&] { tutorial.startNewPlayer(); }, false},
        {"the new player's next step", [&] { tutorial.engine.doNextStep(); }, false},
        {"after the tutorial stopped", [&] { tutorial.engine.stop(); }, true},
        {"a step of another help", [&] { tutorial.at(90102); }, true},
        {"no tutorial", [&] { tutorial.reset(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        iso->centerOnPt({0, 256, 0}, false);
        const double before = mainX();
        drag({500, 400}, {560, 400});
        EXPECT_EQ(mainX() != before, c.pans);
    }
}

TEST_F(CameraTest, TheEnablingRuleFollowsTheStateAndThePopups) {
    struct Case {
        const char* name;
        std::string state;
        bool runs;
    };
    const Case cases[] = {
        {"home", "HOME", true},
        {"neighbour", "NEIGHBOR", true},
        {"expansion", "EXPASION", true},
        {"collect", "INVADE_COLLECT", true},
        {"placing", "PLACING_PROP", true},
        {"idle", "IDLE", false},
        {"invade", "INVADE", false},
        {"clear", "CLEAR", false},
        {"ready", "READY_PLACING", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = c.state;
        camera.applyEnablingRule();
        EXPECT_EQ(camera.started(), c.runs);
    }

    // In INVADE the area controller starts it; the first popup change stops it.
    state = "INVADE";
    camera.start();
    drag({500, 400}, {510, 400});
    EXPECT_EQ(mainX(), 10);
    popups = 1;
    modal = false;
    camera.applyEnablingRule();
    popups = 0;
    camera.applyEnablingRule();
    EXPECT_FALSE(camera.started());
    drag({500, 400}, {520, 400});
    EXPECT_EQ(mainX(), 10);

    // At home a non-modal popup leaves it running; a modal one stops it
    // until the popups are gone.
    state = "HOME";
    camera.applyEnablingRule();
    popups = 1;
    modal = false;
    camera.applyEnablingRule();
    EXPECT_TRUE(camera.started());
    drag({500, 400}, {520, 400});
    EXPECT_EQ(mainX(), 30);
    modal = true;
    camera.applyEnablingRule();
    EXPECT_FALSE(camera.started());
    camera.start();  // nothing while a popup is active
    EXPECT_FALSE(camera.started());
    popups = 0;
    camera.applyEnablingRule();
    EXPECT_TRUE(camera.started());
}

TEST_F(CameraTest, TheWheelStepsThroughTheZoomLevels) {
    CameraController zooming(*iso, {0.5, 0.75, 1});
    EXPECT_EQ(iso->currentZoom(), 1);
    zooming.wheel(-1);
    EXPECT_EQ(iso->currentZoom(), 0.75);
    zooming.wheel(-1);
    zooming.wheel(-1);  // stays at the smallest
    EXPECT_EQ(iso->currentZoom(), 0.5);
    int zooms = 0;
    auto l = iso->listen(iso::IsoStageEvent::ZOOM, [&](Event&) { ++zooms; });
    for (int i = 0; i < 4; ++i) zooming.wheel(1);
    EXPECT_EQ(iso->currentZoom(), 1);
    EXPECT_EQ(zooms, 2);
}

// At every zoom step the world is asked to reach as far as the view can
// show from any corner of the window: the view at each corner lies inside
// the last area announced.
TEST_F(CameraTest, EachZoomStepAnnouncesWhatTheViewCanShow) {
    CameraController zooming(*iso, {0.5, 0.75, 1});
    std::vector<Rect> told;
    zooming.coverArea = [&](const Rect& r) { told.push_back(r); };
    told.push_back(zooming.visibleArea());  // what the program asks at the start
    for (int step = 0; step < 3; ++step) {
        if (step > 0) zooming.wheel(-1);
        ASSERT_FALSE(told.empty());
        const Rect area = told.back();
        const double z = iso->currentZoom();
        SCOPED_TRACE(z);
        for (double mx : {CameraController::kMinX, CameraController::kMaxX})
            for (double my : {CameraController::kMinY, CameraController::kMaxY}) {
                // The view's corners in the main container's units.
                const double left = -mx - 512 / z, top = -my - 384 / z;
                EXPECT_LE(area.x, left);
                EXPECT_LE(area.y, top);
                EXPECT_GE(area.x + area.width, left + 1024 / z);
                EXPECT_GE(area.y + area.height, top + 768 / z);
            }
        told.clear();
    }
    // Back at 1: the area is the window's own, which the map's picture holds.
    zooming.wheel(1);
    zooming.wheel(1);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().x, -832);
    EXPECT_EQ(told.back().y, -256);
    EXPECT_EQ(told.back().width, 1600);
    EXPECT_EQ(told.back().height, 1152);
}

}  // namespace
}  // namespace dvk
