/*
 * Checks how IsoView turns a size, a centre and a zoom into container positions: the zoom
 * container sits at the middle of the view, and the main container moves by the negated current
 * position.
 */
#include <gtest/gtest.h>

#include "runtime/iso/IsoView.h"

namespace dvk::iso {
namespace {

TEST(IsoView, SizeCentresTheZoomAndClips) {
    IsoView v;
    v.setSize(1023.6, 767.2);
    EXPECT_EQ(v.viewWidth(), 1024);
    EXPECT_EQ(v.viewHeight(), 767);
    EXPECT_EQ(v.zoomContainer()->x(), 512);
    EXPECT_EQ(v.zoomContainer()->y(), 383.5);
    ASSERT_TRUE(v.mask());
    EXPECT_EQ(v.mask()->rect.width, 1025);
}

TEST(IsoView, PanningAndCentringMoveTheMainContainer) {
    IsoView v;
    v.setSize(1024, 768);
    v.centerOnPt({0, 256, 0}, false);
    EXPECT_EQ(v.mainContainer()->x(), 0);
    EXPECT_EQ(v.mainContainer()->y(), -256);
    v.panBy(10.4, -20);
    EXPECT_EQ(v.currentX(), 10.4);
    // The current position keeps its fraction; only the container is rounded, here from -10.4 to
    // -10.
    EXPECT_EQ(v.mainContainer()->x(), -10);
    EXPECT_EQ(v.mainContainer()->y(), -236);
    v.centerOnPt({32, 32, 0});  // world point: screen (0, 32)
    EXPECT_EQ(v.currentX(), 0);
    EXPECT_EQ(v.currentY(), 32);
}

TEST(IsoView, IsoToLocalFollowsPanAndZoom) {
    IsoView v;
    v.setSize(1000, 800);
    v.centerOnPt({0, 256, 0}, false);
    v.setCurrentZoom(0.5);
    Pt3 p{32, 0, 0};
    Point local = v.isoToLocal(p);
    EXPECT_EQ(p, (Pt3{32, 16, 0}));
    // Half the view plus the zoomed distance from the centre: 500 + 16 = 516, and 400 - 120 = 280.
    EXPECT_DOUBLE_EQ(local.x, 500 + 32 * 0.5);
    EXPECT_DOUBLE_EQ(local.y, 400 + (16 - 256) * 0.5);
}

}  // namespace
}  // namespace dvk::iso
