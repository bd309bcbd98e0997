// How the campaign screens look: the overview, a region map with a passed,
// a current and a locked island and the arrow, the same map dragged to its
// clamp.

#include "../../../../support/Screenshot.h"
#include "CampaignTestSupport.h"
#include "game/view/popup/pvemap/PVEWorldMapPopup.h"

namespace dvk::test {
namespace {

using dvk::testing::matchesScreenshot;
using dvk::testing::ScreenshotOptions;

class CampaignLooks : public CampaignStage {
protected:
    ScreenshotOptions stageSized() const {
        ScreenshotOptions o;
        o.width = static_cast<int>(W);
        o.height = static_cast<int>(H);
        o.background = 0xFF000000;
        return o;
    }
};

TEST_F(CampaignLooks, Overview) {
    auto o = PVEWorldMapPopup::instance();
    ASSERT_TRUE(o);
    PopupManager::instance().addPopup(o);
    advance(500);
    EXPECT_TRUE(matchesScreenshot(*popupLayer, "pvemap/overview", stageSized()));
}

TEST_F(CampaignLooks, RegionMapWithEveryStatusAndTheArrowAndDraggedToItsClamp) {
    placePlayer(2000002, 1010201);
    manager().showSpecPopup("senlin");
    advance(380);
    advance(400);  // the arrow's fade
    EXPECT_TRUE(matchesScreenshot(*pveLayer, "pvemap/region_statuses", stageSized()));
    dragBy({500, 400}, -5000, -5000);
    EXPECT_TRUE(matchesScreenshot(*pveLayer, "pvemap/region_dragged_to_clamp", stageSized()));
}

}  // namespace
}  // namespace dvk::test
