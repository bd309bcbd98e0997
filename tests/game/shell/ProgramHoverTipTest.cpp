// The map entities' hover text reaches the root's one hover tooltip.

#include <gtest/gtest.h>

#include "game/shell/ProgramPorts.h"
#include "game/view/tooltip/HoverTooltip.h"

namespace dvk {
namespace {

TEST(ProgramHoverTipPort, ShowsAndHidesTheRootsHoverTooltip) {
    ProgramHoverTipPort port;
    HoverTooltip& tooltip = HoverTooltip::getInstance();
    port.updateLabel("Farm");
    port.show();
    EXPECT_EQ(tooltip.label().text(), "Farm");
    EXPECT_TRUE(tooltip.visible());
    EXPECT_TRUE(port.shown());
    port.hide();
    EXPECT_FALSE(tooltip.visible());
    EXPECT_EQ(port.label(), "Farm");
}

}  // namespace
}  // namespace dvk
