#include <gtest/gtest.h>

#include "game/control/area/CameraController.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageEvent.h"

namespace dvk {
namespace {

class CameraTest : public ::testing::Test {
protected:
    iso::IsoStage stage{1024, 768};
    void SetUp() override { stage.centerOnPt({0, 256, 0}, false); }
};

TEST_F(CameraTest, DragsPanAndStopAtTheClamp) {
    CameraController camera(stage);
    struct Case {
        const char* name;
        Point to;  // pointer moves from (500, 400) to here
        double mainX, mainY;
    };
    const Case cases[] = {
        {"inside", {540, 380}, 40, -276},      {"far right", {1500, 400}, 320, -256},
        {"far left", {-900, 400}, -256, -256}, {"far down", {500, 1400}, 0, -128},
        {"far up", {500, -900}, 0, -512},      {"corner", {-900, -900}, -256, -512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage.centerOnPt({0, 256, 0}, false);
        camera.pointerDown({500, 400});
        camera.pointerMove(c.to);
        EXPECT_TRUE(camera.isDragging());
        EXPECT_EQ(stage.mainContainer()->x(), c.mainX);
        EXPECT_EQ(stage.mainContainer()->y(), c.mainY);
        camera.pointerUp();
        EXPECT_FALSE(camera.isDragging());
    }
    // After the clamp the next drag starts from the clamped place.
    camera.pointerDown({0, 0});
    camera.pointerMove({10, 10});
    EXPECT_EQ(stage.mainContainer()->x(), -246);
    EXPECT_EQ(stage.mainContainer()->y(), -502);
}

TEST_F(CameraTest, SmallMovesAreNoDragAndZoomScalesThePan) {
    CameraController camera(stage, {0.5, 0.75, 1});
    EXPECT_EQ(stage.currentZoom(), 1);
    camera.pointerDown({100, 100});
    camera.pointerMove({101, 101});
    EXPECT_FALSE(camera.isDragging());
    EXPECT_EQ(stage.mainContainer()->x(), 0);
    camera.pointerUp();
    camera.wheel(-1);
    EXPECT_EQ(stage.currentZoom(), 0.75);
    camera.wheel(-1);
    camera.wheel(-1);  // stays at the smallest
    EXPECT_EQ(stage.currentZoom(), 0.5);
    camera.pointerDown({100, 100});
    camera.pointerMove({120, 100});  // 20 stage pixels at zoom 0.5: 40 map pixels
    EXPECT_EQ(stage.mainContainer()->x(), 40);
    int zooms = 0;
    auto l = stage.listen(iso::IsoStageEvent::ZOOM, [&](Event&) { ++zooms; });
    for (int i = 0; i < 4; ++i) camera.wheel(1);
    EXPECT_EQ(stage.currentZoom(), 1);
    EXPECT_EQ(zooms, 2);
}

}  // namespace
}  // namespace dvk
